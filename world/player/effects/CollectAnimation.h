#pragma once
// Flies an object along a straight line, eased by a curve, to a target that may move, and
// then calls back. A flight of zero duration completes at its first update. A target that
// is destroyed mid-flight ends it with an error line and the callback.
#include <functional>

#include "core/Game.h"
#include "engine/animation/AnimationCurve.h"

namespace game {

struct CollectAnimation {
    Handle<GameObject> AnimationTargetGO;
    float CollectAnimationDuration = 0.5f;
    AnimationCurve CollectAnimationLerp = AnimationCurve::Linear(0, 0, 1, 1);
    float CollectionPointYAddition = 0;
    float mRandomAnimationOffset = 0;

    // Starts the flight of AnimationTargetGO toward target.
    void AnimateCollect(Transform* target, std::function<void()> callback);
    // Adds seconds to the flight's clock, then moves the object.
    void Update(float deltaTime);
    void UpdateCollectAnimation();
    bool IsPlaying() const { return isPlaying; }
    float StateTime() const { return mStateTime; }

    FIELDS(CollectAnimation, AnimationTargetGO, CollectAnimationDuration, CollectAnimationLerp, CollectionPointYAddition,
           mRandomAnimationOffset)

private:
    void Finish();

    float mStateTime = 0;
    std::function<void()> mOnAnimationCompleteCallback;
    Handle<Transform> mCollectAnimationCollectorTarget;
    Vector3 mCollectAnimationInitialPosition{0, 0, 0};
    bool isPlaying = false;
};

// A flying object that destroys itself when it arrives.
class CollectAnimationComponent : public Behaviour {
public:
    void Update() override;
    // Flies this object to target, destroys it, then calls destroyed.
    void CollectAnimationWithSelfDestroy(GameObject* target, std::function<void()> destroyed);
    CollectAnimation& Animation() { return animation; }
    FIELDS(CollectAnimationComponent, animation)

private:
    CollectAnimation animation;
    bool animate = false;
};

}  // namespace game
