/*
 * Watches its mineable object through a subscription held only while enabled, and reacts to End by
 * raising a flag that starts the travel. Update then does the moving frame by frame until the
 * target arrives. Awake must record the start point first, since arrival and disabling both
 * restore it.
 */
#include "inventory/islands/MoveBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "inventory/islands/CreatureSteps.h"

namespace game {

void MoveBehaviour::Awake() {
    if (const Transform* moving = target.Get()) defaultPosition = moving->Position();
}

void MoveBehaviour::OnEnable() {
    _subscriptions.Clear();
    if (MineableObject* object = mineable.Get()) _subscriptions.Add(object->OnStateChanged, [this] { OnStateChanged(); });
}

void MoveBehaviour::OnDisable() {
    _subscriptions.Clear();
    if (Transform* moving = target.Get()) moving->SetPosition(defaultPosition);
}

void MoveBehaviour::OnStateChanged() {
    if (const MineableObject* object = mineable.Get(); object && object->State() == MineableObject::MineState::End)
        Active = true;
}

void MoveBehaviour::Update() {
    if (!Active) return;
    Transform* moving = target.Get();
    const Transform* to = moveToPoint.Get();
    if (!moving || !to) return;
    const Vector3 goal = to->Position();
    // At speed 2 a frame of 0.02 s moves the target 0.04 units at most.
    moving->SetPosition(creature::MoveTowards(moving->Position(), goal, speed * Time::DeltaTime()));
    if (glm::distance(moving->Position(), goal) >= ArriveDistance) return;
    Active = false;
    // Hidden before the target jumps back, so the jump is not seen.
    if (MineableObject* object = mineable.Get()) object->ShowView(false);
    moving->SetPosition(defaultPosition);
}

}  // namespace game

REGISTER_COMPONENT(game::MoveBehaviour, OPERATION(game::MoveBehaviour, Activate))
