#include "inventory/purchases/WatchRewardedCellPurchase.h"

#include "core/injection/FindModel.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

bool WatchRewardedCellPurchase::IsCanPurchase() const {
    const InventoryModelBase* inventory = Inventory();
    const OpenCellsConfig* config = CellsConfig();
    return _videoReady && inventory && config && inventory->ItemsContainer().CellsCount() == config->startCellsCount;
}

void WatchRewardedCellPurchase::SetVideoReady(bool ready) {
    const bool became = ready && !_videoReady;
    _videoReady = ready;
    if (became) OnReady.Invoke();
}

void WatchRewardedCellPurchase::Purchase(PurchaseCallback callback) {
    InventoryModelBase* inventory = Inventory();
    if (!inventory || !IsCanPurchase()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    _videoReady = false;
    {
        StorageModel::SaveGroup action(FindModel<StorageModel>());
        inventory->ItemsContainer().AddCell();
    }
    if (callback) callback(PurchaseResult::Successfully);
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
