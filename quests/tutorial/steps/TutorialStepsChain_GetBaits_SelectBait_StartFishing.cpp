/*
 * Picks the next sub-step from the bait inventory and hands it to the state machine. Each sub-step
 * carries a callback into ProcessState, so the choice is made afresh from the inventory whenever
 * one finishes. Once a bait is held and selected, no new sub-step is set and the panel asks for
 * the catch. The panel helpers belong to the base class and do nothing without a panel.
 */
#include "quests/tutorial/steps/TutorialStepsChain_GetBaits_SelectBait_StartFishing.h"

#include "quests/tutorial/steps/TutorialStep_GetBait.h"
#include "quests/tutorial/steps/TutorialStep_SetBait.h"

namespace game {

void TutorialStepsChainBase::ShowTaskMessage(LocalizationKeyID key) {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (!panel) return;
    // Without a localization model the panel is still shown, with an empty text.
    panel->SetMessage(localizationModel ? localizationModel->GetString(key) : std::string());
    panel->SetShow(true);
}

void TutorialStepsChainBase::HideTaskMessage() {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (!panel) return;
    panel->SetMessage(std::string());
    panel->SetShow(false);
}

void TutorialStepsChain_GetBaits_SelectBait_StartFishing::ProcessState() {
    InventoryBitesModel* baits = inventoryBitesModel.Get();
    if (!baits) return;
    std::shared_ptr<TutorialStepBase> next;
    if (!baits->HasBaits())
        next = std::make_shared<TutorialStep_GetBait>([this] { ProcessState(); });
    else if (!baits->SelectedBaitItem())
        next = std::make_shared<TutorialStep_SetBait>([this] { ProcessState(); });
    if (next) {
        // Comes before SetState, so the step's injected fields are resolved before the machine
        // takes it over.
        if (injectionSystem) injectionSystem->Inject(*next);
        // The finished sub-step is usually the caller, still on the stack: it lives on until
        // the next switch.
        _retired = stateMachine.CurrentState();
        stateMachine.SetState(next);
        return;
    }
    // No SetState on this path: the last sub-step, if there was one, stays the machine's current
    // one.
    if (inventoryToolsModel) inventoryToolsModel->ForceToolsRefresh();
    ShowTaskMessage(LocalizationKeyID::tutorial_catchFishOnBait);
}

}  // namespace game
