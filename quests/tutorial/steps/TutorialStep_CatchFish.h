#pragma once
// The first catch. The intro plays first when it has not been played (and the game plays it); then the panel asks
// for a cast, for patience while the float waits, and, at the bite, for the pull, whose bite
// window stays open until the player taps and which cannot be lost. The first fish given
// ends the step.
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/cinematics/CinematicModel.h"
#include "inventory/cinematics/IntroCinematic.h"
#include "inventory/models/InventoryModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"

namespace game {

class TutorialStep_CatchFish : public TutorialStepBase {
public:
    static constexpr int fishesNeeded = 1;
    static constexpr float k_fastAnimationTime = 0.1f;

    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};
    Inject<CinematicModel> cinematicModel{this};

    // The intro lives in the world, found there.
    IntroCinematic* Intro() const;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void ProcessState();
    void BitingHandler(bool bite);
    void SetFillAmount();
    void CheckConditions();
    int FishCells() const;

    mutable Handle<IntroCinematic> _intro;
};

}  // namespace game
