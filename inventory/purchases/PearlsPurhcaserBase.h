#pragma once
// A purchaser that takes its price in pearls: it can purchase while the pearls cover the cost;
// a purchase removes the cost with the purchaser's reason and answers Successfully, else it
// answers Failure and removes nothing.
#include "inventory/currency/CurrencyReasons.h"
#include "services/purchases/PurchaserBase.h"

namespace game {

class PearlsModel;

class PearlsPurhcaserBase : public PurchaserBase, public IPurchaseHardCurrencyInfo {
public:
    bool IsCanPurchase() const override;
    void Purchase(PurchaseCallback callback) override;
    virtual RemovePearlsType GetRemovePearlsType() const { return RemovePearlsType::Undefined; }

protected:
    PearlsModel* Pearls() const;

private:
    mutable Handle<PearlsModel> _pearlsModel;
};

// The next bait cell's price.
class BaitInventorySlot : public PearlsPurhcaserBase {
public:
    PurchaseID Id() const override { return PurchaseID::BaitInventorySlot; }
    int HardCurrencyCost() const override;
    RemovePearlsType GetRemovePearlsType() const override { return RemovePearlsType::BuyBaitSlot; }
};

// The next fish cell's price.
class FishInventorySlot : public PearlsPurhcaserBase {
public:
    PurchaseID Id() const override { return PurchaseID::FishInventorySlot; }
    int HardCurrencyCost() const override;
    RemovePearlsType GetRemovePearlsType() const override { return RemovePearlsType::BuyFishSlot; }
};

}  // namespace game
