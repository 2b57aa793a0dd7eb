/*
 * Runs the slider pull frame by frame: it judges the catch, spends the win or lose time, checks
 * for a win, moves both sliders and only then checks for a loss. The slider values live in
 * FishingCraftModel, whose events carry them to the screen, while the timers and the row stay
 * here.
 */
#include "fishing/pull/FishingCraftPullController.h"

#include <algorithm>
#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/time/Random.h"

namespace game {

bool FishingCraftPullController::BeginFrom(const InventoryItemPtr& fish) {
    const PullCrafDifficultyData* row =
        fishingCraftModel && fishingDifficultyModel
            ? fishingCraftModel->GetPullDifficultyData(fishingDifficultyModel->GetDifficalty(fish))
            : nullptr;
    if (!row) return false;
    // The pull works on its own copy of the row.
    _row = *row;
    // Fast mode replaces only the win time; the lose budget stays the row's.
    _minigameWinTime = FastMode() ? fishingCraftModel->FastWinTime() : _row.winTime;
    _minigameLoseTime = _row.loseTime;
    return true;
}

bool FishingCraftPullController::IsPlayerSliderCatchFish() const {
    // The limit is inclusive. With maxDelta 0.1, sliders at 0.5 and 0.58 count as a catch.
    return std::abs(fishingCraftModel->PlayerSlider() - fishingCraftModel->FishSlider()) <= _row.maxDelta;
}

void FishingCraftPullController::UpdateState(float deltaTime) {
    if (!fishingModel || !fishingCraftModel || fishingModel->state() != FishingState::pulling) return;
    if (fishingModeModel && fishingModeModel->InstantWin()) return Win(0);

    // Catching is judged on the positions of the previous frame.
    const bool catching = IsPlayerSliderCatchFish();
    const bool healthMode = HealthMode();
    if (healthMode && catching) HealthUpdate(deltaTime);
    if (!catching) {
        _minigameLoseTime -= deltaTime;
        // The row's full budget is the divisor, so a row without one must not reach the division.
        if (View && _row.loseTime > 0) View->SetLoseSlider(_minigameLoseTime / _row.loseTime);
    }
    if (!healthMode && catching) _minigameWinTime -= deltaTime;
    const bool won = healthMode ? (fishHealthModeModel && fishHealthModeModel->FishHealth() <= 0) : _minigameWinTime <= 0;
    // The slider pull reports a pull time of 0.
    if (won) return Win(0);

    UpdatePlayerSlider(deltaTime);
    UpdateFishSlider(deltaTime);
    if (_minigameLoseTime <= 0) return FailTorn();
    fishingModel->SetTension(fishingCraftModel->PlayerSlider());
}

void FishingCraftPullController::HealthUpdate(float deltaTime) {
    if (!fishHealthModeModel) return;
    // Called only while catching, so time away from the fish does not bring the next hit closer.
    damageTimer -= deltaTime;
    if (damageTimer > 0) return;
    int damage = RodAttack();
    if (FastMode()) damage *= 10;
    HitFish(damage);
}

void FishingCraftPullController::UpdatePlayerSlider(float deltaTime) {
    const float step = _row.playerSpeed * deltaTime;
    // With playerSpeed 0.5 and a frame of 0.1 s, the slider moves 0.05 up or down and stops at the
    // ends.
    fishingCraftModel->SetPlayerSlider(std::clamp(fishingCraftModel->PlayerSlider() + (_isOnPull ? step : -step), 0.0f, 1.0f));
    if (View) View->SetPlayerSliderColor(IsPlayerSliderCatchFish() ? View->PlayerHandlerGoodColor() : View->PlayerHandlerBadColor());
}

void FishingCraftPullController::UpdateFishSlider(float deltaTime) {
    fishMoveTimer -= deltaTime;
    if (fishMoveTimer <= 0) {
        // Only the timer turns the fish; on reaching an end it waits there until the next turn.
        moveRight = !moveRight;
        fishMoveTimer = Random::Range(_row.minFishMoveTime, _row.maxFishMoveTime);
    }
    const float step = _row.fishSpeed * deltaTime;
    fishingCraftModel->SetFishSlider(std::clamp(fishingCraftModel->FishSlider() + (moveRight ? step : -step), 0.0f, 1.0f));
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingCraftPullController, game::FishingCraftPullController)
