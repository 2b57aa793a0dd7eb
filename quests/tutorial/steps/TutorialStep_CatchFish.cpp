/*
 * Guides the first catch by reacting to events: the fishing state and the intro's end choose the
 * panel's message, a bite switches it to the pull message, and a given fish is checked against the
 * goal and shown on the bar. OnStart subscribes first, then may start the intro, and finally calls
 * ProcessState itself for the state already reached. The step also changes settings on the shared
 * fishing, difficulty and panel models, and OnEnd has to put them back.
 */
#include "quests/tutorial/steps/TutorialStep_CatchFish.h"

#include <algorithm>

#include "core/injection/FindModel.h"

namespace game {

IntroCinematic* TutorialStep_CatchFish::Intro() const { return FindModel(_intro); }

int TutorialStep_CatchFish::FishCells() const {
    if (!inventoryModel) return 0;
    int count = 0;
    for (const auto& cell : inventoryModel->ItemsContainer().Cells())
        if (cell->Item()) ++count;
    return count;
}

void TutorialStep_CatchFish::OnStart() {
    if (GivingFishModel* giving = givingFishModel.Get()) {
        _subscriptions.Add(giving->OnGiveFish, [this] { CheckConditions(); });
        _subscriptions.Add(giving->OnGiveFish, [this] { SetFillAmount(); });
    }
    if (FishingModel* fishing = fishingModel.Get()) {
        _subscriptions.Add(fishing->OnStateChange, [this] { ProcessState(); });
        _subscriptions.Add(fishing->OnBiting, [this](bool bite) { BitingHandler(bite); });
    }
    IntroCinematic* intro = Intro();
    // Subscribed before the intro can start, so its end is not missed. While the intro is active
    // ProcessState shows no message, and this event is what brings the first one.
    if (intro) _subscriptions.Add(intro->OnEnd, [this] { ProcessState(); });
    // A game shipped without the intro (the flag off) never plays it.
    if (intro && cinematicModel && !cinematicModel->IsIntroPlayed() && cinematicModel->IntroPlaysOnNewGame())
        intro->StartCinematic();
    if (TaskMessageViewModel* panel = taskMessageViewModel.Get()) panel->SetShowFill(true);
    SetFillAmount();
    ProcessState();
    if (FishingDifficultyModel* difficulty = fishingDifficultyModel.Get()) difficulty->SetImpossibleToLose(true);
}

void TutorialStep_CatchFish::ProcessState() {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    // Reset on each pass, so that after a state change the override remains only in the biting
    // case, which sets it again.
    if (panel) panel->SetIgnoreShowBlock(false);
    if (IntroCinematic* intro = Intro(); intro && intro->IsActive()) return;
    if (!fishingModel) return;
    switch (fishingModel->state()) {
        case FishingState::none: ShowTaskMessage(LocalizationKeyID::tutorial_catchFirstFish); break;
        case FishingState::biting:
            if (panel) panel->SetIgnoreShowBlock(true);
            ShowTaskMessage(LocalizationKeyID::tutorial_waitForFish);
            break;
        // Other states keep whatever message is already on the panel.
        default: break;
    }
}

void TutorialStep_CatchFish::BitingHandler(bool bite) {
    // Only the start of a bite matters; when the event reports false, the message and the endless
    // bite stay as they are.
    if (!bite) return;
    // Stays on until OnEnd switches it off.
    if (fishingModel) fishingModel->SetEndlessBite(true);
    if (TaskMessageViewModel* panel = taskMessageViewModel.Get()) {
        panel->SetOneShotAnimationTime(k_fastAnimationTime);
        panel->SetIgnoreShowBlock(true);
    }
    ShowTaskMessage(LocalizationKeyID::tutorial_pullFish);
}

// The cast keeps the division in floating point. With one fish needed, no cells give 0.0 and one
// gives 1.0; three would give 3.0 and are clamped to 1.0.
void TutorialStep_CatchFish::SetFillAmount() {
    if (TaskMessageViewModel* panel = taskMessageViewModel.Get())
        panel->SetFillAmount(std::clamp(static_cast<float>(FishCells()) / fishesNeeded, 0.0f, 1.0f));
}

void TutorialStep_CatchFish::CheckConditions() {
    // Tests what the inventory holds, not the event itself, so a given fish counts once it fills a
    // cell.
    if (FishCells() >= 1) TutorialNextStep();
}

void TutorialStep_CatchFish::OnEnd() {
    // Unsubscribing comes first, so that events raised by the resets below cannot bring back a
    // message or the endless bite.
    _subscriptions.Clear();
    OverlayOff(tutorialDarkViewModel.Get());
    if (TaskMessageViewModel* panel = taskMessageViewModel.Get()) panel->SetShowFill(false);
    HideTaskMessage();
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (panel) panel->SetIgnoreShowBlock(false);
    if (fishingModel) fishingModel->SetEndlessBite(false);
    if (panel) panel->ClearOneShotAnimationTime();
    if (FishingDifficultyModel* difficulty = fishingDifficultyModel.Get()) difficulty->SetImpossibleToLose(false);
}

}  // namespace game
