#pragma once
// Turned like the main camera every frame, so a flat sprite always shows its face.
//
// Scene data: { "type": "BillBoard" }
#include "core/Game.h"

namespace game {

class BillBoard : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace game
