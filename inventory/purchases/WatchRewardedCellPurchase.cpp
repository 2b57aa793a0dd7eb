/*
 * Adds one cell to an inventory in return for a rewarded video. Purchase either uses up a granted
 * video on the spot or shows an advert whose result arrives in a callback, and both paths end in
 * AddCell. HasStartingCells gates the offer and is asked again in AddCell. The subclasses choose
 * the inventory and its cell configuration.
 */
#include "inventory/purchases/WatchRewardedCellPurchase.h"

#include "core/injection/FindModel.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

bool WatchRewardedCellPurchase::HasStartingCells() const {
    const InventoryModelBase* inventory = Inventory();
    const OpenCellsConfig* config = CellsConfig();
    // The match is exact: with startCellsCount 4, a count of 4 passes and 5 does not, so one added
    // cell ends the offer.
    return inventory && config && inventory->ItemsContainer().CellsCount() == config->startCellsCount;
}

bool WatchRewardedCellPurchase::IsCanPurchase() const {
    return (_videoReady || WatchRewardedPurchaseBase::IsCanPurchase()) && HasStartingCells();
}

void WatchRewardedCellPurchase::SetVideoReady(bool ready) {
    // Only the change from not ready to ready raises OnReady; setting true twice in a row raises
    // it once.
    const bool became = ready && !_videoReady;
    _videoReady = ready;
    if (became) OnReady.Invoke();
}

void WatchRewardedCellPurchase::AddCell(const PurchaseCallback& callback) {
    InventoryModelBase* inventory = Inventory();
    // The cell count may have changed while the video played, so the earlier check in Purchase is
    // not enough.
    if (!inventory || !HasStartingCells()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    {
        // The inner block closes the save group before the callback runs.
        StorageModel::SaveGroup action(FindModel<StorageModel>());
        inventory->ItemsContainer().AddCell();
    }
    if (callback) callback(PurchaseResult::Successfully);
}

void WatchRewardedCellPurchase::Purchase(PurchaseCallback callback) {
    if (!IsCanPurchase()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    if (_videoReady) {
        // Cleared before AddCell, so a callback that purchases again cannot spend the same grant
        // twice.
        _videoReady = false;
        AddCell(callback);
        return;
    }
    // The purchaser may be gone when the video ends; the handle then gives null and the answer is
    // Failure.
    Handle<WatchRewardedCellPurchase> self(this);
    Adverts()->ShowRewardedVideo([self, callback](bool earned) {
        WatchRewardedCellPurchase* purchaser = self.Get();
        if (!earned || !purchaser) {
            if (callback) callback(PurchaseResult::Failure);
            return;
        }
        purchaser->AddCell(callback);
    });
}

InventoryModelBase* WatchRewardedFishCellPurchase::Inventory() const { return FindModel<InventoryModel>(); }
const OpenCellsConfig* WatchRewardedFishCellPurchase::CellsConfig() const {
    const InventoryModel* model = FindModel<InventoryModel>();
    return model ? &model->GetOpenCellsConfig() : nullptr;
}

InventoryModelBase* WatchRewardedBaitsCellPurchase::Inventory() const { return FindModel<InventoryBitesModel>(); }
const OpenCellsConfig* WatchRewardedBaitsCellPurchase::CellsConfig() const {
    const InventoryBitesModel* model = FindModel<InventoryBitesModel>();
    return model ? &model->GetOpenCellsConfig() : nullptr;
}

}  // namespace game

REGISTER_COMPONENT(game::WatchRewardedFishCellPurchase)
REGISTER_COMPONENT(game::WatchRewardedBaitsCellPurchase)
