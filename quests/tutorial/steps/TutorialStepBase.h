#pragma once
// What every tutorial step shares: its start and end actions, advancing the tutorial when the
// goal is met (a sub-step of a chain calls its chain back instead) and the task panel's text.
// A step keeps no progress of its own: entered again, it starts from scratch.
#include <functional>
#include <vector>

#include "core/injection/Inject.h"
#include "core/injection/InjectionSystem.h"
#include "core/storage/StorageModel.h"
#include "quests/tutorial/steps/ITutorialStep.h"
#include "services/localization/LocalizationKeyID.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "services/tutorial/TutorialDarkViewModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class TutorialStepBase : public ITutorialStep, public Injectable {
public:
    Inject<TutorialModel> tutorialModel{this};
    Inject<TaskMessageViewModel> taskMessageViewModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<InjectionSystem> injectionSystem{this};
    Inject<StorageModel> storageModel{this};

    TutorialStepBase() = default;
    // A sub-step: completing it calls back instead of moving the tutorial on.
    explicit TutorialStepBase(std::function<void()> onCompleatedAsSubStep)
        : _isSubStep(true), _onCompleatedAsSubStep(std::move(onCompleatedAsSubStep)) {}

    void Enter() override { OnStart(); }
    void Exit() override { OnEnd(); }

    bool IsSubStep() const { return _isSubStep; }

protected:
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;

    // A main step moves the tutorial on; a sub-step ends itself and calls its chain back.
    // The step change is saved together with what the player's action changed (the catch,
    // the reward, the bait, the sale, the upgrade) and with what the next step's start and the
    // quests' count of the change write, so a kill can never leave the tutorial ahead of them.
    void TutorialNextStep();
    void ShowTaskMessage(LocalizationKeyID key);
    void HideTaskMessage();
    static std::vector<DataBase*> ActionRecords();

    // The dark overlay without a picture, asked for; and let go.
    static void OverlayOn(TutorialDarkViewModel* dark);
    static void OverlayOff(TutorialDarkViewModel* dark);

    Subscriptions _subscriptions;

private:
    bool _isSubStep = false;
    std::function<void()> _onCompleatedAsSubStep;
};

}  // namespace game
