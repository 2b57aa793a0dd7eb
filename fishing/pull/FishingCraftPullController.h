#pragma once
// The slider pull. The fish slider wanders on a 0..1 scale, turning at random moments; the
// player slider rises while the pull button is held and falls while it is released. While
// the two are within the row's maxDelta the player is catching: the win time runs down (time
// mode) or the rod hits the fish (health mode). Time away from the fish spends a budget that
// is never refilled; when it is gone the line tears. In the instant-win mode the pull is won
// in its first frame.
#include "fishing/pull/FishingCraftModel.h"
#include "fishing/pull/FishingCraftPullView.h"
#include "fishing/pull/PullController.h"

namespace game {

class IFishingCraftPullController {
public:
    virtual ~IFishingCraftPullController() = default;
};

class FishingCraftPullController : public PullController<FishingCraftPullView>, public IFishingCraftPullController {
public:
    Inject<FishingCraftModel> fishingCraftModel{this};

    void UpdateState(float deltaTime) override;

    float MinigameWinTime() const { return _minigameWinTime; }
    float MinigameLoseTime() const { return _minigameLoseTime; }
    bool MoveRight() const { return moveRight; }

private:
    bool RunsIn(FishingMode mode) const override { return mode == FishingMode::New || mode == FishingMode::InstantWin; }
    ViewConfigID PullViewID() const override { return ViewConfigID::FishingCraftPull; }
    const char* LogName() const override { return "FishingCraftPullController"; }
    bool BeginFrom(const InventoryItemPtr& fish) override;
    void OnPullViewReady() override {
        if (View) View->SetLoseSlider(1);
    }
    bool IsPlayerSliderCatchFish() const;
    void HealthUpdate(float deltaTime);
    void UpdatePlayerSlider(float deltaTime);
    void UpdateFishSlider(float deltaTime);

    float _minigameWinTime = 0;
    float _minigameLoseTime = 0;
    // Not reset between pulls: the first pull of a run turns the fish upward at once.
    float fishMoveTimer = 0;
    bool moveRight = false;
    PullCrafDifficultyData _row;
};

}  // namespace game
