/*
 * Carries one fishing attempt from state to state and tells listeners through events. Operations
 * that change the state go through ChangeState, so OnStateChange comes before the operation's own
 * event. The zone and the minigame model are kept as handles and resolved when used, and delayed
 * actions run in a routine.
 */
#include "fishing/FishingModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/zones/FishingZone.h"

namespace game {
namespace {

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the next frame.
Routine AfterOneFrame(std::function<void()> action) {
    co_await Wait::Frame();
    action();
}

}  // namespace

void FishingModel::ChangeState(FishingState newState) {
    const FishingState old = _currentState;
    _currentState = newState;
    // The new state is already stored here, so listeners read it through state(); setting the same
    // state again raises nothing.
    if (old != newState) OnStateChange.Invoke();
}

FishingZone* FishingModel::fishingZone() const { return _fishingZone.Get(); }
void FishingModel::SetFishingZone(FishingZone* zone) { _fishingZone = zone; }

void FishingModel::SetState(FishingState newState) { ChangeState(newState); }

void FishingModel::ThrowInited(glm::vec3 initPoint) {
    _fishingPoint = initPoint;
    OnThrowStarted.Invoke();
}

void FishingModel::Fishing(bool isOk, glm::vec3 fishPos, FishingZone* fishZone) {
    // Zone and point are written before the state changes, so OnStateChange listeners see this
    // cast's values. A failed cast replaces the zone but keeps the old point.
    _fishingZone = fishZone;
    if (isOk) _fishingPoint = fishPos;
    ChangeState(isOk ? FishingState::biting : FishingState::none);
    OnStartFishing.Invoke(isOk);
    if (_pullAgain) {
        // The failed pull's finish cleared the minigame flag, and a cast that did not hold
        // never sets it again: the retried pull must run inside the minigame.
        if (MiniGameStateModel* minigame = MiniGameState()) minigame->SetIsMinigame(true);
        // The flag is still set while the listeners run, so PullAgain() tells them this hook is a
        // retry.
        OnTryHook.Invoke();
        _pullAgain = false;
    }
}

void FishingModel::HookResult(bool isOK) {
    ChangeState(isOK ? FishingState::pulling : FishingState::none);
    OnHookResult.Invoke(isOK);
}

void FishingModel::FailEscape() {
    ChangeState(FishingState::none);
    OnFishingFailEscape.Invoke();
}

void FishingModel::FailTorn() {
    ChangeState(FishingState::none);
    OnFishingFailTorn.Invoke();
}

void FishingModel::FisingSuccessful(float pullingTime) {
    ChangeState(FishingState::reciveFish);
    // Written after OnStateChange but before OnFisingSuccessful: only the later event's listeners
    // find the new time.
    _lastFishPullingTime = pullingTime;
    OnFisingSuccessful.Invoke();
    // The listeners may have ended the zone's object; the stock never goes below 0.
    if (FishingZone* zone = _fishingZone.Get()) zone->SetFishCount(zone->fishCount() - 1);
}

void FishingModel::FishingSuccessfulWithDelay() {
    _successPending = true;
    DoActionAfterFrame([this] {
        _successPending = false;
        FisingSuccessful(0);
    });
}

void FishingModel::FishingEnd() {
    ChangeState(FishingState::none);
    OnEndOfFishing.Invoke();
}

void FishingModel::TryAgain() {
    // Set before the event, so a listener that reaches Fishing during the call already finds the
    // retry pending.
    _pullAgain = true;
    OnThrowStart.Invoke();
}

void FishingModel::DoActionAfterFrame(std::function<void()> action) { StartRoutine(AfterOneFrame(std::move(action))); }

MiniGameStateModel* FishingModel::MiniGameState() {
    // The search can find nothing, so callers must check the result for null.
    if (!_miniGameState) _miniGameState = SceneManager::FindObjectOfType<MiniGameStateModel>();
    return _miniGameState.Get();
}

}  // namespace game

REGISTER_COMPONENT(game::FishingModel)
