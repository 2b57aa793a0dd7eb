/*
 * Simulates the marker of the tension pull. BeginFrom loads the row and resets the motion; each
 * UpdateState then advances the hit timer or the win time, settles a win, and otherwise integrates
 * acceleration into speed and speed into position. A slowdown runs beside this as a tween that
 * writes slowdownSpeed, which UpdateState reads.
 */
#include "fishing/pull/FishingPullController.h"

#include <algorithm>
#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace game {

void FishingPullController::SubscribeOwn(Subscriptions& subscriptions) {
    subscriptions.Add(fishingModel->OnSlowdown, [this] { OnSlowdown(); });
}

void FishingPullController::OnFishingStateChanged() {
    // Any state change ends the slowdown before the base class reacts, so a new pull does not
    // inherit it.
    StopSlowdown();
    PullController::OnFishingStateChanged();
}

int FishingPullController::StartingHealth(int fullHealth) const {
    const auto& multiplier = fishingDifficultyModel ? fishingDifficultyModel->FishHealthMultiplier() : std::nullopt;
    // The cast drops the fraction: 0.5 times 25 gives 12. Without a multiplier the full health
    // stands.
    return multiplier ? static_cast<int>(*multiplier * static_cast<float>(fullHealth)) : fullHealth;
}

bool FishingPullController::BeginFrom(const InventoryItemPtr& fish) {
    const PullDifficultyData* row = fishingDifficultyModel ? fishingDifficultyModel->GetDifficultyData(fish) : nullptr;
    if (!row) return false;
    _currentAcceleration = row->initAcceleration;
    _initAccelerationAcceleration = row->initAccelerationAcceleration;
    _lureTime = row->lureTime;
    _minigameTime = FastMode() ? fishingModel->FastLureTime() : _lureTime;
    _currentMoveSpeed = 0;
    // Kept so that Win can be given the length of the pull.
    _startPullingTime = Time::TimeF();
    _currentPosition = fishingModel->initPosition();
    const float r = Random::Value() / 2;
    // One draw sets both factors for the whole pull: with r = 0.2, rising is scaled by 1.2 and
    // falling by 0.8.
    _addMultipler = 1 + r;
    _reduceMultipler = 1 - r;
    return true;
}

int FishingPullController::HitDamage(float position, int rodAttack, bool stableDamage) {
    if (stableDamage) return rodAttack;
    const float share = 1 - std::abs(0.5f - position) * 2;
    // At 0.25 or 0.75 the share is 0.5, so a rod attack of 5 gives 2.5, rounded up to 3. At either
    // end the share and the damage are 0.
    return static_cast<int>(std::ceil(share * static_cast<float>(rodAttack)));
}

void FishingPullController::DoDamage() {
    if (!fishHealthModeModel) return;
    // Leaves the timer run out, so a hit is tried again each frame and lands once the block is
    // lifted.
    if (fishingDifficultyModel && fishingDifficultyModel->IsFishingRodDamageBlocked()) return;
    int damage = HitDamage(_currentPosition, RodAttack(), fishHealthModeModel->StableDamage());
    if (FastMode()) damage *= 10;
    HitFish(damage);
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
        // An unwinnable fish still runs the pull to its end, but the win becomes an escape.
        if (fishingDifficultyModel && fishingDifficultyModel->IsImpossibleToWin())
            FailEscape();
        else
            Win(Time::TimeF() - _startPullingTime);
        return;
    }
    // Acceleration grows before it is used. From 1 with growth 0.5, a 0.1 s frame gives 1.05; held
    // with a factor of 1.2, that adds 0.126 to the speed.
    _currentAcceleration += _initAccelerationAcceleration * deltaTime;
    if (_isOnPull)
        _currentMoveSpeed += _currentAcceleration * deltaTime * _addMultipler;
    else
        _currentMoveSpeed -= _currentAcceleration * deltaTime * _reduceMultipler;
    // This scales the stored speed, so the effect compounds: a steady 0.9 leaves 0.81 of the
    // original speed after two frames, acceleration aside.
    if (isSlowdown) _currentMoveSpeed *= slowdownSpeed;
    _currentPosition += _currentMoveSpeed * deltaTime;

    const bool cannotLose = fishingDifficultyModel && fishingDifficultyModel->IsImpossibleToLose();
    if (_currentPosition < 0) {
        if (!cannotLose) return FailEscape();
        _currentPosition = 0;
        // The speed is replaced, not mirrored, so the marker leaves the edge equally fast however
        // hard it hit.
        _currentMoveSpeed = BounceSpeed;
    } else if (_currentPosition > 1) {
        if (!cannotLose) return FailTorn();
        _currentPosition = 1;
        _currentMoveSpeed = -BounceSpeed;
    } else {
        fishingModel->SetTension(_currentPosition);
    }
}

void FishingPullController::OnSlowdown() {
    if (!fishingModel) return;
    _currentPosition = fishingModel->initPosition();
    // The old tween must stop first, or two would write slowdownSpeed at once.
    if (slowdownTween) slowdownTween->Kill();
    isSlowdown = true;
    slowdownSpeed = fishingModel->SlowdownSpeed();
    slowdownTween = Tweens::To([this] { return slowdownSpeed; }, [this](const float& value) { slowdownSpeed = value; }, 1.0f,
                               fishingModel->ReturnNormalSpeedDuration());
    // The full slowdown holds for this delay, then the tween eases the factor back to 1.
    slowdownTween->SetDelay(GetSlowdownDuration());
    slowdownTween->OnComplete([this] { StopSlowdown(); });
}

float FishingPullController::GetSlowdownDuration() const {
    // Without a zones model the first zone's duration applies too.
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

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingPullController, game::FishingPullController)
