#include "quests/tutorial/props/ActivatePredefinedTutorialFishController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void ActivatePredefinedTutorialFishController::Enable() {
    if (!givingFishModel || !itemDbModel) return;
    const FishID fish = tutorialGameObjectsModel ? tutorialGameObjectsModel->tutorialFishId : FishID::Fish1;
    const int stars = tutorialGameObjectsModel ? tutorialGameObjectsModel->tutorialFishWeight : 1;
    givingFishModel->SetPredefinedFish(itemDbModel->GetFishData(fish));
    givingFishModel->SetPredefinedStars(stars);
}

void ActivatePredefinedTutorialFishController::Disable() {
    if (!givingFishModel) return;
    givingFishModel->RemovePredefinedFish();
    givingFishModel->RemovePredefinedStars();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivatePredefinedTutorialFishController, game::ActivatePredefinedTutorialFishController)
