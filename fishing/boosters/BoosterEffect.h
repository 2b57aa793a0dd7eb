#pragma once
// The short-lived effect a booster leaves in front of the camera: it removes itself after
// its life time.
#include "core/Game.h"

namespace game {

class BoosterEffect : public Behaviour {
public:
    void Update() override;
    FIELDS(BoosterEffect, _lifeTime)

private:
    float _lifeTime = 0.6f;
    float _age = 0;
};

}  // namespace game
