#pragma once
// The flight of an auto-pickup collectable: an arc from where it came from to its resting
// point, floating and spinning there, then a flight into the collector. The target object is
// a child of the collectable, so floating moves it locally around the resting point.
#include <functional>

#include "core/Game.h"
#include "engine/animation/AnimationCurve.h"

namespace game {

class CoinBodyAnimator {
public:
    enum class AnimationState { None = 0, Spawning = 1, Floating = 2, Collected = 3 };
    using Callback = std::function<void()>;

    void Initialize(const Vector3& point);
    void AnimateSpawn(const Vector3& from, Callback callback);
    void AnimateCollect(Transform* collector, Callback callback);
    void Update(float deltaTime);

    AnimationState State() const { return mAnimationState; }
    // A change of state restarts the state clock and runs (and drops) the stored callback.
    void SetAnimationState(AnimationState state);
    float StateTime() const { return mStateTime; }

    Handle<GameObject> AnimationTargetGO;
    float SpawnAnimationDuration = 0.6f;
    float CollectAnimationDuration = 0.35f;
    float AngularDrag = 4;
    AnimationCurve SpawnAnimationY;
    AnimationCurve CollectAnimationLerp;
    float CollectionPointYAddition = 1;
    FIELDS(CoinBodyAnimator, AnimationTargetGO, SpawnAnimationDuration, CollectAnimationDuration, AngularDrag,
           SpawnAnimationY, CollectAnimationLerp, CollectionPointYAddition)

private:
    bool SpawnStep();
    bool CollectStep();
    void FloatingStep(float deltaTime);
    void SpinStep(float deltaTime);

    AnimationState mAnimationState = AnimationState::None;
    float mRandomAnimationOffset = 0;
    float mStateTime = 0;
    Vector3 mSpawnAnimationPosition{0, 0, 0};
    Vector3 mAttachedPosition{0, 0, 0};
    float mAngularInertia = 1;
    Callback mOnAnimationCompleteCallback;
    Handle<Transform> mCollectAnimationCollectorTarget;
    Vector3 mCollectAnimationInitialPosition{0, 0, 0};
};

}  // namespace game
