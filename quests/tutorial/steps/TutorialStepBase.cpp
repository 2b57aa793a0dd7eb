/*
 * Completes steps and gives them small helpers for the task panel and the dark overlay. Completion
 * takes one of two paths: a main step groups its saves and asks the tutorial model for the next
 * step, while a sub-step runs its own OnEnd and then calls back. The helpers return quietly when
 * their view model is absent, so steps call them without checks.
 */
#include "quests/tutorial/steps/TutorialStepBase.h"

#include <vector>

#include "core/injection/FindModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "quests/QuestModel.h"

namespace game {

void TutorialStepBase::TutorialNextStep() {
    if (!_isSubStep) {
        TutorialModel* tutorial = tutorialModel.Get();
        // Without the tutorial model nothing is saved or ended, and the step stays as it is.
        if (!tutorial) return;
        StorageModel* storage = storageModel.Get();
        // The group has to outlive SetNextStep, so that what is written while the step changes
        // falls inside it; it closes when this block is left.
        StorageModel::SaveGroup group(storage);
        if (storage) storage->SaveTogether(ActionRecords());
        tutorial->SetNextStep();
        return;
    }
    // The sub-step cleans up before the callback, so its subscriptions and highlights are gone by
    // the time the chain acts. A main step does not call OnEnd here; Exit does that.
    OnEnd();
    // A copy: the chain called back may replace this sub-step.
    if (auto callback = _onCompleatedAsSubStep) callback();
}

// The records a step's goal can follow from, found where they are.
std::vector<DataBase*> TutorialStepBase::ActionRecords() {
    // Models that are not found are skipped, so the list may be short or empty. The entries point
    // at the models' own records.
    std::vector<DataBase*> records;
    if (auto* fish = FindModel<InventoryModel>()) records.push_back(&fish->GetData());
    if (auto* baits = FindModel<InventoryBitesModel>()) records.push_back(&baits->GetData());
    if (auto* boosters = FindModel<BoostersModel>()) records.push_back(&boosters->GetData());
    if (auto* rods = FindModel<FishingRodsModel>()) records.push_back(&rods->GetData());
    if (auto* quests = FindModel<QuestModel>()) records.push_back(&quests->GetData());
    if (auto* rewards = FindModel<RewardsModel>()) records.push_back(&rewards->GetData());
    return records;
}

void TutorialStepBase::ShowTaskMessage(LocalizationKeyID key) {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (!panel) return;
    // Without the localization model the panel still opens, with empty text.
    panel->SetMessage(localizationModel ? localizationModel->GetString(key) : std::string());
    panel->SetShow(true);
}

void TutorialStepBase::HideTaskMessage() {
    TaskMessageViewModel* panel = taskMessageViewModel.Get();
    if (!panel) return;
    panel->SetMessage(std::string());
    panel->SetShow(false);
}

void TutorialStepBase::OverlayOn(TutorialDarkViewModel* dark) {
    if (!dark) return;
    // The plain view is set before showing, so the overlay does not come up with a picture chosen
    // earlier through SetStep.
    dark->SetNonInteractableView();
    dark->SetShow(true);
}

void TutorialStepBase::OverlayOff(TutorialDarkViewModel* dark) {
    if (dark) dark->SetShow(false);
}

}  // namespace game
