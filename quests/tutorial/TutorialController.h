#pragma once
// Runs the tutorial: on start it makes the eight steps, applies the current step's
// modificator and enters the step; every step change applies the new step's modificator
// before the old step ends and the new one starts. On completion the last step ends, its
// modificator is lifted and the panel greets the player for 5 s of game time.
//
// A finished tutorial starts nothing. Switched off mid-step, the step's end actions run, and a
// later start enters the saved step afresh; a tutorial completed meanwhile (the debug panel)
// still has its last modificator lifted.
#include <memory>
#include <vector>

#include "core/controllers/ControllersModel.h"
#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/injection/InjectionSystem.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class ITutorialController {
public:
    virtual ~ITutorialController() = default;
};

class TutorialController : public IController, public ITutorialController {
public:
    static constexpr double congratulationSeconds = 5;

    Inject<TutorialModel> tutorialModel{this};
    Inject<ControllersModel> controllersModel{this};
    Inject<InjectionSystem> injectionSystem{this};
    Inject<TaskMessageViewModel> taskMessageViewModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override {}
    void Start() override;
    void Disable() override;

    const std::shared_ptr<ITutorialStep>& CurrentStep() const { return stepsStateMachine.CurrentState(); }
    const std::vector<std::shared_ptr<ITutorialStep>>& Steps() const { return steps; }

private:
    void InitTutorialSteps();
    void ApplyTutorialModificator();
    void UpdaetTutorialStepStateMachine();
    std::shared_ptr<ITutorialStep> GetTutorialStep(int index) const;
    void TutorialCompleateHandler();
    void CongratulationMessageAsync();

    TutorialStepsStateMachine stepsStateMachine;
    std::vector<std::shared_ptr<ITutorialStep>> steps;
    Subscriptions _subscriptions;
    Subscriptions _whileOff;
};

}  // namespace game
