#pragma once
// Wires the cast button: from its showing until a throw starts, and again from the throw's
// end (or the attempt's end without fishing, for a throw cut short), it shows the active
// icon and takes presses. A press casts when the fish inventory has an empty cell, and
// otherwise only warns that it is full.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/cast/FishingInitView.h"
#include "inventory/models/InventoryModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"

namespace game {

class FishingInitViewController : public ViewControllerBase<FishingInitView> {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<WarningModel> warningModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<FishingButtonViewModel> ViewModel{this};

    std::string WarningMessage() const;
    void OnPointerDownHandler();
    bool TakesPresses() const { return !_press.Empty(); }

protected:
    void Show() override;
    void Hide() override;

private:
    void ThrowStart();
    void ThrowsEnd();
    void UpdateHiligth();

    Subscriptions _subscriptions;
    Subscriptions _press;
};

}  // namespace game
