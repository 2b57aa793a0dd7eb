#pragma once
// The hub of a living thing: its health, grounded flag and velocity, and the
// messages of landing, death and respawn.
#include "core/Game.h"
#include "world/player/PlayerEvents.h"

namespace engine {
class Collider;
}

namespace game {

class EntityEventHandler;

// What a change of health carries. Nothing raises ChangeHealth; the type stays its argument.
struct HealthEventData {
    HealthEventData() = default;
    HealthEventData(float delta, EntityEventHandler* damager, Vector3 hitPoint, Vector3 hitDirection, float hitImpulse)
        : Delta(delta), Damager(damager), HitPoint(hitPoint), HitDirection(hitDirection), HitImpulse(hitImpulse) {}
    float Delta = 0;
    EntityEventHandler* Damager = nullptr;
    Vector3 HitPoint{0, 0, 0};
    Vector3 HitDirection{0, 0, 0};
    float HitImpulse = 0;
    engine::Collider* AffectedCollider = nullptr;
};

class EntityEventHandler : public Behaviour {
public:
    ChangedValue<float> Health{100.0f};
    Attempt<HealthEventData> ChangeHealth;
    ChangedValue<bool> IsGrounded{true};
    ChangedValue<Vector3> Velocity{Vector3{0, 0, 0}};
    Message<float> Land;
    Message<> Death;
    Message<> Respawn;
};

}  // namespace game
