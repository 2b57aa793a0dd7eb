#pragma once
// Keeps the bait panel on the HUD while switched on, and flashes it whenever a bait arrives.
#include "core/views/ViewEnableController.h"
#include "inventory/baits/InventoryBitesView.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {

class IActivateInventoryBitesController {
public:
    virtual ~IActivateInventoryBitesController() = default;
};

class ActivateInventoryBitesController : public ViewEnableController<InventoryBitesView>,
                                         public IActivateInventoryBitesController {
public:
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<InventoryBitesViewModel> inventoryBitesViewModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::InventoryBites; }
    bool IsCanShow() const override { return true; }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
