#pragma once
// A developer's command: empties the bait inventory, puts one bait of the chosen kind in it and
// selects its first cell.
//     { "type": "SetBaitCommand", "_bait": "bugs_2" }
#include "inventory/data/ItemEnums.h"

namespace game {

class SetBaitCommand : public Behaviour {
public:
    void Do();

    BaitID Bait() const { return _bait; }
    void SetBait(BaitID bait) { _bait = bait; }
    FIELDS(SetBaitCommand, _bait)

private:
    BaitID _bait = BaitID::worms_1;
};

}  // namespace game
