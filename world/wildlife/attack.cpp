/*
 * Steers a swimming predator frame by frame. Awake and Start find the main camera's object; Update
 * then refreshes the water level, the height flag and the vector to that object, and hands over to
 * Roam or Chase. Chase relies on the target and direction computed earlier in the same Update.
 * Damage does not come from Update but from DealDamage, called from outside.
 */
#include "world/wildlife/attack.h"

#include <algorithm>

#include "engine/math/Glm.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/player/PlayerHealth.h"

namespace game {

void attack::Awake() {
    if (Camera* main = Camera::Main()) player.Reset(&main->GetGameObject());
}

void attack::Start() {
    // Cameras of the same scene may only list themselves once they are enabled.
    if (!player)
        if (Camera* main = Camera::Main()) player.Reset(&main->GetGameObject());
    home = GetTransform().Position();
    // A zero vector has no direction to look along, so the scene's rotation is kept.
    if (glm::length(userDirection) > 0) GetTransform().SetRotation(Math::LookRotation(userDirection));
    ChooseGoal();
}

void attack::ChooseGoal() {
    if (GameObject* water = waterPlane.Get()) waterLevel = water->GetTransform().Position().y - waterHeightOffset - 5;
    goal.x = home.x + Random::Range(-swimLimits.x, swimLimits.x);
    goal.z = home.z + Random::Range(-swimLimits.z, swimLimits.z);
    // Without ground under the goal the predator keeps to the water's upper band.
    float lowest = waterLevel - 2 * swimLimits.y;
    // The sampled height is used only when SampleHeight succeeds; otherwise the fallback above
    // stands.
    if (Terrain* ground = terrain.Get(); ground && ground->SampleHeight(goal, terrainHeight))
        lowest = terrainHeight + terrainOffset;
    // The min keeps the range from turning over where the ground is high: with a water level of 44
    // and a lowest of 46, the goal sits at 44.
    goal.y = Random::Range(std::min(lowest, waterLevel), waterLevel);
    t = 0;
}

void attack::TurnToward(const Vector3& point, float rate) {
    const Vector3 to = point - GetTransform().Position();
    // Too short a vector cannot be normalized reliably, so the heading stays.
    if (glm::length(to) < 1e-4f) return;
    const Quaternion wanted = Math::LookRotation(glm::normalize(to));
    // Turns by a share of the remaining angle. The clamp stops a long frame from overshooting: 5 *
    // 0.3 = 1.5 becomes 1, a full turn to the point.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, std::clamp(rate, 0.0f, 1.0f)));
}

void attack::Update() {
    const float dt = Time::DeltaTime();
    if (GameObject* water = waterPlane.Get()) waterLevel = water->GetTransform().Position().y - waterHeightOffset - 5;
    GameObject* holder = player.Get();
    if (lookAtShark && holder) {
        holder->GetTransform().LookAt(GetTransform().Position());
        lookAtShark = false;
    }
    const float height = GetTransform().Position().y;
    // At exactly 48 neither branch runs and the flag keeps its last value.
    if (height > OutOfWaterHeight) outOfWater = true;
    else if (height < OutOfWaterHeight) outOfWater = false;

    if (holder) {
        target = holder->GetTransform().Position() - Vector3{0, heightOffset, 0};
        direction = target - GetTransform().Position();
        if (glm::length(direction) < attackDistance) attacking = true;
    }
    // Nothing clears attacking, but without a holder there is no fresh target, so it roams.
    if (attacking && holder)
        Chase(dt);
    else
        Roam(dt);
}

void attack::Roam(float dt) {
    t += dt;
    if (t >= timer || glm::length(goal - GetTransform().Position()) < GoalReach) ChooseGoal();
    TurnToward(goal, static_cast<float>(rotSpeed) * dt);
    GetTransform().Translate(GetTransform().Forward() * (speed * dt));
}

void attack::Chase(float dt) {
    TurnToward(target, ChaseTurnRate * dt);
    const float distance = glm::length(direction);
    // With the default distanceOffset of 2 it swims and bites at 2.5 units, and at 1.5 it bites
    // while only turning.
    if (distance > distanceOffset) GetTransform().Translate(GetTransform().Forward() * (static_cast<float>(movespeed) * dt));
    if (Animator* bites = animator.Get()) {
        if (distance < BiteReach) bites->SetBool("biting", true);
        else if (distance > BiteReach) bites->SetBool("biting", false);
    }
    if (outOfWater) GetTransform().Translate(Vector3{0, -dt, 0});
}

void attack::DealDamage() {
    GameObject* holder = player.Get();
    if (!holder) return;
    // A holder without PlayerHealth is bitten without effect.
    if (auto* health = holder->GetComponent<PlayerHealth>()) health->TakeDamage(static_cast<float>(damage));
}

REGISTER_COMPONENT(game::attack, OPERATION(game::attack, DealDamage))

}  // namespace game
