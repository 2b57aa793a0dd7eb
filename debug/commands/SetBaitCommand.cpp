#include "debug/commands/SetBaitCommand.h"

#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {

void SetBaitCommand::Do() {
    ModelsSystem* models = ModelsSystem::Instance();
    auto* baits = models ? models->Get<InventoryBitesModel>() : nullptr;
    if (!baits) {
        Log::Error("SetBaitCommand: no bait inventory");
        return;
    }
    // The baits and the selected cell are saved together, as every grant is.
    StorageModel::SaveGroup action(models->Get<StorageModel>());
    baits->ItemsContainer().ClearCells();
    baits->TryAddBite(_bait);
    baits->SetSelectedCellID(0);
}

}  // namespace game

REGISTER_COMPONENT(game::SetBaitCommand, OPERATION(game::SetBaitCommand, Do))
