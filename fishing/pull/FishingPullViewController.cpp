/*
 * Show drops its old listeners before adding new ones, so showing twice does not double them. It
 * then sets the dial and the hint directly, so the screen is right before the first event arrives.
 */
#include "fishing/pull/FishingPullViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishingPullViewController::Show() {
    _subscriptions.Clear();
    if (!View() || !fishingModel) return;
    _subscriptions.Add(fishingModel->OnTension, [this](float tension) { View()->SetTension(tension); });
    _subscriptions.Add(View()->OnPointer, [this](bool held) { fishingModel->Pull(held); });
    // Localization is optional: without it the hint stays untouched while tension and holding
    // still work.
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { OnChangeLocalization(); });
    View()->SetTension(fishingModel->initPosition());
    OnChangeLocalization();
}

void FishingPullViewController::OnChangeLocalization() {
    if (View() && localizationModel) View()->SetHint(localizationModel->GetString(LocalizationKeyID::holdToTension));
}

}  // namespace game

REGISTER_COMPONENT(game::FishingPullViewController)
