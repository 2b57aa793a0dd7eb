#include "inventory/cinematics/CinematicStartupController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void CinematicStartupController::Enable() {
    TutorialModel* tutorial = tutorialModel.Get();
    if (tutorial && (tutorial->IsComplete() || tutorial->Step() > 0)) return;
    CinematicModel* cinematic = cinematicModel.Get();
    if (!cinematic) return;
    cinematic->Init();
    // Only a game that will play the intro waits for it: with nothing to start the intro,
    // forbidding the rod would forbid it for good.
    if (!cinematic->IsIntroPlayed() && cinematic->IntroPlaysOnNewGame() && inventoryToolsModel)
        inventoryToolsModel->SetCanEquipFishingRod(false);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::CinematicStartupController, game::CinematicStartupController)
