/*
 * Steers one fish using the goal, fish list, ground height and random draws of its manager. Update
 * moves it along its current facing, then turns it part of the way toward the wanted direction, so
 * turns come out as curves. The manager has to be set before Start, which copies the water level
 * and draws the speed.
 */
#include "world/shoals/Shoal.h"

#include <algorithm>

#include "engine/math/Glm.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "world/shoals/ShoalManager.h"

namespace game {

void Shoal::Start() {
    ShoalManager* owner = manager.Get();
    if (!owner) return;
    water = owner->WaterLevel();
    speed = owner->Draws().Range(owner->MinSpeed(), owner->MaxSpeed());
    animSpeedVariance = owner->Draws().Range(0.0f, 0.3f);
    animSpeed = owner->AnimationSpeed();
    animator = Handle<Animator>(GetComponent<Animator>());
    if (Animator* animation = animator.Get()) animation->SetSpeed(animSpeed + animSpeedVariance);
}

void Shoal::Update() {
    ShoalManager* owner = manager.Get();
    if (!owner) return;
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const float dt = Time::DeltaTime();

    Vector3 avoid{0, 0, 0};
    for (const Handle<Shoal>& other : owner->AllFish()) {
        const Shoal* fish = other.Get();
        if (!fish || fish == this) continue;
        const Vector3 away = position - fish->GetTransform().Position();
        if (glm::length(away) < 1.0f) avoid += away;
    }
    const Vector3 dir = (owner->GoalActual() + avoid) - position;

    // Ten of the 1000 possible draws pass, so the speed changes about once in 100 frames.
    if (owner->Draws().Range(0, 1000) < 10) speed = owner->Draws().Range(owner->MinSpeed(), owner->MaxSpeed());
    transform.SetPosition(position + transform.Forward() * (dt * speed));

    float up = dir.y;
    // The surface test comes first and wins in shallow water: with water at 10, a fish above 8
    // heads down even close to the ground.
    if (position.y > water - 2)
        up = -1;
    else if (position.y < owner->GroundClearance(position) + 2)
        up = 5;
    _wanted = {dir.x, up, dir.z};
    // A direction of almost no length cannot be normalised, so the fish keeps its rotation.
    if (glm::length(_wanted) < 1e-6f) return;
    const Quaternion target = Math::LookRotation(glm::normalize(_wanted));
    // The clamp stops a long frame from turning past the target.
    transform.SetRotation(glm::slerp(transform.Rotation(), target, std::clamp(dt * static_cast<float>(rotSpeed), 0.0f, 1.0f)));
}

}  // namespace game

REGISTER_COMPONENT(game::Shoal)
