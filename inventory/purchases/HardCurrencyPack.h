#pragma once
// A real-money pack of pearls: delivered, it adds its reward as a store purchase.
//
// Scene data: { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier01", "_reward": 80 }
#include "services/purchases/IPurchaser.h"
#include "services/purchases/PurchaserStoreBase.h"

namespace game {

class HardCurrencyPack : public PurchaserStoreBase, public IPurchaseHardCurrencyReward {
public:
    int HardCurrencyReward() const override { return _reward; }

    int _reward = 0;
    FIELDS(HardCurrencyPack, _productID, _reward)
    void ValidateFields(ReadContext& context) const;

protected:
    void AddReward() override;
};

}  // namespace game
