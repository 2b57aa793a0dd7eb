#pragma once
// The rod's three fishing components, wired to the models each time the rod is equipped:
// the cast controller injects this component, then hands it the fishing model.
//
// Scene data (on the rod's first-person object):
//     { "type": "FishingMinigameItems", "fishingFloat": { "ref": "/FP_Rod/Float" },
//       "fishingLine": { "ref": "/FP_Rod/Line" }, "rodAnimator": { "ref": "/FP_Rod/tool_fishing_rod_mesh" } }
#include "core/Game.h"
#include "core/injection/InjectionSystem.h"

namespace game {

class FishingModel;
class FishingFloat;
class FishingLine;
class FishingRodAnimations;

class FishingMinigameItems : public Behaviour, public Injectable {
public:
    Inject<InjectionSystem> injectionSystem{this};

    // Injects the float, the line and the rod animations (in that order), then hands each
    // the model in the same order. The model itself is not used here: they get it injected.
    void SetFishingModel(FishingModel* model);

    FishingFloat* Float() const { return fishingFloat.Get(); }
    FishingLine* Line() const { return fishingLine.Get(); }
    FishingRodAnimations* RodAnimator() const { return rodAnimator.Get(); }

    FIELDS(FishingMinigameItems, fishingFloat, fishingLine, rodAnimator)

private:
    Handle<FishingFloat> fishingFloat;
    Handle<FishingLine> fishingLine;
    Handle<FishingRodAnimations> rodAnimator;
};

}  // namespace game
