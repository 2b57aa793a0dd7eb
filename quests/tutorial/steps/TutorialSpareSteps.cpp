/*
 * Each step here follows the same pattern: OnStart finds its models and subscribes to an event,
 * the handler calls TutorialNextStep once the goal holds, and OnEnd clears the shared subscription
 * list so that a finished step hears nothing more. A model that is absent when the step starts
 * leaves out the part that depends on it. The fish step also drives the task panel's progress bar,
 * and the bait step a link on a world object.
 */
#include "quests/tutorial/steps/TutorialSpareSteps.h"

#include <algorithm>

#include "core/injection/FindModel.h"

namespace game {

// Counts filled cells, whatever amount each holds. A null inventory gives 0, so callers can pass
// an unchecked Get().
int FishCellsHoldingAnItem(const InventoryModel* inventory) {
    if (!inventory) return 0;
    int count = 0;
    for (const auto& cell : inventory->ItemsContainer().Cells())
        if (cell->Item()) ++count;
    return count;
}

void TutorialStep_3_OpenFishJournal::OnStart() {
    if (FishJournalViewModel* journal = fishJournalViewModel.Get())
        _subscriptions.Add(journal->OnSetShowChanged, [this] {
            // The event brings no value, so the window's state is read here; the journal closing
            // does not advance the step.
            if (fishJournalViewModel && fishJournalViewModel->Show()) TutorialNextStep();
        });
}

void TutorialStep_4_Catch4Fishes::OnStart() {
    if (GivingFishModel* giving = givingFishModel.Get()) {
        _subscriptions.Add(giving->OnGiveFish, [this] {
            // Means at least four: with three cells filled 3 > 3 fails, with four 4 > 3 passes.
            if (FishCellsHoldingAnItem(inventoryModel.Get()) > fishesNeeded - 1) TutorialNextStep();
        });
        _subscriptions.Add(giving->OnGiveFish, [this] { SetFillAmount(); });
    }
    if (taskMessageViewModel) taskMessageViewModel->SetShowFill(true);
    SetFillAmount();
}

// Each filled cell is worth a quarter of the bar: two cells give 0.5, four give 1.0, and six would
// give 1.5 but are clamped to 1.0. Fish held before the step began count too.
void TutorialStep_4_Catch4Fishes::SetFillAmount() {
    if (taskMessageViewModel)
        taskMessageViewModel->SetFillAmount(std::clamp(FishCellsHoldingAnItem(inventoryModel.Get()) * 0.25f, 0.0f, 1.0f));
}

void TutorialStep_4_Catch4Fishes::OnEnd() {
    _subscriptions.Clear();
    if (taskMessageViewModel) taskMessageViewModel->SetShowFill(false);
}

void TutorialStep_6_UnlockZone::OnStart() {
    if (ZonesModel* zones = zonesModel.Get())
        _subscriptions.Add(zones->OnZoneUnlocked, [this](const ZoneData&) {
            if (zonesModel && zonesModel->AnyZoneUnlocked()) TutorialNextStep();
        });
}

TutorialGameObjectsModel* TutorialStep_7_MineBait::Objects() const { return FindModel(_objects); }

void TutorialStep_7_MineBait::OnStart() {
    if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->BiteHipToken(), true);
    // Whatever loot the event reports ends the step; its bait, position and number are ignored.
    if (MinableObjectsModel* mineables = minableObjectsModel.Get())
        _subscriptions.Add(mineables->OnGivePlayerLoot, [this](BaitID, Vector3, float) { TutorialNextStep(); });
}

void TutorialStep_7_MineBait::OnEnd() {
    if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->BiteHipToken(), false);
    _subscriptions.Clear();
}

}  // namespace game
