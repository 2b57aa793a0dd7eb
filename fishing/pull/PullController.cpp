#include "fishing/pull/PullController.h"

#include <string>

#include "engine/time/Time.h"
#include "fishing/pull/FishingCraftPullView.h"
#include "fishing/pull/FishingPullView.h"
#include "inventory/items/FishSavableData.h"

namespace game {

template <class PullView>
void PullController<PullView>::Enable() {
    _mode.Clear();
    if (!fishingModeModel) return;
    _mode.Add(fishingModeModel->OnFishingModeChanged, [this] { OnFishingModeChanged(); });
    if (RunsIn(fishingModeModel->GetFishingMode())) Subscribe();
}

template <class PullView>
void PullController<PullView>::Disable() {
    _mode.Clear();
    UnSubscribe();
}

template <class PullView>
void PullController<PullView>::OnFishingModeChanged() {
    if (fishingModeModel && RunsIn(fishingModeModel->GetFishingMode())) return Subscribe();
    // The pull stops where it is, with no result; the attempt goes back to none rather than
    // staying in a pull nobody runs.
    const bool midPull = _isSubscribed && fishingModel && fishingModel->state() == FishingState::pulling;
    UnSubscribe();
    if (midPull) fishingModel->SetState(FishingState::none);
}

template <class PullView>
void PullController<PullView>::Subscribe() {
    if (_isSubscribed || !fishingModel) return;
    _isSubscribed = true;
    _subscriptions.Add(fishingModel->OnHookResult, [this](bool isStart) { BeginPulling(isStart); });
    _subscriptions.Add(fishingModel->OnPull, [this](bool isPull) { _isOnPull = isPull; });
    if (minigameState)
        _subscriptions.Add(minigameState->OnStateChange, [this](bool isMinigame) { OnMiniGameStateChange(isMinigame); });
    _subscriptions.Add(fishingModel->OnEndOfFishing, [this] { OnFishRecive(); });
    _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
    SubscribeOwn(_subscriptions);
}

template <class PullView>
void PullController<PullView>::UnSubscribe() {
    const bool wasSubscribed = _isSubscribed;
    _subscriptions.Clear();
    _isSubscribed = false;
    if (wasSubscribed && _attemptRunning) Finish();
}

template <class PullView>
void PullController<PullView>::OnFishingStateChanged() {
    if (!fishingModel) return;
    // A catch, also one paid for after a failure: the attempt now ends with the end of
    // fishing, not with the failure's finish.
    if (fishingModel->state() == FishingState::reciveFish) _finish.Cancel();
    // The attempt ended under the pull, by none of the pull's own ends (the rod was put away
    // mid-pull, or the fish was handed over): the pull finishes too, or its view, its step
    // and the minigame flag would stay with nothing left to end them.
    if (fishingModel->state() == FishingState::none && _attemptRunning) Finish();
    if (fishingModel->state() != FishingState::pulling) return;
    if (!givingFishModel || !fishHealthModeModel) return;
    givingFishModel->RequestFish();
    const InventoryItemPtr& fish = givingFishModel->FishToGive();
    const int health = fish ? FishSavableData(fish).Health() : 0;
    fishHealthModeModel->SetFishFullHealth(health);
    fishHealthModeModel->SetFishHealth(StartingHealth(health));
    damageTimer = fishHealthModeModel->DamageDelay();
}

template <class PullView>
void PullController<PullView>::BeginPulling(bool isStart) {
    if (!isStart || !fishingModel) return;
    const InventoryItemPtr fish = givingFishModel ? givingFishModel->FishToGive() : nullptr;
    // Nothing to pull: the hook fails instead of leaving a pull with no fish to give.
    if (!fish) return FailHook("no fish to pull");
    if (!BeginFrom(fish)) return FailHook("no pull difficulty row for the fish");
    _isOnPull = false;
    ShowViews();
    _attemptRunning = true;
    _update.Clear();
    if (gameUpdateModel) _update.Add(gameUpdateModel->OnUpdate, [this] { UpdateState(Time::DeltaTime()); });
    // A paid retry pulls the fish again with the bait already spent on it.
    if (!fishingModel->PullAgain() && inventoryBitesModel) inventoryBitesModel->SpendSelectedBait();
}

template <class PullView>
void PullController<PullView>::FailHook(const char* reason) {
    Log::Warning(std::string(LogName()) + ": the hook fails: " + reason);
    fishingModel->SetState(FishingState::none);
    Finish();
}

template <class PullView>
void PullController<PullView>::ShowViews() {
    if (!viewsSystem) return;
    if (!View) {
        View = viewsSystem->template Show<PullView>(PullViewID());
        if (View) _viewHides.Add(View->OnHide(), [this](IView& hidden) { if (View == &hidden) View = nullptr; });
    }
    OnPullViewReady();
    if (HealthMode() && !FishHealthView) {
        FishHealthView = viewsSystem->Show(ViewConfigID::FishHealth);
        if (FishHealthView)
            _viewHides.Add(FishHealthView->OnHide(), [this](IView& hidden) {
                if (FishHealthView == &hidden) FishHealthView = nullptr;
            });
    }
}

template <class PullView>
void PullController<PullView>::HitFish(int damage) {
    fishHealthModeModel->SetFishHealth(fishHealthModeModel->FishHealth() - damage);
    damageTimer = fishHealthModeModel->DamageDelay();
    fishHealthModeModel->DoDamage(damage, DamageType::Rod);
}

template <class PullView>
void PullController<PullView>::Win(float pullTime) {
    HideViews();
    fishingModel->FisingSuccessful(pullTime);
}

template <class PullView>
void PullController<PullView>::FailEscape() {
    fishingModel->FailEscape();
    Finish();
}

template <class PullView>
void PullController<PullView>::FailTorn() {
    fishingModel->FailTorn();
    Finish();
}

template <class PullView>
void PullController<PullView>::OnMiniGameStateChange(bool isMinigame) {
    if (!isMinigame && fishingModel && fishingModel->state() == FishingState::pulling) FailTorn();
}

template <class PullView>
void PullController<PullView>::OnFishRecive() {
    if (givingFishModel) givingFishModel->GiveFish();
    Finish();
}

template <class PullView>
void PullController<PullView>::HideViews() {
    if (!viewsSystem) return;
    if (PullView* view = std::exchange(View, nullptr)) viewsSystem->Hide(view);
    if (IView* view = std::exchange(FishHealthView, nullptr)) viewsSystem->Hide(view);
}

template <class PullView>
void PullController<PullView>::Finish() {
    HideViews();
    _update.Clear();
    _attemptRunning = false;
    _finish.Start(coroutineModel.Get(), rewardFlowModel.Get(), minigameState.Get(), fishingModel.Get());
}

template class PullController<FishingPullView>;
template class PullController<FishingCraftPullView>;

}  // namespace game
