/*
 * Moves an object from its starting position to a target by blending the two points with a curve
 * over time. AnimateCollect resets the clock and stores the callback, Update advances the clock,
 * and Finish ends the flight and calls back. The component drives this with smoothed frame time
 * and uses the callback to destroy its own object.
 */
#include "world/player/effects/CollectAnimation.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

// Calling this during a flight restarts it from the object's present position; the earlier
// callback is replaced without being called.
void CollectAnimation::AnimateCollect(Transform* target, std::function<void()> callback) {
    mCollectAnimationCollectorTarget.Reset(target);
    mOnAnimationCompleteCallback = std::move(callback);
    isPlaying = true;
    mStateTime = 0;
    if (GameObject* flying = AnimationTargetGO.Get())
        mCollectAnimationInitialPosition = flying->GetTransform().Position();
}

void CollectAnimation::Update(float deltaTime) {
    mStateTime += deltaTime;
    UpdateCollectAnimation();
}

void CollectAnimation::Finish() {
    isPlaying = false;
    // Moved out first: the callback may start a new flight or destroy this record's owner.
    auto callback = std::move(mOnAnimationCompleteCallback);
    // A moved-from function has an unspecified value, so it is emptied explicitly. Doing so before
    // the call keeps a callback stored by a new flight from being wiped.
    mOnAnimationCompleteCallback = nullptr;
    if (callback) callback();
}

void CollectAnimation::UpdateCollectAnimation() {
    if (!isPlaying) return;
    Transform* target = mCollectAnimationCollectorTarget.Get();
    if (!target) {
        Log::Error("CoinBodyAnimator: mCollectAnimationTarget is missing during collect animation. This should not happen.");
        Finish();
        return;
    }
    // The offset lengthens the flight by a tenth of a second per unit: 0.5 with offset 2 lasts 0.7
    // seconds.
    const float duration = CollectAnimationDuration + 0.1f * mRandomAnimationOffset;
    const float t = duration > 0 ? mStateTime / duration : 1.0f;
    // The end point is read anew at each update, so the flight follows a moving target while its
    // start stays fixed.
    const Vector3 end = target->Position() + Vector3{0, CollectionPointYAddition, 0};
    const float blend = std::clamp(CollectAnimationLerp.Evaluate(std::min(t, 1.0f)), 0.0f, 1.0f);
    if (GameObject* flying = AnimationTargetGO.Get())
        flying->GetTransform().SetPosition(mCollectAnimationInitialPosition + (end - mCollectAnimationInitialPosition) * blend);
    // Finish comes last because its callback may destroy the owner of this record; no member may
    // be touched after it.
    if (t >= 1) Finish();
}

void CollectAnimationComponent::Update() {
    if (animate) animation.Update(Time::SmoothDeltaTime());
}

void CollectAnimationComponent::CollectAnimationWithSelfDestroy(GameObject* target, std::function<void()> destroyed) {
    animate = true;
    if (!animation.AnimationTargetGO) animation.AnimationTargetGO.Reset(&GetGameObject());
    // The callback holds a handle rather than a pointer, so if the object is already gone the
    // destroy is skipped and the caller is still told.
    Handle<GameObject> self(&GetGameObject());
    animation.AnimateCollect(target ? &target->GetTransform() : nullptr, [self, destroyed = std::move(destroyed)] {
        if (GameObject* object = self.Get()) Object::Destroy(object);
        if (destroyed) destroyed();
    });
}

REGISTER_COMPONENT(game::CollectAnimationComponent)

}  // namespace game
