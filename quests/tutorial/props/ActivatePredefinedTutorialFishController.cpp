/*
 * Hands the giving-fish model a fixed fish and star count on enable, and removes both on disable.
 */
#include "quests/tutorial/props/ActivatePredefinedTutorialFishController.h"

#include "core/controllers/ControllerTable.h"
#include "core/injection/FindModel.h"

namespace game {

void ActivatePredefinedTutorialFishController::Enable() {
    // Both models are needed: with either missing, not even the stars are forced.
    if (!givingFishModel || !itemDbModel) return;
    const TutorialGameObjectsModel* objects = FindModel<TutorialGameObjectsModel>();
    // A scene without the tutorial objects gets Fish1 with 1 star, the same values those fields
    // default to.
    const FishID fish = objects ? objects->tutorialFishId : FishID::Fish1;
    const int stars = objects ? objects->tutorialFishWeight : 1;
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
