#pragma once
// The boosters inventory.
#include "inventory/models/InventoryModelBase.h"

namespace game {

class BoostersModel : public InventoryModelBase {
public:
    // Adds through the container, then raises OnAddBooster (id, count - left), also with 0.
    bool TryAddBooster(BoosterID id, int count, int& left);
    // Adds and raises OnAddBooster with what entered; false when not all of it fitted, so a
    // buyer can leave the price unpaid.
    bool AddBooster(BoosterID id, int count);
    void UseBooster(BoosterID id) { OnUseBooster.Invoke(id); }

    Event<BoosterID, int> OnAddBooster;
    Event<BoosterID> OnUseBooster;
};

}  // namespace game
