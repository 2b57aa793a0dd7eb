#include "fishing/pull/FishingCraftPullController.h"

#include <algorithm>
#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void FishingCraftPullController::Enable() {
    _mode.Clear();
    if (!fishingModeModel) return;
    _mode.Add(fishingModeModel->OnFishingModeChanged, [this] { OnFishingModeChanged(); });
    if (RunsIn(fishingModeModel->GetFishingMode())) Subscribe();
}

void FishingCraftPullController::Disable() {
    _mode.Clear();
    UnSubscribe();
}

void FishingCraftPullController::OnFishingModeChanged() {
    if (fishingModeModel && RunsIn(fishingModeModel->GetFishingMode())) return Subscribe();
    // The pull stops where it is, with no result; the attempt goes back to none rather than
    // staying in a pull nobody runs.
    const bool midPull = _isSubscribed && fishingModel && fishingModel->state() == FishingState::pulling;
    UnSubscribe();
    if (midPull) fishingModel->SetState(FishingState::none);
}

void FishingCraftPullController::Subscribe() {
    if (_isSubscribed || !fishingModel) return;
    _isSubscribed = true;
    _subscriptions.Add(fishingModel->OnHookResult, [this](bool isStart) { BeginPulling(isStart); });
    _subscriptions.Add(fishingModel->OnPull, [this](bool isPull) { _isOnPull = isPull; });
    if (minigameState)
        _subscriptions.Add(minigameState->OnStateChange, [this](bool isMinigame) { OnMiniGameStateChange(isMinigame); });
    _subscriptions.Add(fishingModel->OnEndOfFishing, [this] { OnFishRecive(); });
    _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
}

void FishingCraftPullController::UnSubscribe() {
    const bool wasSubscribed = _isSubscribed;
    _subscriptions.Clear();
    _isSubscribed = false;
    if (wasSubscribed && _attemptRunning) Finish();
}

void FishingCraftPullController::OnFishingStateChanged() {
    if (!fishingModel || fishingModel->state() != FishingState::pulling) return;
    if (!givingFishModel || !fishHealthModeModel) return;
    givingFishModel->RequestFish();
    const InventoryItemPtr& fish = givingFishModel->FishToGive();
    const int health = fish ? FishSavableData(fish).Health() : 0;
    fishHealthModeModel->SetFishFullHealth(health);
    fishHealthModeModel->SetFishHealth(health);
    damageTimer = fishHealthModeModel->DamageDelay();
}

void FishingCraftPullController::BeginPulling(bool isStart) {
    if (!isStart || !fishingModel) return;
    const InventoryItemPtr fish = givingFishModel ? givingFishModel->FishToGive() : nullptr;
    const PullCrafDifficultyData* row =
        fishingCraftModel && fishingDifficultyModel
            ? fishingCraftModel->GetPullDifficultyData(fishingDifficultyModel->GetDifficalty(fish))
            : nullptr;
    if (!fish || !row) {
        // Nothing to pull: the hook fails instead of leaving a pull with no fish to give.
        Log::Warning(std::string("FishingCraftPullController: the hook fails: ") +
                     (!fish ? "no fish to pull" : "no slider pull row for the fish"));
        fishingModel->SetState(FishingState::none);
        Finish();
        return;
    }
    _row = *row;
    _minigameWinTime = FastMode() ? fishingCraftModel->FastWinTime() : _row.winTime;
    _minigameLoseTime = _row.loseTime;
    _isOnPull = false;

    if (viewsSystem) {
        if (!View) {
            View = viewsSystem->Show<FishingCraftPullView>(ViewConfigID::FishingCraftPull);
            if (View)
                _viewHides.Add(View->OnHide(), [this](IView& hidden) {
                    if (View == &hidden) View = nullptr;
                });
        }
        if (View) View->SetLoseSlider(1);
        if (HealthMode() && !FishHealthView && ComponentRegistry::Find("FishHealthView")) {
            FishHealthView = viewsSystem->Show(ViewConfigID::FishHealth);
            if (FishHealthView)
                _viewHides.Add(FishHealthView->OnHide(), [this](IView& hidden) {
                    if (FishHealthView == &hidden) FishHealthView = nullptr;
                });
        }
    }
    _attemptRunning = true;
    _update.Clear();
    if (gameUpdateModel) _update.Add(gameUpdateModel->OnUpdate, [this] { UpdateState(Time::DeltaTime()); });
    // A paid retry pulls the fish again with the bait already spent on it.
    if (!fishingModel->PullAgain() && inventoryBitesModel) inventoryBitesModel->SpendSelectedBait();
}

