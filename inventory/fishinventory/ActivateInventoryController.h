/*
 * Gives the base controller its two answers, which view configuration to use and whether it may be
 * shown, the latter read afresh from the injected model at each call.
 */
#pragma once
// Shows the fish window (view 9) while its model says so.
#include "core/views/ViewEnableController.h"
#include "inventory/fishinventory/InventoryView.h"
#include "inventory/fishinventory/InventoryViewModel.h"

namespace game {

class ActivateInventoryController : public ViewEnableController<InventoryView> {
public:
    Inject<InventoryViewModel> inventoryViewModel{this};
    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Inventory; }
    // A missing model counts as not shown.
    bool IsCanShow() const override { return inventoryViewModel && inventoryViewModel->Show(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
