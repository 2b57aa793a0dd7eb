/*
 * Builds tweens from a pair of read and write functions and registers them with the manager. The
 * component factories go through Bind, which guards the accessors with a handle; Bind and the To
 * overloads go through Make, which creates, targets and adds the tween. No start value is read
 * here: the getter runs once the delay is over, so changes made until then count. The tween is
 * already registered when it is returned, so its setters should be chained before the next tick.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A null target leaves the tween without one, so it neither ends with an object nor is found by a
// kill by target.
template <class T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                    float duration, Object* target) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    if (target) tween->SetTarget(target);
    TweenManager::Current().Add(tween);
    return tween;
}

// Accessors of a component that read and write nothing once it is gone.
template <class C, class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> Bind(C& component, T end, float duration, Get get, Set set) {
    // The closures outlive this call, so they hold a handle; a captured reference would dangle
    // once the component is destroyed.
    Handle<C> handle(&component);
    return Make<T>([handle, get]() { return handle ? get(*handle) : T{}; },
                   [handle, set](const T& value) {
                       if (handle) set(*handle, value);
                   },
                   end, duration, &component);
}

}  // namespace

// The To overloads set no target. Whatever the two functions capture must therefore stay valid
// until the tween ends, or the caller must set a target on the result.
std::shared_ptr<ValueTween<float>> Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                              float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

std::shared_ptr<ValueTween<Vector2>> Tweens::To(std::function<Vector2()> getter,
                                                std::function<void(const Vector2&)> setter, Vector2 end, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration, nullptr);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::To(std::function<Vector3()> getter,
                                                std::function<void(const Vector3&)> setter, Vector3 end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

// Each step writes a value worked out from the fixed start and end, not an offset to the current
// one, so other changes to the position during the tween are overwritten. The same holds for the
// factories below.
std::shared_ptr<ValueTween<Vector3>> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, [](Transform& t) { return t.Position(); },
                [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, [](Transform& t) { return t.LocalPosition(); },
                [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Bind(transform, end, duration, [](Transform& t) { return t.LocalScale(); },
                [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

// Each axis runs from its own start to the shared end: from (1, 2, 4) to 2, the eased halfway
// point is (1.5, 2, 3).
std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// The angles are blended as plain numbers, with no search for the shorter way round: from 350 to
// 10 the halfway point is 180, not 0.
std::shared_ptr<ValueTween<Vector3>> Tweens::LocalRotate(Transform& transform, Vector3 endDegrees, float duration) {
    return Bind(transform, endDegrees, duration, [](Transform& t) { return t.LocalEulerAngles(); },
                [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

std::shared_ptr<ValueTween<Vector2>> Tweens::SizeDelta(RectTransform& transform, Vector2 end, float duration) {
    return Bind(transform, end, duration, [](RectTransform& t) { return t.SizeDelta(); },
                [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
}

// The callback is the completion of a sequence that holds only an interval. A plain kill therefore
// drops the call, while a kill with complete runs it early. There is no target, so cancelling
// needs the returned pointer or KillAll.
TweenPtr Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    auto sequence = Sequence();
    sequence->AppendInterval(seconds);
    sequence->OnComplete(std::move(callback));
    sequence->SetUnscaledTime(unscaled);
    return sequence;
}

std::shared_ptr<ValueTween<Vector2>> Tweens::AnchorPos(RectTransform& transform, Vector2 end, float duration) {
    return Bind(transform, end, duration, [](RectTransform& t) { return t.AnchoredPosition(); },
                [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
}

std::shared_ptr<ValueTween<float>> Tweens::Fade(CanvasGroup& group, float end, float duration) {
    return Bind(group, end, duration, [](CanvasGroup& g) { return g.Alpha(); },
                [](CanvasGroup& g, const float& v) { g.SetAlpha(v); });
}

std::shared_ptr<ValueTween<float>> Tweens::Fade(Graphic& graphic, float end, float duration) {
    return Bind(graphic, end, duration, [](Graphic& g) { return g.Alpha(); },
                [](Graphic& g, const float& v) { g.SetAlpha(v); });
}

// Alpha is blended along with the other channels, so the end colour's alpha counts, and a Fade
// running on the same graphic would write the same value.
std::shared_ptr<ValueTween<Color>> Tweens::ColorTo(Graphic& graphic, Color end, float duration) {
    return Bind(graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
                [](Graphic& g, const Color& v) { g.SetColor(v); });
}

SequencePtr Tweens::Sequence() {
    // The namespace is spelled out because inside this method the bare name means the method
    // itself.
    auto sequence = std::make_shared<engine::Sequence>();
    TweenManager::Current().Add(sequence);
    return sequence;
}

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

}  // namespace engine
