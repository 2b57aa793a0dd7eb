#pragma once
// An extra cell for watching a rewarded video, offered while a video is ready and the
// inventory still has exactly its starting cells. A purchase shows the video; watched to its
// end, it appends one empty cell, saved at once, and answers Successfully; otherwise it
// answers Failure and changes nothing. The debug tools and tests may also grant the video
// without an advert (SetVideoReady): such a purchase appends the cell at once and uses it up.
#include "services/adverts/WatchPurchases.h"

namespace game {

class InventoryModelBase;
struct OpenCellsConfig;

class WatchRewardedCellPurchase : public WatchRewardedPurchaseBase {
public:
    bool IsCanPurchase() const override;
    void Purchase(PurchaseCallback callback) override;
    // A video granted without an advert.
    bool IsVideoReady() const { return _videoReady; }
    // Turning ready raises OnReady.
    void SetVideoReady(bool ready);

protected:
    void AddCell(const PurchaseCallback& callback);
    bool HasStartingCells() const;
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
