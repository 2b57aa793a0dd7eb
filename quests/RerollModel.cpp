/*
 * Sells a quest reroll for pearls, looking the pearls model up afresh on each call instead of
 * keeping a pointer to it.
 */
#include "quests/RerollModel.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/currency/PearlsModel.h"

namespace game {

PearlsModel* RerollModel::Pearls() const {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<PearlsModel>() : nullptr;
}

bool RerollModel::CanPurchaseReroll() const {
    const PearlsModel* pearls = Pearls();
    return !_blockReroll && pearls && pearls->Pearls() >= rerollPearlsPrice;
}

void RerollModel::PurchaseReroll() {
    // Passing this check also means the pearls model was found, which is why the next line uses
    // Pearls() without a null test.
    if (!CanPurchaseReroll()) return;
    Pearls()->RemvoePearls(rerollPearlsPrice, RemovePearlsType::TaskReroll);
}

void RerollModel::ValidateFields(ReadContext& context) const {
    if (rerollPearlsPrice < 1)
        context.At("rerollPearlsPrice", [&] { context.Fail("a reroll costs at least 1 pearl"); });
}

}  // namespace game

REGISTER_COMPONENT(game::RerollModel)
