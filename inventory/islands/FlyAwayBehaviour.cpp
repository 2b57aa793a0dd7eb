/*
 * Turns state changes of the mineable object into a flight that advances one step a frame.
 * OnStateChanged is the way in: End starts the flight through Activate, and Update then moves the
 * target until EndBehaviour clears `active`. The pose read in Awake is shared by the turn in
 * Update and by ResetPosition, so Awake has to run before either.
 */
#include "inventory/islands/FlyAwayBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "inventory/islands/CreatureSteps.h"

namespace game {

void FlyAwayBehaviour::Awake() {
    if (const Transform* flying = target.Get()) {
        defaultPosition = flying->Position();
        defaultRotation = flying->Rotation();
    }
}

void FlyAwayBehaviour::OnEnable() {
    _subscriptions.Clear();
    if (MineableObject* object = mineable.Get()) _subscriptions.Add(object->OnStateChanged, [this] { OnStateChanged(); });
}

void FlyAwayBehaviour::OnDisable() {
    _subscriptions.Clear();
    ResetPosition();
}

void FlyAwayBehaviour::OnStateChanged() {
    const MineableObject* object = mineable.Get();
    if (!object) return;
    // Start and InProgress also arrive when nothing is flying; the `active` test keeps
    // EndBehaviour from hiding a creature that is merely being hit or respawning.
    if (object->State() == MineableObject::MineState::End)
        Activate();
    else if (active)
        EndBehaviour(false);
}

void FlyAwayBehaviour::SetActive(bool value) {
    active = value;
    if (value) OnActivated.Invoke();
}

void FlyAwayBehaviour::Activate() {
    SetActive(true);
    if (Animator* playing = animator.Get()) playing->SetTrigger(flyStateTriggerName);
    onBehaviorStarted.Invoke();
    onFlyBehaviourStarted.Invoke();
    if (NawMeshMovement* walking = nawMeshMovement.Get()) walking->SetEnabled(false);
}

void FlyAwayBehaviour::Update() {
    if (!active) return;
    Transform* flying = target.Get();
    const Transform* to = flyToPoint.Get();
    if (!flying || !to) return;
    const float dt = Time::DeltaTime();
    const Vector3 goal = to->Position();
    // At speed 2 and a frame of 0.05 s the step is 0.1 units. Once the goal is within one step
    // MoveTowards returns the goal itself, so the arrival test below passes in that same frame.
    flying->SetPosition(creature::MoveTowards(flying->Position(), goal, speed * dt));
    flying->SetRotation(creature::RotateTowards(flying->Rotation(), defaultRotation, rotationSpeed * dt));
    if (glm::distance(flying->Position(), goal) < ArriveDistance) EndBehaviour(true);
}

void FlyAwayBehaviour::EndBehaviour(bool success) {
    active = false;
    // The view is hidden before the target goes back, so the jump to the start is not seen.
    if (MineableObject* object = mineable.Get()) object->ShowView(false);
    ResetPosition();
    if (!success) return;
    onBehaviorEnded.Invoke();
    onFlyBehaviourEnded.Invoke();
}

void FlyAwayBehaviour::ResetPosition() {
    if (Transform* flying = target.Get()) flying->SetPosition(defaultPosition);
}

}  // namespace game

REGISTER_COMPONENT(game::FlyAwayBehaviour, OPERATION(game::FlyAwayBehaviour, Activate),
                   OPERATION(game::FlyAwayBehaviour, ResetPosition))