bool FishingCraftPullController::IsPlayerSliderCatchFish() const {
    return std::abs(fishingCraftModel->PlayerSlider() - fishingCraftModel->FishSlider()) <= _row.maxDelta;
}

void FishingCraftPullController::UpdateState(float deltaTime) {
    if (!fishingModel || !fishingCraftModel || fishingModel->state() != FishingState::pulling) return;
    if (fishingModeModel && fishingModeModel->InstantWin()) return Win();

    // Catching is judged on the positions of the previous frame.
    const bool catching = IsPlayerSliderCatchFish();
    const bool healthMode = HealthMode();
    if (healthMode && catching) HealthUpdate(deltaTime);
    if (!catching) {
        _minigameLoseTime -= deltaTime;
        if (View && _row.loseTime > 0) View->SetLoseSlider(_minigameLoseTime / _row.loseTime);
    }
    if (!healthMode && catching) _minigameWinTime -= deltaTime;
    const bool won = healthMode ? (fishHealthModeModel && fishHealthModeModel->FishHealth() <= 0) : _minigameWinTime <= 0;
    if (won) return Win();

    UpdatePlayerSlider(deltaTime);
    UpdateFishSlider(deltaTime);
    if (_minigameLoseTime <= 0) return FailTorn();
    fishingModel->SetTension(fishingCraftModel->PlayerSlider());
}

void FishingCraftPullController::HealthUpdate(float deltaTime) {
    if (!fishHealthModeModel) return;
    damageTimer -= deltaTime;
    if (damageTimer > 0) return;
    int damage = RodAttack();
    if (FastMode()) damage *= 10;
    fishHealthModeModel->SetFishHealth(fishHealthModeModel->FishHealth() - damage);
    damageTimer = fishHealthModeModel->DamageDelay();
    fishHealthModeModel->DoDamage(damage, DamageType::Rod);
}

void FishingCraftPullController::UpdatePlayerSlider(float deltaTime) {
    const float step = _row.playerSpeed * deltaTime;
    fishingCraftModel->SetPlayerSlider(std::clamp(fishingCraftModel->PlayerSlider() + (_isOnPull ? step : -step), 0.0f, 1.0f));
    if (View) View->SetPlayerSliderColor(IsPlayerSliderCatchFish() ? View->PlayerHandlerGoodColor() : View->PlayerHandlerBadColor());
}

void FishingCraftPullController::UpdateFishSlider(float deltaTime) {
    fishMoveTimer -= deltaTime;
    if (fishMoveTimer <= 0) {
        moveRight = !moveRight;
        fishMoveTimer = Random::Range(_row.minFishMoveTime, _row.maxFishMoveTime);
    }
    const float step = _row.fishSpeed * deltaTime;
    fishingCraftModel->SetFishSlider(std::clamp(fishingCraftModel->FishSlider() + (moveRight ? step : -step), 0.0f, 1.0f));
}

void FishingCraftPullController::Win() {
    HideViews();
    fishingModel->FisingSuccessful(0);
}

void FishingCraftPullController::FailTorn() {
    fishingModel->FailTorn();
    Finish();
}

void FishingCraftPullController::OnMiniGameStateChange(bool isMinigame) {
    if (!isMinigame && fishingModel && fishingModel->state() == FishingState::pulling) FailTorn();
}

void FishingCraftPullController::OnFishRecive() {
    if (givingFishModel) givingFishModel->GiveFish();
    Finish();
}

void FishingCraftPullController::HideViews() {
    if (!viewsSystem) return;
    if (FishingCraftPullView* view = std::exchange(View, nullptr)) viewsSystem->Hide(view);
    if (IView* view = std::exchange(FishHealthView, nullptr)) viewsSystem->Hide(view);
}

void FishingCraftPullController::Finish() {
    HideViews();
    _update.Clear();
    _attemptRunning = false;
    _finish.Start(coroutineModel.Get(), rewardFlowModel.Get(), minigameState.Get());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingCraftPullController, game::FishingCraftPullController)
