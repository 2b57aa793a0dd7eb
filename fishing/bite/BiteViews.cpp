/*
 * Runs the minigame's exit button and registers the biting and exit components. A press plays a
 * click and clears the minigame flag, whose change event carries the exit to the other
 * controllers.
 */
#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/bite/FishingBitingViewController.h"
#include "fishing/bite/MiniGameExitViewController.h"

namespace game {

void MiniGameExitViewController::Show() {
    // Cleared first, so showing again does not make one press run the handler twice.
    _subscriptions.Clear();
    if (!View()) return;
    _subscriptions.Add(View()->OnPointerDown_, [this] { OnPointerDownHandler(); });
    View()->SetIcon(View()->IconActive());
}

void MiniGameExitViewController::OnPointerDownHandler() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    if (minigameModel) minigameModel->SetIsMinigame(false);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingBitingViewController)
REGISTER_COMPONENT(game::MiniGameExitView)
REGISTER_COMPONENT(game::MiniGameExitViewController)
