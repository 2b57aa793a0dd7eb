/*
 * Ties the settings window to one flag: enabling subscribes to changes of Show and checks it at
 * once, disabling unsubscribes and hides.
 */
#pragma once
// Shows the settings window while SettingsViewModel.Show holds.
#include "core/views/ViewEnableController.h"
#include "quests/settings/SettingsView.h"
#include "services/settings/SettingsViewModel.h"

namespace game {

class ActivateSettingsViewController : public ViewEnableController<SettingsView> {
public:
    Inject<SettingsViewModel> settingsViewModel{this};

    void Enable() override {
        // Clearing first keeps a repeated Enable from subscribing twice.
        _subscriptions.Clear();
        if (settingsViewModel) _subscriptions.Add(settingsViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        // Show may already be true, and then no change event would come.
        UpdateViewVisible();
    }
    void Disable() override {
        _subscriptions.Clear();
        Hide();
    }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::SettingsConfig; }
    bool IsCanShow() const override { return settingsViewModel && settingsViewModel->Show(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
