#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Makes tweens and hands them to the run's TweenManager; they start playing on
// the next tick. Tweens of components have that component as target: killing by
// target stops them, and they die with it.
class Tweens {
public:
    static std::shared_ptr<ValueTween<float>> To(std::function<float()> getter, std::function<void(const float&)> setter,
                                                 float end, float duration);
    static std::shared_ptr<ValueTween<Vector2>> To(std::function<Vector2()> getter,
                                                   std::function<void(const Vector2&)> setter, Vector2 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> To(std::function<Vector3()> getter,
                                                   std::function<void(const Vector3&)> setter, Vector3 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> Move(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, float end, float duration);
    // Turns through the Euler angles in degrees as written, so 0 to 720 spins twice.
    static std::shared_ptr<ValueTween<Vector3>> LocalRotate(Transform& transform, Vector3 endDegrees, float duration);
    static std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& transform, Vector2 end, float duration);
    static std::shared_ptr<ValueTween<Vector2>> SizeDelta(RectTransform& transform, Vector2 end, float duration);
    // Calls back after a delay (scaled time unless told otherwise).
    static TweenPtr DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);
    static std::shared_ptr<ValueTween<float>> Fade(CanvasGroup& group, float end, float duration);
    static std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float end, float duration);
    static std::shared_ptr<ValueTween<Color>> ColorTo(Graphic& graphic, Color end, float duration);
    static SequencePtr Sequence();

    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
};

}  // namespace engine
