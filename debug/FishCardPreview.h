#pragma once
// A developer's preview of the fish card: after a few frames it hooks the chosen fish and
// ends the attempt as won or lost, so the card can be looked at without playing a catch.
//     { "name": "Preview", "components": [ { "type": "FishCardPreview", "_fish": "Fish7",
//       "_weight": 1350, "_success": false, "_frames": 30 } ] }
#include "inventory/data/ItemEnums.h"

namespace game {

class FishCardPreview : public Behaviour {
public:
    void Update() override;
    FIELDS(FishCardPreview, _fish, _weight, _success, _frames)

private:
    FishID _fish = FishID::Fish3;
    float _weight = 1200;
    bool _success = true;
    int _frames = 30;
    int _seen = 0;
};

}  // namespace game
