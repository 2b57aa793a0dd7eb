#pragma once
// Use a booster in the pull: the pull is of the static kind, the fish has half its health,
// the rod takes no damage and a booster lands the fish at once. Outside the pull the panel
// asks for a catch; in it the booster button lights up over the overlay. Any booster used
// ends the step; the panel keeps its text for the next step to replace.
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "inventory/models/BoostersModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"

namespace game {

class TutorialStep_UseBooster : public TutorialStepBase {
public:
    static constexpr float fishHealthMultiplier = 0.5f;

    Inject<FishingModel> fishingModel{this};
    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};
    Inject<BoostersViewModel> boostersViewModel{this};
    Inject<BoostersModel> boostersModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void ProcessState();
};

}  // namespace game
