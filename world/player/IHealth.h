#pragma once
#include "engine/events/Event.h"

namespace game {

// What a thing with health answers and offers.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual bool IsDead() const = 0;
    virtual float Health() const = 0;
    virtual float HealthMax() const = 0;
    virtual void AdjustHealth(float adjustment) = 0;
    virtual void SetHealth(float health) = 0;
    virtual engine::Event<>& OnChangeHealth() = 0;
    virtual engine::Event<>& OnDeath() = 0;
};

}  // namespace game
