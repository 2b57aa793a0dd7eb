/*
 * Gives the difficulty model two separate settings on enable, the forced difficulty and the
 * impossible-to-win flag, and takes both back on disable.
 */
#pragma once
// While switched on every pull is of the Imposiable difficulty and cannot be won.
#include "core/controllers/IController.h"
#include "fishing/difficulty/FishingDifficultyModel.h"

namespace game {

class IActivatePredefinedTutorialFishDifficultyController {
public:
    virtual ~IActivatePredefinedTutorialFishDifficultyController() = default;
};

class ActivatePredefinedTutorialFishDifficultyController : public IController, public IActivatePredefinedTutorialFishDifficultyController {
public:
    void Enable() override {
        if (!fishingDifficultyModel) return;
        fishingDifficultyModel->SetPredefinedDifficulty(tutorialDifficulty);
        fishingDifficultyModel->SetImpossibleToWin(true);
    }
    void Start() override {}
    void Disable() override {
        if (!fishingDifficultyModel) return;
        fishingDifficultyModel->RemovePredefinedDifficulty();
        // The two settings are lifted by separate calls, so a setting added to Enable needs its
        // own counterpart here.
        fishingDifficultyModel->SetImpossibleToWin(false);
    }

    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    // Read only in Enable, so a new value takes effect the next time the controller is enabled.
    PullDifficulty tutorialDifficulty = PullDifficulty::Imposiable;
};

}  // namespace game
