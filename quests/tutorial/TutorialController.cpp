/*
 * Runs the tutorial as a sequence of step objects, with the model's step index choosing the
 * current one. Start builds the steps and subscribes before it applies the present step, and a
 * step change then applies the modificator and moves the state machine. Completion exits the
 * current step, reapplies the modificator and shows a greeting that a coroutine hides. Disable
 * drops these subscriptions and, for an unfinished active tutorial, leaves one watching for
 * completion.
 */
#include "quests/tutorial/TutorialController.h"

#include <stdexcept>
#include <string>

#include "core/controllers/ControllerTable.h"
#include "quests/tutorial/steps/TutorialStep_CatchFish.h"
#include "quests/tutorial/steps/TutorialStep_CatchFishWithBait.h"
#include "quests/tutorial/steps/TutorialStep_GetBait.h"
#include "quests/tutorial/steps/TutorialStep_GetReward.h"
#include "quests/tutorial/steps/TutorialStep_SellAllFish.h"
#include "quests/tutorial/steps/TutorialStep_SetBait.h"
#include "quests/tutorial/steps/TutorialStep_UpgradeFishingRod.h"
#include "quests/tutorial/steps/TutorialStep_UseBooster.h"

namespace game {

namespace {

// The arguments are taken by value because the coroutine outlives its caller; a reference could
// dangle across the wait. The panel may be gone by then, so its handle is checked.
Routine HideGreetingLater(Handle<TaskMessageViewModel> panel, double seconds) {
    co_await Wait::Seconds(seconds);
    if (TaskMessageViewModel* shown = panel.Get()) shown->SetShow(false);
}

}  // namespace

void TutorialController::Start() {
    // The controller is on again, so TutorialCompleateHandler takes over from the watcher set by
    // Disable.
    _whileOff.Clear();
    TutorialModel* tutorial = tutorialModel.Get();
    if (!tutorial || tutorial->IsComplete()) return;
    if (!tutorial->IsActive()) tutorial->ActivateTutorial();
    // Must precede the first state update: with no steps built, GetTutorialStep(0) would throw.
    InitTutorialSteps();
    _subscriptions.Clear();
    _subscriptions.Add(tutorial->OnStepChanged, [this] { ApplyTutorialModificator(); });
    _subscriptions.Add(tutorial->OnStepChanged, [this] { UpdaetTutorialStepStateMachine(); });
    _subscriptions.Add(tutorial->OnComplete, [this] { TutorialCompleateHandler(); });
    ApplyTutorialModificator();
    UpdaetTutorialStepStateMachine();
}

void TutorialController::InitTutorialSteps() {
    // The position in this list is the model's step index: 0 is CatchFish and 7 is
    // UpgradeFishingRod, so reordering changes what an index means.
    steps = {std::make_shared<TutorialStep_CatchFish>(),      std::make_shared<TutorialStep_GetReward>(),
             std::make_shared<TutorialStep_GetBait>(),        std::make_shared<TutorialStep_SetBait>(),
             std::make_shared<TutorialStep_CatchFishWithBait>(), std::make_shared<TutorialStep_UseBooster>(),
             std::make_shared<TutorialStep_SellAllFish>(),    std::make_shared<TutorialStep_UpgradeFishingRod>()};
    // The cast throws std::bad_cast for a step that is not Injectable.
    if (InjectionSystem* injection = injectionSystem.Get())
        for (const auto& step : steps) injection->Inject(dynamic_cast<Injectable&>(*step));
}

void TutorialController::ApplyTutorialModificator() {
    if (tutorialModel && controllersModel) controllersModel->ApplyModificator(tutorialModel->Modificator());
}

void TutorialController::UpdaetTutorialStepStateMachine() {
    if (!tutorialModel || tutorialModel->IsComplete()) return;
    stepsStateMachine.SetState(GetTutorialStep(tutorialModel->Step()));
}

std::shared_ptr<ITutorialStep> TutorialController::GetTutorialStep(int index) const {
    // With eight steps, 0 to 7 pass, while 8 or -1 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= steps.size())
        throw std::out_of_range("the tutorial has no step " + std::to_string(index));
    return steps[static_cast<std::size_t>(index)];
}

void TutorialController::TutorialCompleateHandler() {
    if (const auto& current = stepsStateMachine.CurrentState()) current->Exit();
    ApplyTutorialModificator();
    CongratulationMessageAsync();
}

void TutorialController::CongratulationMessageAsync() {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (!panel) return;
    if (localizationModel) panel->SetMessage(localizationModel->GetString(LocalizationKeyID::tutorial_tutorialCompletedGreetings));
    panel->SetShow(true);
    // Not cancelled when the controller is switched off: the greeting still goes.
    if (coroutineModel) coroutineModel->InitCoroutine(HideGreetingLater(Handle<TaskMessageViewModel>(panel), congratulationSeconds));
}

void TutorialController::Disable() {
    // Cleared before Exit, so a step change raised while leaving cannot start another step.
    _subscriptions.Clear();
    if (const auto& current = stepsStateMachine.CurrentState()) current->Exit();
    // The step's modificator stays in force while the controller is off; a tutorial completed
    // meanwhile must not leave it so.
    _whileOff.Clear();
    if (TutorialModel* tutorial = tutorialModel.Get(); tutorial && tutorial->IsActive() && !tutorial->IsComplete())
        _whileOff.Add(tutorial->OnComplete, [this] {
            if (controllersModel) controllersModel->RemoveTutorialModificator();
        });
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::TutorialController, game::TutorialController)
