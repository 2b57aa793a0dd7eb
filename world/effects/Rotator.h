#pragma once
// Spins its object about its own axes: `axis` times `speed` degrees a second.
//
// Scene data: { "type": "Rotator", "speed": 30, "axis": [0, 1, 0] }
#include "core/Game.h"

namespace game {

class Rotator : public Behaviour {
public:
    void Update() override;

    FIELDS(Rotator, speed, axis)

private:
    float speed = 0;
    Vector3 axis{0, 1, 0};
};

}  // namespace game
