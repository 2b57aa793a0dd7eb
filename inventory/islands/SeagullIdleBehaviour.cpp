/*
 * Runs a small state machine over two flags: turn to the player, then turn back to the bait, then
 * idle with neither set. The object's state event switches it on and off. Its damage event,
 * subscribed to on activation, starts the turn to the player, and Update advances whichever turn
 * is due. Both turns share TurnToward.
 */
#include "inventory/islands/SeagullIdleBehaviour.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "inventory/islands/CreatureSteps.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

void SeagullIdleBehaviour::OnEnable() {
    _stateSubscription.Clear();
    if (MineableObject* object = mineable.Get()) _stateSubscription.Add(object->OnStateChanged, [this] { OnStateChanged(); });
    // The event tells only of changes, so the state the object already has is applied here.
    OnStateChanged();
}

void SeagullIdleBehaviour::OnStateChanged() {
    const MineableObject* object = mineable.Get();
    if (!object) return;
    switch (object->State()) {
        case MineableObject::MineState::Start:
        case MineableObject::MineState::InProgress: Activate(); break;
        case MineableObject::MineState::End: Deactivate(); break;
    }
}

void SeagullIdleBehaviour::Activate() {
    // Start and InProgress both lead here; without this check the change between them would cancel
    // a turn that a strike had begun.
    if (isActive) return;
    rotateToPlayer = false;
    rotateToBait = false;
    isActive = true;
    _damageSubscription.Clear();
    if (MineableObject* object = mineable.Get())
        _damageSubscription.Add(object->OnRecivedDamage, [this] { StartAgresiveToPlayer(); });
    SetTrigger(animationSettings.IdleTrigger());
}

void SeagullIdleBehaviour::Deactivate() {
    if (!isActive) return;
    rotateToPlayer = false;
    rotateToBait = false;
    isActive = false;
    _damageSubscription.Clear();
}

void SeagullIdleBehaviour::StartAgresiveToPlayer() {
    startRotationTime = Time::TimeF();
    SetTrigger(animationSettings.RecivedDamageTrigger());
    rotateToPlayer = true;
}

void SeagullIdleBehaviour::Update() {
    if (!isActive) return;
    // The player comes first, so a strike during the turn back to the bait interrupts it.
    if (rotateToPlayer)
        RotateToPlayer();
    else if (rotateToBait)
        RotateToBait();
}

void SeagullIdleBehaviour::RotateToPlayer() {
    // With rotationTime 5, a strike at 12 s holds until 17 s; another at 14 s moves the end to 19
    // s.
    if (Time::TimeF() - startRotationTime < rotationTime) {
        if (const PlayerEventHandler* player = FindModel(_player)) TurnToward(player->GetTransform().Position());
        return;
    }
    rotateToPlayer = false;
    rotateToBait = true;
    SetTrigger(animationSettings.IdleTrigger());
}

void SeagullIdleBehaviour::RotateToBait() {
    const Transform* food = bait.Get();
    const Transform* bird = target.Get();
    if (!food || !bird) return;
    const Quaternion wanted = TurnToward(food->Position());
    if (!creature::SameRotation(bird->Rotation(), wanted)) return;
    rotateToBait = false;
    SetTrigger(animationSettings.IdleTrigger());
}

Quaternion SeagullIdleBehaviour::TurnToward(const Vector3& point) {
    Transform* bird = target.Get();
    if (!bird) return Quaternion{1, 0, 0, 0};
    Vector3 direction = point - bird->Position();
    // Dropping the height keeps the bird upright.
    direction.y = 0;
    // Standing right above or below it, there is no way to face: keep the rotation.
    if (glm::length(direction) < 1e-5f) return bird->Rotation();
    const Quaternion wanted = Math::LookRotation(direction);
    // At 100 degrees a second a 0.02 s frame turns it 2 degrees at most.
    bird->SetRotation(creature::RotateTowards(bird->Rotation(), wanted, rotationSpeed * Time::DeltaTime()));
    return wanted;
}

void SeagullIdleBehaviour::SetTrigger(int hash) {
    if (Animator* playing = animator.Get()) playing->SetTrigger(hash);
}

}  // namespace game

REGISTER_COMPONENT(game::SeagullIdleBehaviour)
