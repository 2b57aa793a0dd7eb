#pragma once
// The fish inventory feature: while on, the HUD fish button shows and the window starts
// closed. The button toggles the window, except while trading at the camp fire, when the
// trader keeps it open. A fish added to the inventory makes the button flash 0.1 s later.
#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

class InventoryController : public IController {
public:
    Inject<InventoryModel> inventoryModel{this};
    Inject<InventoryViewModel> inventoryViewModel{this};
    Inject<InventoryButtonViewModel> inventoryButtonViewModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    void OnInventoryButtonClick();
    void OnAddFish();

private:
    static Routine HilightAfterDelay(Handle<InventoryButtonViewModel> button);
    Subscriptions _subscriptions;
};

}  // namespace game
