/*
 * Drives an attempt from the cast to the hook with two countdowns, one for the wait and one for
 * the bite window, stepped by the frame update. The start event draws a wait, subscribes the step,
 * shows the view and sets the minigame flag. A hook attempt, a cleared flag, the end of fishing or
 * Disable all finish through EndBiting, which stops the step and resets both countdowns. Results
 * go out through FishingModel and the minigame flag.
 */
#include "fishing/bite/FishingBiteController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace game {

void FishingBiteController::Enable() {
    _subscriptions.Clear();
    if (fishingModel) {
        _subscriptions.Add(fishingModel->OnStartFishing, [this](bool isFishing) { Fishing(isFishing); });
        _subscriptions.Add(fishingModel->OnTryHook, [this] { Hook(); });
    }
    if (minigameState)
        _subscriptions.Add(minigameState->OnStateChange, [this](bool isMinigame) { OnMiniGameStateChange(isMinigame); });
}

void FishingBiteController::Disable() {
    _subscriptions.Clear();
    // A bite left running would keep its view up with nobody answering the tap.
    if (_isSubscribed || View) {
        // Taken before EndBiting reports to the model, so the decision rests on the state the bite
        // was in.
        const bool wasBiting = fishingModel && fishingModel->state() == FishingState::biting;
        EndBiting();
        if (wasBiting) {
            fishingModel->HookResult(false);
            if (minigameState) minigameState->SetIsMinigame(false);
        }
    }
}

void FishingBiteController::Fishing(bool isFishing) {
    if (!isFishing) {
        // The attempt ended under a running bite (the rod was put away): the bite ends with it,
        // or its screen would stay up and a tap on it would hook a fish with no rod.
        if (_isSubscribed || View) {
            EndBiting();
            if (minigameState) minigameState->SetIsMinigame(false);
        }
        return;
    }
    StartBitingWait();
    SubscribeUpdate();
    if (!View && viewsSystem) {
        // Drops the handler of a view shown earlier, so its hiding cannot null the new pointer.
        _viewHide.Clear();
        View = viewsSystem->Show(ViewConfigID::FishingBiting);
        if (View) _viewHide.Add(View->OnHide(), [this](IView&) { View = nullptr; });
    }
    if (minigameState) minigameState->SetIsMinigame(true);
}

void FishingBiteController::StartBitingWait() {
    if (!fishingModel) return;
    const float min = fishingModel->biteMinimalWaitTime();
    const float max = fishingModel->biteMaximalWaitTime();
    // Linear between the bounds: with 2 and 6 seconds, a random value of 0.25 gives a wait of 3
    // seconds.
    _waitBiteTime = min + Random::Value() * (max - min);
    fishingModel->Biting(false);
}

void FishingBiteController::UpdateFishing(float deltaTime) {
    if (!fishingModel) return;
    // A positive wait means the window is still closed. With 0.01 left and a frame of 0.02 it
    // drops to -0.01 and the window opens at its full length; the overshoot is not taken off it.
    if (_waitBiteTime > 0) {
        _waitBiteTime -= deltaTime;
        if (_waitBiteTime < 0) {
            _biteTime = fishingModel->biteTime();
            fishingModel->Biting(true);
        }
        return;
    }
    // Returns before the countdown, so the window keeps its full time and a hook still finds it
    // open.
    if (fishingModel->IsEndlessBite()) return;
    _biteTime -= deltaTime;
    if (_biteTime < 0) StartBitingWait();
}

void FishingBiteController::Hook() {
    if (!fishingModel) return;
    // The window or the retry is judged before the bite ends, which clears both.
    const bool hooked = _biteTime > 0 || fishingModel->PullAgain();
    // During a wait the bite time is zero or below, so a tap that comes too early fails the
    // attempt unless a retry is pending.
    if (hooked) {
        fishingModel->HookResult(true);
    } else {
        fishingModel->HookResult(false);
        if (minigameState) minigameState->SetIsMinigame(false);
    }
    EndBiting();
}

void FishingBiteController::OnMiniGameStateChange(bool isMinigame) {
    // Only a bite still in progress is failed here; a flag cleared in any other state needs no
    // result.
    if (isMinigame || !fishingModel || fishingModel->state() != FishingState::biting) return;
    EndBiting();
    fishingModel->HookResult(false);
    if (minigameState) minigameState->SetIsMinigame(false);
}

// May be called when nothing is running: clearing the subscription and hiding an absent view do no
// harm.
void FishingBiteController::EndBiting() {
    UnsubscribeUpdate();
    if (fishingModel) fishingModel->Biting(false);
    _waitBiteTime = 0;
    _biteTime = 0;
    HideView();
}

void FishingBiteController::SubscribeUpdate() {
    // A second subscription would step the countdowns twice per frame and halve the waits.
    if (_isSubscribed || !gameUpdateModel) return;
    _isSubscribed = true;
    _update.Add(gameUpdateModel->OnUpdate, [this] { UpdateFishing(Time::DeltaTime()); });
}

void FishingBiteController::UnsubscribeUpdate() {
    _update.Clear();
    _isSubscribed = false;
}

void FishingBiteController::HideView() {
    if (!View) return;
    IView* view = View;
    if (viewsSystem) viewsSystem->Hide(view);
    View = nullptr;
    _viewHide.Clear();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingBiteController, game::FishingBiteController)
