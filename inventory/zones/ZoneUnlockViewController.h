#pragma once
// Fills the unlock window from its zone and buys the zone from its button: Click always, the
// unlock sound and a closed window when the purchase goes through; too few coins leave the
// window open with only the click.
#include "core/views/ViewControllerBase.h"
#include "inventory/zones/ZoneUnlockView.h"
#include "inventory/zones/ZoneUnlockViewModel.h"
#include "inventory/zones/ZonesModel.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class ZoneUnlockViewController : public ViewControllerBase<ZoneUnlockView, ZoneUnlockViewData> {
public:
    Inject<ZoneUnlockViewModel> ViewModel{this};
    Inject<ZonesModel> zonesModel{this};
    Inject<LocalizationModel> localizationModel{this};

    std::string ZoneName() const;
    std::string UnlockZoneDescriptionLable() const;
    std::string UnlockZoneButtonLabel() const;
    void PresentData();
    void OnUnlockButtonClickHandler();
    void OnCloseButtonClickHandler();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    std::string Text(LocalizationKeyID key) const;
    Subscriptions _subscriptions;
};

}  // namespace game
