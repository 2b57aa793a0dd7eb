#pragma once
// A mined object moves off: when its mineable object reaches End, `target` travels toward
// `moveToPoint` at `speed` units a second; within 0.001 of it the object's view is hidden and
// the target goes back to its start.
#include "inventory/islands/MineableObject.h"

namespace game {

class MoveBehaviour : public Behaviour {
public:
    static constexpr float ArriveDistance = 0.001f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnStateChanged();
    void Activate() { Active = true; }

    float Speed() const { return speed; }

    bool Active = false;
    Event<> OnDone;  // kept for listeners; nothing raises it

    FIELDS(MoveBehaviour, target, mineable, moveToPoint, speed)

private:
    Handle<Transform> target;
    Handle<MineableObject> mineable;
    Handle<Transform> moveToPoint;
    float speed = 2;
    Vector3 defaultPosition{0, 0, 0};
    Subscriptions _subscriptions;
};

}  // namespace game
