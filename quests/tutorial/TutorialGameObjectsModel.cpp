/*
 * Checks the loaded star count: a value below 1 fails the read, reported under the field's own
 * name.
 */
#include "quests/tutorial/TutorialGameObjectsModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TutorialGameObjectsModel::ValidateFields(ReadContext& context) const {
    if (tutorialFishWeight < 1)
        context.At("tutorialFishWeight", [&] { context.Fail("the tutorial fish has at least 1 star"); });
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialGameObjectsModel)
