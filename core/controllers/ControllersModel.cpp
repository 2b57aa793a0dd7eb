/*
 * Turns requests into events that ControllersSystem subscribes to; without a subscriber they
 * change no controllers.
 */
#include "core/controllers/ControllersModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ControllersModel::ApplyState(ControllersStateID id) {
    // Stored before the event, so listeners read the new state. Applying the same state again
    // raises the event again.
    _controllersStateID = id;
    OnApplyState.Invoke(id);
}

void ControllersModel::ApplyModificator(std::shared_ptr<ModificatorBase> modificator) {
    OnApplyModificator.Invoke(std::move(modificator));
}

void ControllersModel::RemoveTutorialModificator() {
    auto empty = std::make_shared<TutorialModificator>();
    empty->name = "No tutorial";
    ApplyModificator(std::move(empty));
}

REGISTER_COMPONENT(ControllersModel)

}  // namespace game
