#pragma once
// An extra cell for watching a rewarded video, offered while a video is ready and the
// inventory still has exactly its starting cells. Until the advert network is wired in, the
// readiness is set from outside (SetVideoReady: the debug tools and tests); a purchase while
// it can be made appends one empty cell, saved at once, uses the video up and answers
// Successfully; otherwise it answers Failure and changes nothing.
#include "services/purchases/PurchaserBase.h"

namespace game {

class InventoryModelBase;
struct OpenCellsConfig;

class WatchRewardedCellPurchase : public ReadyPurchaserBase {
public:
    bool IsCanPurchase() const override;
    void Purchase(PurchaseCallback callback) override;
    bool IsVideoReady() const { return _videoReady; }
    // Turning ready raises OnReady.
    void SetVideoReady(bool ready);

protected:
    virtual InventoryModelBase* Inventory() const = 0;
    virtual const OpenCellsConfig* CellsConfig() const = 0;

private:
    bool _videoReady = false;
};

class WatchRewardedFishCellPurchase : public WatchRewardedCellPurchase {
public:
    PurchaseID Id() const override { return PurchaseID::WatchRewardedFishCellPurchase; }

protected:
    InventoryModelBase* Inventory() const override;
    const OpenCellsConfig* CellsConfig() const override;
};

class WatchRewardedBaitsCellPurchase : public WatchRewardedCellPurchase {
public:
    PurchaseID Id() const override { return PurchaseID::WatchRewardedBaitsCellPurchase; }

protected:
    InventoryModelBase* Inventory() const override;
    const OpenCellsConfig* CellsConfig() const override;
};

}  // namespace game
