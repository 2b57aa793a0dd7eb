#pragma once
// The hub of one fishing attempt, from the cast button to the fish in the inventory. The
// cast, bite and pull controllers drive it through its operations; each operation writes
// its fields, raises OnStateChange when the state changed, then its own event. Nothing of
// it is saved: every run starts in state none.
//
// Scene data: { "type": "FishingModel", "_tuning": "fishing/FishingModel.json",
//               "pullDifficultyConfig": "fishing/PullDifficultyConfig.json" }
#include <functional>

#include "engine/math/Glm.h"
#include "inventory/data/FishingEnums.h"
#include "fishing/FishingTuning.h"
#include "fishing/difficulty/PullDifficultyConfig.h"

namespace game {

class FishingZone;
class MiniGameStateModel;

class FishingModel : public Behaviour {
public:
    using FishingState = game::FishingState;

    // Tuning.
    const FishingTuning& Tuning() const { return _tuning; }
    // The developer panel and tests retune a running game.
    FishingTuning& EditTuning() { return _tuning; }
    float startFishingDistance() const { return _tuning._startFishingDistance; }
    float FishingMinDepth() const { return _tuning._fishingMinDepth; }
    float biteMinimalWaitTime() const { return _tuning._biteMinimalWaitTime; }
    float biteMaximalWaitTime() const { return _tuning._biteMaximalWaitTime; }
    float biteTime() const { return _tuning._biteTime; }
    float initPosition() const { return _tuning._initPosition; }
    float initAcceleration() const { return _tuning._initAcceleration; }
    float initAccelerationAcceleration() const { return _tuning._initAccelerationAcceleration; }
    float lureTime() const { return _tuning._lureTime; }
    float FastLureTime() const { return _tuning._fastLureTime; }
    float throwTime() const { return _tuning._throwTime; }
    int FishingThrowMask() const { return static_cast<int>(_tuning._fishingThrowMask.value); }
    int FishingBottomMask() const { return static_cast<int>(_tuning._fishingBottomMask.value); }
    float SlowdownSpeed() const { return _tuning.slowdownSpeed; }
    float TutorialSlowdownDuration() const { return _tuning.tutorialSlowdownDuration; }
    float FirstZoneSlowdownDuration() const { return _tuning.firstZoneSlowdownDuration; }
    float SlowdownDuration() const { return _tuning.slowdownDuration; }
    float ReturnNormalSpeedDuration() const { return _tuning.returnNormalSpeedDuration; }
    const PullDifficultyConfig& GetPullDifficultyConfig() const { return pullDifficultyConfig; }

    // State of the attempt.
    FishingState state() const { return _currentState; }
    const glm::vec3& fishingPoint() const { return _fishingPoint; }
    void SetFishingPoint(const glm::vec3& point) { _fishingPoint = point; }
    FishingZone* fishingZone() const;
    void SetFishingZone(FishingZone* zone);
    bool TryAgainAvaliable() const { return _tryAgainAvaliable; }
    void SetTryAgainAvaliable(bool value) { _tryAgainAvaliable = value; }
    bool TryAgainForPearlsAbaliable() const { return _tryAgainForPearlsAbaliable; }
    void SetTryAgainForPearlsAbaliable(bool value) { _tryAgainForPearlsAbaliable = value; }
    bool PullAgain() const { return _pullAgain; }
    void SetPullAgain(bool value) { _pullAgain = value; }
    float LastFishPullingTime() const { return _lastFishPullingTime; }
    void SetLastFishPullingTime(float value) { _lastFishPullingTime = value; }
    bool IsEndlessBite() const { return _isEndlessBite; }

    // Operations, in the order of one attempt.
    void TryThrow() { OnTryThrow.Invoke(); }
    void Throw() { OnThrowStart.Invoke(); }
    void ThrowInited(glm::vec3 initPoint);
    void ThrowShowLine(glm::vec3 from) { OnThrowLineShow.Invoke(from); }
    void ThrowAnimationEnd() { OnThrowAnimationEnd.Invoke(); }
    // The cast held (biting) or not (none); a pending paid retry then hooks at once.
    void Fishing(bool isOk, glm::vec3 fishPos, FishingZone* fishZone);
    void Biting(bool isBiting) { OnBiting.Invoke(isBiting); }
    void TryHook() { OnTryHook.Invoke(); }
    void HookResult(bool isOK);
    void Pull(bool isPull) { OnPull.Invoke(isPull); }
    void SetTension(float t) { OnTension.Invoke(t); }
    void Slowdown() { OnSlowdown.Invoke(); }
    void FailEscape();
    void FailTorn();
    // The win; the cast's zone then loses one fish, after every listener ran.
    void FisingSuccessful(float pullingTime);
    // FisingSuccessful(0) one frame later (a catch paid with pearls).
    void FishingSuccessfulWithDelay();
    void FishingEnd();
    // A retry paid with coins: the next Fishing call hooks the kept fish at once.
    void TryAgain();
    void SetEndlessBite(bool value) { _isEndlessBite = value; }
    void SetState(FishingState newState);
    const PullDifficultyData* GetPullDifficultyData(PullDifficulty difficulty) const {
        return pullDifficultyConfig.GetPullDifficultyData(difficulty);
    }
    // Runs the action one frame later.
    void DoActionAfterFrame(std::function<void()> action);
    void __SetLureTime(float time) { _tuning._lureTime = time; }

    Event<> OnTryThrow;
    Event<> OnThrowStart;
    Event<> OnThrowStarted;
    Event<glm::vec3> OnThrowLineShow;
    Event<> OnThrowAnimationEnd;
    Event<bool> OnStartFishing;
    Event<bool> OnBiting;
    Event<> OnTryHook;
    Event<bool> OnHookResult;
    Event<bool> OnPull;
    Event<float> OnTension;
    Event<> OnFishingFailEscape;
    Event<> OnFishingFailTorn;
    Event<> OnFisingSuccessful;
    Event<> OnEndOfFishing;
    Event<> OnSlowdown;
    Event<> OnStateChange;

    FIELDS(FishingModel, _tuning, pullDifficultyConfig)

private:
    // Writes the state and raises OnStateChange when it changed.
    void ChangeState(FishingState newState);
    MiniGameStateModel* MiniGameState();

    FishingTuning _tuning;
    PullDifficultyConfig pullDifficultyConfig;

    FishingState _currentState = FishingState::none;
    glm::vec3 _fishingPoint{0, 0, 0};
    Handle<FishingZone> _fishingZone;
    bool _tryAgainAvaliable = true;
    bool _tryAgainForPearlsAbaliable = true;
    bool _pullAgain = false;
    float _lastFishPullingTime = 0;
    bool _isEndlessBite = false;
    Handle<MiniGameStateModel> _miniGameState;
};

}  // namespace game
