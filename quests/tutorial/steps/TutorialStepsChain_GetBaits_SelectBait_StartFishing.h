#pragma once
// The way to a catch with a bait: without a bait, fetch one; with baits but none selected,
// select one; then the panel asks for the catch. Each finished sub-step calls the chain again,
// which makes the next one fresh.
#include "core/injection/Inject.h"
#include "core/injection/InjectionSystem.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "quests/tutorial/steps/ITutorialStep.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"

namespace game {

class ITutorialStepsChain {
public:
    virtual ~ITutorialStepsChain() = default;
    virtual void Refresh() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class TutorialStepsChainBase : public ITutorialStepsChain, public Injectable {
public:
    Inject<TaskMessageViewModel> taskMessageViewModel{this};
    Inject<LocalizationModel> localizationModel{this};

    void Refresh() override { ProcessState(); }
    void Start() override { ProcessState(); }
    // Ends the current sub-step; it stays the machine's current one.
    void Stop() override {
        if (const auto& current = stateMachine.CurrentState()) current->Exit();
    }
    const std::shared_ptr<ITutorialStep>& CurrentSubStep() const { return stateMachine.CurrentState(); }

protected:
    virtual void ProcessState() = 0;
    void ShowTaskMessage(LocalizationKeyID key);
    void HideTaskMessage();

    TutorialStepsStateMachine stateMachine;
};

class TutorialStepsChain_GetBaits_SelectBait_StartFishing : public TutorialStepsChainBase {
public:
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<InjectionSystem> injectionSystem{this};
    Inject<InventoryToolsModel> inventoryToolsModel{this};

protected:
    void ProcessState() override;

private:
    std::shared_ptr<ITutorialStep> _retired;
};

}  // namespace game
