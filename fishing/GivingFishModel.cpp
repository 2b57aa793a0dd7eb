/*
 * Raises the hand-over event inside one storage save group.
 */
#include "fishing/GivingFishModel.h"

#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void GivingFishModel::GiveFish() {
    ModelsSystem* models = ModelsSystem::Instance();
    StorageModel::SaveGroup handOver(models ? models->Get<StorageModel>() : nullptr);
    OnGiveFish.Invoke();
    // Cleared only after the event, because the listener reads it to avoid adding the fish twice.
    _fishGivenInAdvance = false;
}

}  // namespace game

REGISTER_COMPONENT(game::GivingFishModel)
