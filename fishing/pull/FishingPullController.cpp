#include "fishing/pull/FishingPullController.h"

#include <algorithm>
#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void FishingPullController::Enable() {
    _mode.Clear();
    if (!fishingModeModel) return;
    _mode.Add(fishingModeModel->OnFishingModeChanged, [this] { OnFishingModeChanged(); });
    if (fishingModeModel->GetFishingMode() == FishingMode::Tessmoor) Subscribe();
}

void FishingPullController::Disable() {
    _mode.Clear();
    UnSubscribe();
}

void FishingPullController::OnFishingModeChanged() {
    if (fishingModeModel && fishingModeModel->GetFishingMode() == FishingMode::Tessmoor) return Subscribe();
    // The pull stops where it is, with no result; the attempt goes back to none rather than
    // staying in a pull nobody runs.
    const bool midPull = _isSubscribed && fishingModel && fishingModel->state() == FishingState::pulling;
    UnSubscribe();
    if (midPull) fishingModel->SetState(FishingState::none);
}

void FishingPullController::Subscribe() {
    if (_isSubscribed || !fishingModel) return;
    _isSubscribed = true;
    _subscriptions.Add(fishingModel->OnHookResult, [this](bool isStart) { BeginPulling(isStart); });
    _subscriptions.Add(fishingModel->OnPull, [this](bool isPull) { _isOnPull = isPull; });
    if (minigameState)
        _subscriptions.Add(minigameState->OnStateChange, [this](bool isMinigame) { OnMiniGameStateChange(isMinigame); });
    _subscriptions.Add(fishingModel->OnEndOfFishing, [this] { OnFishRecive(); });
    _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
    _subscriptions.Add(fishingModel->OnSlowdown, [this] { OnSlowdown(); });
}

void FishingPullController::UnSubscribe() {
    const bool wasSubscribed = _isSubscribed;
    _subscriptions.Clear();
    _isSubscribed = false;
    if (wasSubscribed && _attemptRunning) Finish();
}

void FishingPullController::OnFishingStateChanged() {
    StopSlowdown();
    if (!fishingModel || fishingModel->state() != FishingState::pulling) return;
    if (!givingFishModel || !fishHealthModeModel) return;
    givingFishModel->RequestFish();
    const InventoryItemPtr& fish = givingFishModel->FishToGive();
    const int health = fish ? FishSavableData(fish).Health() : 0;
    fishHealthModeModel->SetFishFullHealth(health);
    const auto& multiplier = fishingDifficultyModel ? fishingDifficultyModel->FishHealthMultiplier() : std::nullopt;
    fishHealthModeModel->SetFishHealth(multiplier ? static_cast<int>(*multiplier * static_cast<float>(health)) : health);
    damageTimer = fishHealthModeModel->DamageDelay();
}

