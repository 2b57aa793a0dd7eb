/*
 * Adds boosters through the inherited container and reports every attempt, even one where nothing
 * entered.
 */
#include "inventory/models/BoostersModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

bool BoostersModel::TryAddBooster(BoosterID id, int count, int& left) {
    const bool added = ItemsContainer().TryAddItem(id, count, left, ItemDb());
    OnAddBooster.Invoke(id, count - left);
    return added;
}

bool BoostersModel::AddBooster(BoosterID id, int count) {
    int left = 0;
    const bool added = ItemsContainer().TryAddItem(id, count, left, ItemDb());
    // Asking for 5 with 2 left over reports 3.
    OnAddBooster.Invoke(id, count - left);
    return added;
}

}  // namespace game

REGISTER_COMPONENT(game::BoostersModel)
