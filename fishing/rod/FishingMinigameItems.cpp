/*
 * Hands the fishing model on to the float, the line and the rod animations of one rod, passing
 * over those that are unset.
 */
#include "fishing/rod/FishingMinigameItems.h"

#include "fishing/rod/FishingFloat.h"
#include "fishing/rod/FishingLine.h"
#include "fishing/rod/FishingRodAnimations.h"

namespace game {

void FishingMinigameItems::SetFishingModel(FishingModel* model) {
    if (InjectionSystem* injection = injectionSystem.Get()) {
        if (FishingFloat* floatItem = fishingFloat.Get()) injection->Inject(*floatItem);
        if (FishingLine* line = fishingLine.Get()) injection->Inject(*line);
        if (FishingRodAnimations* rod = rodAnimator.Get()) injection->Inject(*rod);
    }
    // A second pass, because each part subscribes through its own injected model and not through
    // this argument, so injection has to come first.
    if (FishingFloat* floatItem = fishingFloat.Get()) floatItem->SetFishingModel(model);
    if (FishingLine* line = fishingLine.Get()) line->SetFishingModel(model);
    if (FishingRodAnimations* rod = rodAnimator.Get()) rod->SetFishingModel(model);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingMinigameItems)
