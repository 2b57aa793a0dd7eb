#pragma once
// A mined creature flies off: when its mineable object reaches End it sets the animator's
// `flyStateTriggerName`, stops its walking (when it has one) and flies `target` toward
// `flyToPoint` at `speed` units a second, turning back to its starting rotation at
// `rotationSpeed` degrees a second. On arrival (within 0.001) the object's view is hidden and
// the target put back at its start, ready for the respawn. Any other state while flying ends
// the flight without success.
//
// Scene data: { "type": "FlyAwayBehaviour", "target": { "ref": "/Gull/View" },
//               "mineable": { "ref": "/Gull", "component": "MineableObject" },
//               "animator": { "ref": "/Gull/View", "component": "Animator" },
//               "flyToPoint": { "ref": "/Gull/FlyTo" }, "onBehaviorEnded": [ ... ] }
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/CallList.h"
#include "inventory/islands/MineableObject.h"
#include "inventory/islands/NawMeshMovement.h"

namespace game {

class FlyAwayBehaviour : public Behaviour {
public:
    static constexpr float ArriveDistance = 0.001f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnStateChanged();
    void Activate();
    bool Active() const { return active; }
    void SetActive(bool value);
    void EndBehaviour(bool success);
    void ResetPosition();
    Vector3 DefaultPosition() const { return defaultPosition; }
    Quaternion DefaultRotation() const { return defaultRotation; }
    float Speed() const { return speed; }
    float RotationSpeed() const { return rotationSpeed; }
    const std::string& FlyStateTriggerName() const { return flyStateTriggerName; }

    Event<> onFlyBehaviourStarted;
    Event<> onFlyBehaviourEnded;
    Event<> OnActivated;
    Event<> OnDone;  // kept for listeners; nothing raises it

    FIELDS(FlyAwayBehaviour, target, animator, mineable, nawMeshMovement, flyStateTriggerName, flyToPoint, speed,
           rotationSpeed, onBehaviorStarted, onBehaviorEnded)

private:
    Handle<Transform> target;
    Handle<Animator> animator;
    Handle<MineableObject> mineable;
    Handle<NawMeshMovement> nawMeshMovement;
    std::string flyStateTriggerName = "EndState";
    Handle<Transform> flyToPoint;
    float speed = 2;
    float rotationSpeed = 200;
    Vector3 defaultPosition{0, 0, 0};
    CallList onBehaviorStarted;
    CallList onBehaviorEnded;
    Quaternion defaultRotation{1, 0, 0, 0};
    bool active = false;
    Subscriptions _subscriptions;
};

}  // namespace game
