/*
 * Counts frames in Update and, on the frame numbered _frames, builds an inventory item for the
 * chosen fish, hands it to GivingFishModel and then ends the attempt through FishingModel.
 */
#include "debug/FishCardPreview.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void FishCardPreview::Update() {
    // Equality lets the rest run on a single frame: with _frames at 30 that is the 30th update,
    // and a missing model is not tried again.
    if (++_seen != _frames) return;
    ModelsSystem* models = ModelsSystem::Instance();
    auto* giving = models ? models->Get<GivingFishModel>() : nullptr;
    auto* fishing = models ? models->Get<FishingModel>() : nullptr;
    const ItemDbModel* items = ItemDbModel::Find();
    const auto fish = items ? items->GetFishData(_fish) : nullptr;
    if (!giving || !fishing || !fish) {
        Log::Error("FishCardPreview: no fishing models or no fish to preview");
        return;
    }
    auto item = std::make_shared<InventoryItem>(fish);
    FishSavableData(item).SetWeight(_weight);
    giving->SetFishToGive(item, fish);
    if (_success)
        fishing->FisingSuccessful(0);
    else
        fishing->FailEscape();
}

}  // namespace game

REGISTER_COMPONENT(game::FishCardPreview)
