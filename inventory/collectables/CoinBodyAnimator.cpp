/*
 * Moves a body through its life as a small state machine: an arc in, floating, then a flight to a
 * collector. Update advances one clock and runs the current state's step; a step that reports
 * completion sends the body to Floating, and that change runs the waiting callback. Initialize
 * must come before AnimateSpawn, since it sets the resting point the arc ends at.
 */
#include "inventory/collectables/CoinBodyAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace game {

void CoinBodyAnimator::Initialize(const Vector3& point) {
    mRandomAnimationOffset = Random::Value();
    mAttachedPosition = point;
    mAngularInertia = 0;
    // Dropped before the state change, so the callback of an interrupted animation does not run on
    // a reset.
    mOnAnimationCompleteCallback = nullptr;
    SetAnimationState(AnimationState::Floating);
}

void CoinBodyAnimator::AnimateSpawn(const Vector3& from, Callback callback) {
    mSpawnAnimationPosition = from;
    // From the 0 left by Initialize this gives 10, which the default drag of 4 brings back to 1 in
    // 2.25 seconds.
    mAngularInertia += 10;
    SetAnimationState(AnimationState::Spawning);
    // Stored after the state change, which would otherwise run the new callback at once.
    mOnAnimationCompleteCallback = std::move(callback);
}

void CoinBodyAnimator::AnimateCollect(Transform* collector, Callback callback) {
    mCollectAnimationCollectorTarget = collector;
    if (GameObject* target = AnimationTargetGO.Get())
        mCollectAnimationInitialPosition = target->GetTransform().Position();
    SetAnimationState(AnimationState::Collected);
    mOnAnimationCompleteCallback = std::move(callback);
}

void CoinBodyAnimator::SetAnimationState(AnimationState state) {
    // Asking for the current state changes nothing: the clock runs on and the callback keeps
    // waiting.
    if (state == mAnimationState) return;
    mStateTime = 0;
    mAnimationState = state;
    if (mOnAnimationCompleteCallback) {
        // Moved out before the call, so a callback that starts another animation is not run again
        // by that state change. Leaving a state early also runs it: a collect begun during the arc
        // completes the spawn.
        Callback callback = std::move(mOnAnimationCompleteCallback);
        mOnAnimationCompleteCallback = nullptr;
        callback();
    }
}

void CoinBodyAnimator::Update(float deltaTime) {
    mStateTime += deltaTime;
    SpinStep(deltaTime);
    bool completed = false;
    switch (mAnimationState) {
        case AnimationState::Collected: completed = CollectStep(); break;
        case AnimationState::Floating: FloatingStep(deltaTime); break;
        case AnimationState::Spawning: completed = SpawnStep(); break;
        case AnimationState::None: completed = true; break;
    }
    if (completed) SetAnimationState(AnimationState::Floating);
}

void CoinBodyAnimator::SpinStep(float deltaTime) {
    const float step = AngularDrag * deltaTime;
    // Eases the spin towards 1 from either side, and the limits keep a long frame from
    // overshooting.
    mAngularInertia = mAngularInertia > 1 ? std::max(1.0f, mAngularInertia - step) : std::min(1.0f, mAngularInertia + step);
    if (GameObject* target = AnimationTargetGO.Get())
        target->GetTransform().Rotate({0, mRandomAnimationOffset + 100 * Time::DeltaTime() * mAngularInertia, 0});
}

bool CoinBodyAnimator::SpawnStep() {
    GameObject* target = AnimationTargetGO.Get();
    const float duration = SpawnAnimationDuration + 0.3f * mRandomAnimationOffset;
    // A duration of zero or less finishes in the first step instead of dividing by zero.
    const float t = duration > 0 ? mStateTime / duration : 1.0f;
    if (target) {
        // Clamped so that a late frame lands on the resting point and not beyond it.
        const float clamped = std::clamp(t, 0.0f, 1.0f);
        Vector3 position = mSpawnAnimationPosition + (mAttachedPosition - mSpawnAnimationPosition) * clamped;
        position.y += SpawnAnimationY.Evaluate(t) * (1 + 0.3f * mRandomAnimationOffset);
        target->GetTransform().SetPosition(position);
    }
    return t >= 1;
}

void CoinBodyAnimator::FloatingStep(float deltaTime) {
    GameObject* target = AnimationTargetGO.Get();
    if (!target) return;
    Transform& transform = target->GetTransform();
    const float goal = 0.04f * std::sin(3 * (Time::TimeF() + mRandomAnimationOffset));
    const float current = transform.LocalPosition().y;
    const float step = 0.1f * deltaTime;
    // Follows the wave at no more than 0.1 units a second, so a body that is off the wave drifts
    // to it without a jump.
    const float height = current + std::clamp(goal - current, -step, step);
    transform.SetLocalPosition({0, height, 0});
}

bool CoinBodyAnimator::CollectStep() {
    Transform* collector = mCollectAnimationCollectorTarget.Get();
    if (!collector) {
        Log::Error("CoinBodyAnimator: mCollectAnimationTarget is missing during collect animation. This should not happen.");
        // Counts as completed, so the callback still runs and the owner is not left waiting for a
        // collector that is gone.
        return true;
    }
    const float duration = CollectAnimationDuration + 0.1f * mRandomAnimationOffset;
    const float t = duration > 0 ? mStateTime / duration : 1.0f;
    if (GameObject* target = AnimationTargetGO.Get()) {
        // Read again each step, so the flight follows a collector that moves.
        const Vector3 goal = collector->Position() + Vector3{0, CollectionPointYAddition, 0};
        const float along = CollectAnimationLerp.Length() ? CollectAnimationLerp.Evaluate(t) : std::clamp(t, 0.0f, 1.0f);
        target->GetTransform().SetPosition(mCollectAnimationInitialPosition + (goal - mCollectAnimationInitialPosition) * along);
    }
    return t >= 1;
}

}  // namespace game
