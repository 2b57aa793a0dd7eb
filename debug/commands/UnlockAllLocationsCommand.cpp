/*
 * Do walks the ZoneID values and has ZonesModel unlock each, or logs an error when that model is
 * missing.
 */
#include "debug/commands/UnlockAllLocationsCommand.h"

#include "core/helpers/Enum.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

void UnlockAllLocationsCommand::Do() {
    ModelsSystem* models = ModelsSystem::Instance();
    auto* zones = models ? models->Get<ZonesModel>() : nullptr;
    if (!zones) {
        Log::Error("UnlockAllLocationsCommand: no zones model");
        return;
    }
    // The group is a local object, so it lives through the whole loop and ends when Do returns.
    StorageModel::SaveGroup action(models->Get<StorageModel>());
    for (ZoneID zone : EnumsHelper::GetValues<ZoneID>()) zones->UnlockZone(zone);
}

}  // namespace game

REGISTER_COMPONENT(game::UnlockAllLocationsCommand, OPERATION(game::UnlockAllLocationsCommand, Do))
