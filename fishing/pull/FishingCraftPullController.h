#pragma once
// The slider pull. The fish slider wanders on a 0..1 scale, turning at random moments; the
// player slider rises while the pull button is held and falls while it is released. While
// the two are within the row's maxDelta the player is catching: the win time runs down (time
// mode) or the rod hits the fish (health mode). Time away from the fish spends a budget that
// is never refilled; when it is gone the line tears. In the instant-win mode the pull is won
// in its first frame.
#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/pull/FishingCraftModel.h"
#include "fishing/pull/FishingCraftPullView.h"
#include "fishing/pull/PullFinish.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"

namespace game {

class IFishingCraftPullController {
public:
    virtual ~IFishingCraftPullController() = default;
};

class FishingCraftPullController : public IController, public IFishingCraftPullController {
public:
    Inject<ViewsSystem> viewsSystem{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<MiniGameStateModel> minigameState{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<FishHealthModeModel> fishHealthModeModel{this};
    Inject<FishingCraftModel> fishingCraftModel{this};
    Inject<FishingModeModel> fishingModeModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // One frame of the pull, with the frame time.
    void UpdateState(float deltaTime);

    int RodAttack() const { return fishingRodsModel ? fishingRodsModel->RodAttack() : 0; }
    float MinigameWinTime() const { return _minigameWinTime; }
    float MinigameLoseTime() const { return _minigameLoseTime; }
    bool MoveRight() const { return moveRight; }

    FishingCraftPullView* View = nullptr;
    IView* FishHealthView = nullptr;

private:
    static bool RunsIn(FishingMode mode) { return mode == FishingMode::New || mode == FishingMode::InstantWin; }
    void OnFishingModeChanged();
    void Subscribe();
    void UnSubscribe();
    void OnFishingStateChanged();
    void BeginPulling(bool isStart);
    bool IsPlayerSliderCatchFish() const;
    void HealthUpdate(float deltaTime);
    void UpdatePlayerSlider(float deltaTime);
    void UpdateFishSlider(float deltaTime);
    void OnMiniGameStateChange(bool isMinigame);
    void OnFishRecive();
    void Win();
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

    float _minigameWinTime = 0;
    float _minigameLoseTime = 0;
    bool _isOnPull = false;
    float damageTimer = 0;
    // Not reset between pulls: the first pull of a run turns the fish upward at once.
    float fishMoveTimer = 0;
    bool moveRight = false;
    PullCrafDifficultyData _row;
};

}  // namespace game
