#pragma once
// What the bait inventory's views are told from outside: the inventory refused a bait.
#include "core/Game.h"

namespace game {

class InventoryBitesViewModel : public Behaviour {
public:
    void ShowInventoryFull() { OnShowInventoryFull.Invoke(); }
    Event<> OnShowInventoryFull;
};

}  // namespace game
