/*
 * Tells the base controller which view configuration the button uses and whether it may be shown,
 * keeping no visibility flag of its own.
 */
#pragma once
// Shows the HUD fish button (view 44) while its model says so.
#include "core/views/ViewEnableController.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"

namespace game {

class InventoryButtonController : public ViewEnableController<InventoryButtonView> {
public:
    Inject<InventoryButtonViewModel> inventoryButtonViewModel{this};
    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::InventoryButtonConfig; }
    // Without a model the button stays hidden.
    bool IsCanShow() const override { return inventoryButtonViewModel && inventoryButtonViewModel->Show(); }

private:
    // Filled by Enable and emptied by Disable; its callback captures this.
    Subscriptions _subscriptions;
};

}  // namespace game
