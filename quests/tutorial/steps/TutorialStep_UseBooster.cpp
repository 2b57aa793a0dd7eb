/*
 * Rigs the fishing difficulty for one lesson, waits for a booster to be used, and takes the
 * rigging back when the step ends. OnStart and each fishing state change lead to ProcessState,
 * which picks the panel's text and, during the pull, the highlights. What OnStart and ProcessState
 * switch on lives in shared models that outlast the step, so each new setting here needs its
 * counterpart in OnEnd.
 */
#include "quests/tutorial/steps/TutorialStep_UseBooster.h"

namespace game {

void TutorialStep_UseBooster::OnStart() {
    if (FishingDifficultyModel* difficulty = fishingDifficultyModel.Get()) {
        difficulty->SetBlockFishingRodDamage(true);
        difficulty->SetPredefinedDifficulty(PullDifficulty::Static);
        difficulty->SetBoosterInstantKill(true);
        difficulty->SetFishHealthMultiplier(fishHealthMultiplier);
    }
    if (BoostersModel* boosters = boostersModel.Get())
        _subscriptions.Add(boosters->OnUseBooster, [this](BoosterID) { TutorialNextStep(); });
    if (FishingModel* fishing = fishingModel.Get()) _subscriptions.Add(fishing->OnStateChange, [this] { ProcessState(); });
    // Reads the present state once, so a step started in mid-pull shows its hints without waiting
    // for the next change.
    ProcessState();
}

void TutorialStep_UseBooster::ProcessState() {
    if (fishingModel && fishingModel->state() == FishingState::pulling) {
        OverlayOn(tutorialDarkViewModel.Get());
        if (boostersViewModel) boostersViewModel->SetTutorialHilight(true);
        if (TaskMessageViewModel* panel = taskMessageViewModel.Get()) {
            // Hidden first and shown again by ShowTaskMessage below, so that this showing happens
            // with the ignore flag already on. The flag stays on until OnEnd.
            panel->SetShow(false);
            panel->SetIgnoreShowBlock(true);
        }
        ShowTaskMessage(LocalizationKeyID::tutorial_useBooster);
        return;
    }
    ShowTaskMessage(LocalizationKeyID::tutorial_catchFish);
}

void TutorialStep_UseBooster::OnEnd() {
    if (FishingDifficultyModel* difficulty = fishingDifficultyModel.Get()) {
        difficulty->SetBlockFishingRodDamage(false);
        difficulty->RemovePredefinedDifficulty();
        difficulty->SetBoosterInstantKill(false);
        difficulty->RemoveFishHealthMulitplire();
    }
    if (taskMessageViewModel) taskMessageViewModel->SetIgnoreShowBlock(false);
    OverlayOff(tutorialDarkViewModel.Get());
    if (boostersViewModel) boostersViewModel->SetTutorialHilight(false);
    _subscriptions.Clear();
}

}  // namespace game
