#pragma once
// A tap on the settings button clicks and opens the settings window (a second tap keeps it open).
#include "core/views/ViewControllerBase.h"
#include "services/settings/SettingsButtonView.h"
#include "services/settings/SettingsViewModel.h"

namespace game {

class SettingsButtonViewController : public ViewControllerBase<SettingsButtonView> {
public:
    Inject<SettingsViewModel> settingsViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
