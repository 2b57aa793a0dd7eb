/*
 * Waits for the bait inventory to change and completes once it holds a bait. The seagull flag and
 * the message are raised in OnStart and taken down in OnEnd, which runs both on completion and
 * when the step is exited from outside.
 */
#include "quests/tutorial/steps/TutorialStep_GetBait.h"

#include "core/injection/FindModel.h"

namespace game {

TutorialGameObjectsModel* TutorialStep_GetBait::Objects() const { return FindModel(_objects); }

void TutorialStep_GetBait::OnStart() {
    if (InventoryBitesModel* baits = inventoryBitesModel.Get())
        _subscriptions.Add(baits->ItemsContainer().OnChanged, [this] { CheckConditions(); });
    if (tutorialModel) tutorialModel->SetShowTutorialSeagul(true);
    // Turning the player is optional: if the world objects, the mover or the bait is absent, the
    // message still appears. The bait's position is read once, at the start.
    if (TutorialGameObjectsModel* objects = Objects(); objects && autoMoveModel)
        if (GameObject* bait = objects->TutorailBait()) autoMoveModel->RotateTo(bait->GetTransform().Position());
    ShowTaskMessage(LocalizationKeyID::tutorial_getBait);
}

void TutorialStep_GetBait::CheckConditions() {
    // The container also reports changes that leave it empty, hence the check.
    if (inventoryBitesModel && inventoryBitesModel->HasBaits()) TutorialNextStep();
}

void TutorialStep_GetBait::OnEnd() {
    _subscriptions.Clear();
    if (tutorialModel) tutorialModel->SetShowTutorialSeagul(false);
    HideTaskMessage();
}

}  // namespace game
