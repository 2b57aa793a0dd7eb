/*
 * Keeps the cast button's view in step with its view model and its highlight in step with the
 * tutorial. Enable subscribes to both, then applies both states once directly, so they hold before
 * the first event arrives.
 */
#include "fishing/cast/ActivateFishingVisualsController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void ActivateFishingVisualsController::Enable() {
    _subscriptions.Clear();
    if (inventoryToolsModel) inventoryToolsModel->SetCanEquipFishingRod(true);
    if (ViewModel) _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    if (tutorialModel) _subscriptions.Add(tutorialModel->OnComplete, [this] { UpdateInitButtonHilight(); });
    UpdateViewVisible();
    UpdateInitButtonHilight();
}

void ActivateFishingVisualsController::Disable() {
    if (inventoryToolsModel) inventoryToolsModel->SetCanEquipFishingRod(false);
    // Dropped before Hide, so a show change raised from here on cannot bring the view back.
    _subscriptions.Clear();
    Hide();
}

void ActivateFishingVisualsController::UpdateInitButtonHilight() {
    // Without a tutorial in the scene there is nothing to finish: no highlight.
    if (ViewModel) ViewModel->SetHilight(tutorialModel && !tutorialModel->IsComplete());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivateFishingVisualsController, game::ActivateFishingVisualsController)
