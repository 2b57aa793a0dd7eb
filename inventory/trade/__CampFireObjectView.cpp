#include "inventory/trade/__CampFireObjectView.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "world/interaction/LookAtModel.h"

namespace game {

LookAtModel* __CampFireObjectView::LookAt() const { return FindModel(_lookAtModel); }

InventoryViewModel* __CampFireObjectView::Inventory() const { return FindModel(_inventoryViewModel); }

bool __CampFireObjectView::IsLookedAt() const {
    const LookAtModel* lookAt = LookAt();
    return lookAt && lookAt->LookAtObjectType() == LookAtObjectType::trader;
}

void __CampFireObjectView::OnEnable() {
    _subscriptions.Clear();
    if (LookAtModel* lookAt = LookAt()) _subscriptions.Add(lookAt->OnLookAtChanged, [this] { UpdateTraderView(); });
    UpdateTraderView();
}

void __CampFireObjectView::OnDisable() {
    _subscriptions.Clear();
    BaseInteractionView<SellFishView>::OnDisable();
    // Nothing closes the trading window once the fire is gone: close it here, or the fish
    // button would stay unable to toggle it.
    if (InventoryViewModel* inventory = Inventory(); inventory && inventory->CanTrade()) {
        inventory->SetCanTrade(false);
        inventory->SetShow(false);
    }
}

void __CampFireObjectView::UpdateTraderView() {
    // Trading mode is set before the bubble shows, so whoever hears the bubble open finds the
    // window's mode already right; the window itself opens (or closes) last.
    const bool shown = IsCanShow();
    InventoryViewModel* inventory = Inventory();
    if (inventory) inventory->SetCanTrade(shown);
    UpdateViewVisible();
    if (inventory) inventory->SetShow(shown);
}

}  // namespace game

REGISTER_COMPONENT(game::__CampFireObjectView)
