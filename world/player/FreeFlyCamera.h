#pragma once
// A camera that flies where it looks, for scenes without the player: the input axes
// "Vertical" and "Horizontal" move it forward and sideways at `_speed`, "Mouse X" and
// "Mouse Y" turn it at `_turnSpeed` degrees per unit. Switching it off holds it still.
//
// Scene data: { "type": "FreeFlyCamera", "_speed": 4, "_turnSpeed": 2 }
#include "core/Game.h"

namespace game {

class FreeFlyCamera : public Behaviour {
public:
    void Update() override;

    FIELDS(FreeFlyCamera, _speed, _turnSpeed)

private:
    float _speed = 4;
    float _turnSpeed = 2;
};

}  // namespace game
