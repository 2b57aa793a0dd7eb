/*
 * Ties the inventory's and the button's events to the window's state. Enable subscribes and sets
 * the starting flags; after that a click flips the window's show flag, and an added fish starts a
 * coroutine that signals the button. Disable drops the subscriptions and hides both.
 */
#include "inventory/fishinventory/InventoryController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void InventoryController::Enable() {
    // Clearing first keeps a repeated Enable from subscribing twice, which would make one click
    // open the window and close it again.
    _subscriptions.Clear();
    if (inventoryModel) _subscriptions.Add(inventoryModel->OnAddFish, [this](FishID) { OnAddFish(); });
    if (inventoryButtonViewModel) _subscriptions.Add(inventoryButtonViewModel->OnClick, [this] { OnInventoryButtonClick(); });
    if (inventoryButtonViewModel) inventoryButtonViewModel->SetShow(true);
    if (inventoryViewModel) inventoryViewModel->SetShow(false);
}

void InventoryController::Disable() {
    _subscriptions.Clear();
    if (inventoryButtonViewModel) inventoryButtonViewModel->SetShow(false);
    if (inventoryViewModel) inventoryViewModel->SetShow(false);
}

void InventoryController::OnInventoryButtonClick() {
    InventoryViewModel* window = inventoryViewModel.Get();
    if (!window || window->CanTrade()) return;
    window->SetShow(!window->Show());
}

void InventoryController::OnAddFish() {
    if (coroutineModel && inventoryButtonViewModel)
        coroutineModel->InitCoroutine(HilightAfterDelay(Handle<InventoryButtonViewModel>(inventoryButtonViewModel.Get())));
}

// Takes a handle, not a pointer, because the model may be gone when the delay ends; it is looked
// up only after the wait.
Routine InventoryController::HilightAfterDelay(Handle<InventoryButtonViewModel> button) {
    co_await Wait::Seconds(0.1f);
    if (InventoryButtonViewModel* model = button.Get()) model->Hilight();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::InventoryController, game::InventoryController)
