#pragma once
// The tension pull. A marker on a 0..1 scale starts at the middle; held, the pull button
// accelerates it upward, released, downward, with an acceleration that itself grows every
// second. Below 0 the fish escapes, above 1 the line tears. The fish is won when the row's
// time runs out (time mode) or when the rod's hits, strongest at the middle, bring its
// health to 0 (health mode). A booster puts the marker back in the middle and slows it for
// a while. The speed factors are applied once per frame, as the game has always played.
#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/pull/PullFinish.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

class IFishingPullController {
public:
    virtual ~IFishingPullController() = default;
};

class FishingPullController : public IController, public IFishingPullController {
public:
    // The marker's speed after a bounce at an end, scale units per second.
    static constexpr float BounceSpeed = 0.15f;

    Inject<ViewsSystem> viewsSystem{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<MiniGameStateModel> minigameState{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<FishHealthModeModel> fishHealthModeModel{this};
    Inject<FishingModeModel> fishingModeModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    Inject<ZonesModel> zonesModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // One frame of the pull, with the frame time.
    void UpdateState(float deltaTime);

    int RodAttack() const { return fishingRodsModel ? fishingRodsModel->RodAttack() : 0; }
    float CurrentPosition() const { return _currentPosition; }
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float SlowdownSpeed() const { return slowdownSpeed; }
    bool IsSlowdown() const { return isSlowdown; }
    float AddMultiplier() const { return _addMultipler; }
    float ReduceMultiplier() const { return _reduceMultipler; }
    float MinigameTime() const { return _minigameTime; }
    // The damage of a hit with the marker at that position (before the fast-mode factor).
    static int HitDamage(float position, int rodAttack, bool stableDamage);

    IView* View = nullptr;
    IView* FishHealthView = nullptr;

private:
    void OnFishingModeChanged();
    void Subscribe();
    void UnSubscribe();
    void OnFishingStateChanged();
    void BeginPulling(bool isStart);
    void OnMiniGameStateChange(bool isMinigame);
    void OnFishRecive();
    void OnSlowdown();
    float GetSlowdownDuration() const;
    void StopSlowdown();
    void DoDamage();
    void CheckWinOrEnd();
    void Win();
    void FailEscape();
    void FailTorn();
    void Finish();
    void HideViews();
    bool HealthMode() const { return fishingModeModel && fishingModeModel->HealthModeEnabled(); }
    bool FastMode() const { return fishingModeModel && fishingModeModel->FastFishingModeEnabled(); }

    Subscriptions _mode;
    Subscriptions _subscriptions;
    Subscriptions _update;
    Subscriptions _viewHides;
    PullFinish _finish;
    bool _isSubscribed = false;
    // A pull began and has not finished. Only then does unsubscribing finish it: a finish with
    // no pull would clear the minigame flag of a bite in progress.
    bool _attemptRunning = false;

    std::shared_ptr<ValueTween<float>> slowdownTween;
    float slowdownSpeed = 1;
    bool isSlowdown = false;
    float _minigameTime = 0;
    float _currentMoveSpeed = 0;
    bool _isOnPull = false;
    float _currentAcceleration = 0;
    float _initAccelerationAcceleration = 0;
    float _lureTime = 0;
    float _currentPosition = 0;
    float _addMultipler = 1;
    float _reduceMultipler = 1;
    float damageTimer = 0;
    float _startPullingTime = 0;
};

}  // namespace game
