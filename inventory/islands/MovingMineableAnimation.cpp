/*
 * Hashes both parameter names once at waking, then drives the animator along two paths: a walk
 * value polled from the agent each frame, and a trigger set by the mineable object's damage event
 * while enabled.
 */
#include "inventory/islands/MovingMineableAnimation.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void MovingMineableAnimation::Awake() {
    speedHash = Animator::StringToHash(speedParamName);
    damageTrigerHash = Animator::StringToHash(damageTriggerName);
}

void MovingMineableAnimation::OnEnable() {
    _subscriptions.Clear();
    if (MineableObject* object = mineable.Get())
        _subscriptions.Add(object->OnRecivedDamage, [this] {
            if (Animator* playing = animator.Get()) playing->SetTrigger(damageTrigerHash);
        });
}

void MovingMineableAnimation::Update() {
    Animator* playing = animator.Get();
    const NavMeshAgent* agent = navMeshAgent.Get();
    if (!playing || !agent) return;
    // An agent with no top speed stands: its walk does too, rather than dividing by 0.
    const float top = agent->Speed();
    // A velocity of length 0.4 at a top speed of 0.8 gives 0.5.
    playing->SetFloat(speedHash, top > 0 ? glm::length(agent->Velocity()) / top : 0.0f);
}

}  // namespace game

REGISTER_COMPONENT(game::MovingMineableAnimation)
