/*
 * Sells one carried fish per press: it picks the first filled cell, swaps the fish for coins
 * inside one save group, and only then starts the effects and announces the sale. A press with
 * nothing to sell ends early without a change.
 */
#include "inventory/trade/GiveAwayFishViewController.h"

#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void GiveAwayFishViewController::Show() {
    _subscriptions.Clear();
    if (GiveAwayFishView* view = View()) _subscriptions.Add(view->OnPointerDown_, [this] { OnPointerDown(); });
}

void GiveAwayFishViewController::OnPointerDown() {
    InventoryModel* fish = inventoryModel.Get();
    if (!fish || !fish->ItemsContainer().HasItems()) return;
    CellModel* cell = fish->ItemsContainer().FindNonEmptyCell();
    if (!cell || !cell->HasItem()) return;
    // The item, its id and its price are taken before the removal, which may empty the cell.
    const InventoryItemPtr item = cell->Item();
    const std::string fishID = item->ID();
    const int coins = FishSavableData::RewardOf(*item);
    {
        StorageModel::SaveGroup sale(storageModel.Get());
        int left = 0;
        // A failed removal leaves before the coins are credited, so nothing is paid for a fish
        // that stayed.
        if (!fish->ItemsContainer().TryRemoveItem(fishID, 1, left)) return;
        if (coinsModel) coinsModel->AddCoins(coins, AddCoinsType::SellFish);
    }
    const __CampFireObjectView* fire = CampFire();
    const Vector3 at = fire ? fire->GetTransform().Position() : Vector3{0, 0, 0};
    // Whole-number division: a price of 37 asks for 3, a price below 10 for 0.
    if (collectableObjectsModel) collectableObjectsModel->SpawnAtPosition(coins / 10, at, at, 1.0f);
    if (animatedCoinsModel) animatedCoinsModel->PlayCoinsAnimation(coins, {0, 0});
    if (tradeModel) tradeModel->FishSold(fishID);
}

}  // namespace game

REGISTER_COMPONENT(game::GiveAwayFishView)
REGISTER_COMPONENT(game::GiveAwayFishViewController)
