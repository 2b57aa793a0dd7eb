/*
 * Clears the screen for the bait panel, then waits for a selected bait. A change of the selected
 * cell and a change of the contents lead to the same check, since a bait may arrive in a cell that
 * is already selected. OnEnd removes the highlight, overlay and message but leaves the panel
 * expanded and the other windows closed.
 */
#include "quests/tutorial/steps/TutorialStep_SetBait.h"

namespace game {

void TutorialStep_SetBait::OnStart() {
    if (InventoryBitesModel* baits = inventoryBitesModel.Get()) {
        _subscriptions.Add(baits->OnSelectedCellChanged, [this] { CheckConditions(); });
        _subscriptions.Add(baits->ItemsContainer().OnChanged, [this] { CheckConditions(); });
    }
    OverlayOn(tutorialDarkViewModel.Get());
    if (InventoryBitesViewModel* panel = inventoryBitesViewModel.Get()) {
        panel->SetTutorialHilight(true);
        panel->SetCollapsed(false);
    }
    if (fishJournalViewModel) fishJournalViewModel->SetShow(false);
    if (questsViewModel) questsViewModel->SetShow(false);
    if (settingsViewModel) settingsViewModel->SetShow(false);
    if (storeViewModel) storeViewModel->SetShow(false);
    ShowTaskMessage(LocalizationKeyID::tutorial_selectBait);
}

void TutorialStep_SetBait::CheckConditions() {
    // Asks for the item, not the cell, so selecting an empty cell does not complete the step.
    if (inventoryBitesModel && inventoryBitesModel->SelectedBaitItem()) TutorialNextStep();
}

void TutorialStep_SetBait::OnEnd() {
    _subscriptions.Clear();
    OverlayOff(tutorialDarkViewModel.Get());
    if (inventoryBitesViewModel) inventoryBitesViewModel->SetTutorialHilight(false);
    HideTaskMessage();
}

}  // namespace game
