#pragma once
// Shows the cast button while the button's view model wants it, allows the rod to be held
// while switched on, and highlights the button until the tutorial is complete.
#include "core/views/ViewEnableController.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/cast/FishingInitView.h"
#include "inventory/models/InventoryToolsModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class IActivateFishingVisualsController {
public:
    virtual ~IActivateFishingVisualsController() = default;
};

class ActivateFishingVisualsController : public ViewEnableController<FishingInitView>,
                                         public IActivateFishingVisualsController {
public:
    Inject<FishingButtonViewModel> ViewModel{this};
    Inject<InventoryToolsModel> inventoryToolsModel{this};
    Inject<TutorialModel> tutorialModel{this};

    void Enable() override;
    void Disable() override;

    void UpdateInitButtonHilight();

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::FishingInit; }
    bool IsCanShow() const override { return ViewModel && ViewModel->Show(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
