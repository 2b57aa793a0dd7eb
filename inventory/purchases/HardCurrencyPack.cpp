/*
 * Refuses a pack without a product or with a reward PearlsModel would not add, and pays the pearls
 * on delivery.
 */
#include "inventory/purchases/HardCurrencyPack.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/currency/PearlsModel.h"

namespace game {

void HardCurrencyPack::ValidateFields(ReadContext& context) const {
    if (_productID == ProductID::None) context.Fail("_productID: a pack needs its product");
    if (!PearlsModel::CanAddPearls(_reward)) context.Fail("_reward: a pack adds at least one pearl");
}

void HardCurrencyPack::AddReward() {
    // With no PearlsModel found, the reward step does nothing.
    if (PearlsModel* pearls = FindModel<PearlsModel>()) pearls->AddPearls(_reward, AddPearlsType::StorePurchase);
}

}  // namespace game

REGISTER_COMPONENT(game::HardCurrencyPack)
