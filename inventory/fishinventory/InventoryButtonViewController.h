#pragma once
// The HUD fish button's controller: "used/total" cells and the fill bar, kept up with every
// change of the fish inventory; the tutorial highlight; the new-fish flash; a press plays the
// click and reports it to the button's model.
#include "core/views/ViewControllerBase.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

class InventoryButtonViewController : public ViewControllerBase<InventoryButtonView> {
public:
    Inject<InventoryButtonViewModel> inventoryButtonViewModel{this};
    Inject<InventoryModel> inventoryModel{this};

    void UpdateFillAmaount();
    void UpdateTutorialHilight();
    void OnClick();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
