#pragma once
// What both pull minigames share: they run only in their own fishing modes, listen to the
// fishing model while they do, set the hooked fish's health at the hook, open the pull view
// (and the fish health view in health mode) when the pull begins, spend the bait, step every
// frame, and finish an attempt the same way (views closed, per-frame step off, the minigame
// flag cleared once the reward flow is over), also when the attempt ends under it (the rod
// put away mid-pull). A pull keeps only its own rules: which modes it runs in, how it
// begins from its difficulty row and what one frame does.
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
#include "fishing/pull/PullFinish.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"

namespace game {

// PullView is the pull's own screen class, shown under the configuration PullViewID().
template <class PullView>
class PullController : public IController {
public:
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
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // One frame of the pull, with the frame time.
    virtual void UpdateState(float deltaTime) = 0;

    int RodAttack() const { return fishingRodsModel ? fishingRodsModel->RodAttack() : 0; }

    PullView* View = nullptr;
    IView* FishHealthView = nullptr;

protected:
    // The fishing modes this pull runs in.
    virtual bool RunsIn(FishingMode mode) const = 0;
    virtual ViewConfigID PullViewID() const = 0;
    // The name the hook's failure is logged under.
    virtual const char* LogName() const = 0;
    // Takes the pull's values from the fish's difficulty row; false when it has no row.
    virtual bool BeginFrom(const InventoryItemPtr& fish) = 0;
    // The pull's own listeners, added after the shared ones.
    virtual void SubscribeOwn(Subscriptions&) {}
    // The pull view has just opened (or was open) for a new pull.
    virtual void OnPullViewReady() {}
    // The fish's starting health from its full health.
    virtual int StartingHealth(int fullHealth) const { return fullHealth; }
    // Every fishing state change: the hook sets up the fish's health when pulling begins.
    virtual void OnFishingStateChanged();

    void Win(float pullTime);
    void FailEscape();
    void FailTorn();
    void Finish();
    bool HealthMode() const { return fishingModeModel && fishingModeModel->HealthModeEnabled(); }
    bool FastMode() const { return fishingModeModel && fishingModeModel->FastFishingModeEnabled(); }
    // The fish's health after a hit, the hit reported to the health view.
    void HitFish(int damage);

    bool _isOnPull = false;
    float damageTimer = 0;

private:
    void OnFishingModeChanged();
    void Subscribe();
    void UnSubscribe();
    void BeginPulling(bool isStart);
    void FailHook(const char* reason);
    void ShowViews();
    void OnMiniGameStateChange(bool isMinigame);
    void OnFishRecive();
    void HideViews();

    Subscriptions _mode;
    Subscriptions _subscriptions;
    Subscriptions _update;
    Subscriptions _viewHides;
    PullFinish _finish;
    bool _isSubscribed = false;
    // A pull began and has not finished. Only then does unsubscribing finish it: a finish with
    // no pull would clear the minigame flag of a bite in progress.
    bool _attemptRunning = false;
};

class FishingPullView;
class FishingCraftPullView;
extern template class PullController<FishingPullView>;
extern template class PullController<FishingCraftPullView>;

}  // namespace game
