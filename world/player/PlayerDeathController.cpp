/*
 * Alternates between two listening states: waiting for protection to begin and counting it down.
 * Each event handler clears its own subscriptions before entering the other state, so only one set
 * is active at a time. Disable clears both and closes the health bar.
 */
#include "world/player/PlayerDeathController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/time/Time.h"

namespace game {

void PlayerDeathController::Enable() {
    if (viewsSystem) _healthBar.Open(*viewsSystem, ViewConfigID::HealthBar, nullptr, nullptr);
    if (!playerDeathModel) return;
    // Protection may already be running at switch-on, with its begin event past, so the countdown
    // has to start directly.
    if (playerDeathModel->IsImmunable())
        ListenForCountdown();
    else
        ListenForBegin();
}

void PlayerDeathController::Disable() {
    if (viewsSystem) _healthBar.Close(*viewsSystem);
    _begin.Clear();
    _countdown.Clear();
}

void PlayerDeathController::ListenForBegin() {
    _begin.Add(playerDeathModel->OnBeginImunitet, [this] {
        _begin.Clear();
        ListenForCountdown();
    });
}

void PlayerDeathController::ListenForCountdown() {
    // This event is raised from inside the OnUpdate callback below, through ImmunitetProcess, so
    // that callback's subscription is cleared while it is still running.
    _countdown.Add(playerDeathModel->OnEndImunitet, [this] {
        _countdown.Clear();
        ListenForBegin();
    });
    if (gameUpdateModel)
        _countdown.Add(gameUpdateModel->OnUpdate, [this] {
            if (playerDeathModel) playerDeathModel->ImmunitetProcess(Time::DeltaTime());
        });
}

REGISTER_CONTROLLER(ControllerID::PlayerDeathController, PlayerDeathController)

}  // namespace game