void FishingPullController::BeginPulling(bool isStart) {
    if (!isStart || !fishingModel) return;
    const InventoryItemPtr fish = givingFishModel ? givingFishModel->FishToGive() : nullptr;
    const PullDifficultyData* row = fishingDifficultyModel ? fishingDifficultyModel->GetDifficultyData(fish) : nullptr;
    if (!fish || !row) {
        // Nothing to pull: the hook fails instead of leaving a pull with no fish to give.
        Log::Warning(std::string("FishingPullController: the hook fails: ") +
                     (!fish ? "no fish to pull" : "no pull difficulty row for the fish"));
        fishingModel->SetState(FishingState::none);
        Finish();
        return;
    }
    _currentAcceleration = row->initAcceleration;
    _initAccelerationAcceleration = row->initAccelerationAcceleration;
    _lureTime = row->lureTime;
    _minigameTime = FastMode() ? fishingModel->FastLureTime() : _lureTime;
    _isOnPull = false;
    _currentMoveSpeed = 0;
    _startPullingTime = Time::TimeF();
    _currentPosition = fishingModel->initPosition();
    const float r = Random::Value() / 2;
    _addMultipler = 1 + r;
    _reduceMultipler = 1 - r;

    if (viewsSystem) {
        if (!View) {
            View = viewsSystem->Show(ViewConfigID::FishingPulling);
            if (View) _viewHides.Add(View->OnHide(), [this](IView& hidden) { if (View == &hidden) View = nullptr; });
        }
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

int FishingPullController::HitDamage(float position, int rodAttack, bool stableDamage) {
    if (stableDamage) return rodAttack;
    const float share = 1 - std::abs(0.5f - position) * 2;
    return static_cast<int>(std::ceil(share * static_cast<float>(rodAttack)));
}

void FishingPullController::DoDamage() {
    if (!fishHealthModeModel) return;
    if (fishingDifficultyModel && fishingDifficultyModel->IsFishingRodDamageBlocked()) return;
    int damage = HitDamage(_currentPosition, RodAttack(), fishHealthModeModel->StableDamage());
    if (FastMode()) damage *= 10;
    fishHealthModeModel->SetFishHealth(fishHealthModeModel->FishHealth() - damage);
    damageTimer = fishHealthModeModel->DamageDelay();
    fishHealthModeModel->DoDamage(damage, DamageType::Rod);
}

void FishingPullController::UpdateState(float deltaTime) {
    if (!fishingModel || fishingModel->state() != FishingState::pulling) return;
    const bool healthMode = HealthMode();
    if (healthMode) {
        damageTimer -= deltaTime;
        if (damageTimer <= 0) DoDamage();
    } else {
        _minigameTime -= deltaTime;
    }
    const bool won = healthMode ? (fishHealthModeModel && fishHealthModeModel->FishHealth() <= 0) : _minigameTime <= 0;
    if (won) {
        if (fishingDifficultyModel && fishingDifficultyModel->IsImpossibleToWin())
            FailEscape();
        else
            Win();
        return;
    }
    _currentAcceleration += _initAccelerationAcceleration * deltaTime;
    if (_isOnPull)
        _currentMoveSpeed += _currentAcceleration * deltaTime * _addMultipler;
    else
        _currentMoveSpeed -= _currentAcceleration * deltaTime * _reduceMultipler;
    if (isSlowdown) _currentMoveSpeed *= slowdownSpeed;
    _currentPosition += _currentMoveSpeed * deltaTime;

    const bool cannotLose = fishingDifficultyModel && fishingDifficultyModel->IsImpossibleToLose();
    if (_currentPosition < 0) {
        if (!cannotLose) return FailEscape();
        _currentPosition = 0;
        _currentMoveSpeed = BounceSpeed;
    } else if (_currentPosition > 1) {
        if (!cannotLose) return FailTorn();
        _currentPosition = 1;
        _currentMoveSpeed = -BounceSpeed;
    } else {
        fishingModel->SetTension(_currentPosition);
    }
}

void FishingPullController::Win() {
    HideViews();
    fishingModel->FisingSuccessful(Time::TimeF() - _startPullingTime);
}

void FishingPullController::FailEscape() {
    fishingModel->FailEscape();
    Finish();
}

void FishingPullController::FailTorn() {
    fishingModel->FailTorn();
    Finish();
}

void FishingPullController::OnMiniGameStateChange(bool isMinigame) {
    if (!isMinigame && fishingModel && fishingModel->state() == FishingState::pulling) FailTorn();
}

void FishingPullController::OnFishRecive() {
    if (givingFishModel) givingFishModel->GiveFish();
    Finish();
}

void FishingPullController::OnSlowdown() {
    if (!fishingModel) return;
    _currentPosition = fishingModel->initPosition();
    if (slowdownTween) slowdownTween->Kill();
    isSlowdown = true;
    slowdownSpeed = fishingModel->SlowdownSpeed();
    slowdownTween = Tweens::To([this] { return slowdownSpeed; }, [this](const float& value) { slowdownSpeed = value; }, 1.0f,
                               fishingModel->ReturnNormalSpeedDuration());
    slowdownTween->SetDelay(GetSlowdownDuration());
    slowdownTween->OnComplete([this] { StopSlowdown(); });
}

float FishingPullController::GetSlowdownDuration() const {
    if (zonesModel && zonesModel->AnyZoneUnlocked()) return fishingModel->SlowdownDuration();
    return fishingModel->FirstZoneSlowdownDuration();
}

void FishingPullController::StopSlowdown() {
    if (slowdownTween) {
        // Taken out first: killing a tween from its own completion must not come back here.
        auto tween = std::move(slowdownTween);
        slowdownTween = nullptr;
        tween->Kill();
    }
    isSlowdown = false;
    slowdownSpeed = 1;
}

void FishingPullController::HideViews() {
    if (!viewsSystem) return;
    if (IView* view = std::exchange(View, nullptr)) viewsSystem->Hide(view);
    if (IView* view = std::exchange(FishHealthView, nullptr)) viewsSystem->Hide(view);
}

void FishingPullController::Finish() {
    HideViews();
    _update.Clear();
    _attemptRunning = false;
    _finish.Start(coroutineModel.Get(), rewardFlowModel.Get(), minigameState.Get());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingPullController, game::FishingPullController)
