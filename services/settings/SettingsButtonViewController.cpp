/*
 * Turns the view's click event into a sound and a request to open the settings, for as long as the
 * view is shown.
 */
#include "services/settings/SettingsButtonViewController.h"

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void SettingsButtonViewController::Show() {
    // Cleared first, so a repeated Show never doubles the tap.
    _subscriptions.Clear();
    SettingsButtonView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnClick, [this] {
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
        if (settingsViewModel) settingsViewModel->SetShow(true);
    });
}

}  // namespace game

REGISTER_COMPONENT(game::SettingsButtonViewController)
