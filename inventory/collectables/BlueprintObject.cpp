/*
 * Puts a collectable's body on the ground and leaves its motion to the animator, whose completion
 * callbacks set the two flags: ready to collect after landing, collected after the flight to the
 * collector.
 */
#include "inventory/collectables/BlueprintObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "inventory/collectables/CollectableObject.h"

namespace game {

bool BlueprintObject::TrySampleEnvironmentHeight(const Vector3& position, int layerMask, float& height) {
    return CollectableObject::TrySampleEnvironmentHeight(position, layerMask, height);
}

void BlueprintObject::Place(const Vector3& spawnPosition, const Vector3& animateFrom) {
    isCollected = false;
    canBeCollected = false;
    float height = 0;
    // The result is not needed: without ground the height is 0, so the body rests at 0.5.
    TrySampleEnvironmentHeight(spawnPosition, CollectableObject::MaskOf(SampleLayerMask), height);
    mAttachedPosition = {spawnPosition.x, height + 0.5f, spawnPosition.z};
    GetTransform().SetPosition(mAttachedPosition);
    Animator.Initialize(mAttachedPosition);
    Animator.AnimateSpawn(animateFrom, [this] { canBeCollected = true; });
    // Steps the animator at once, so the body starts on its arc instead of showing first at the
    // resting point.
    Update();
}

void BlueprintObject::StartCollect(Transform& collector) {
    Animator.AnimateCollect(&collector, [this] { isCollected = true; });
}

void BlueprintObject::Update() { Animator.Update(Time::SmoothDeltaTime()); }

}  // namespace game

REGISTER_COMPONENT(game::BlueprintObject)
