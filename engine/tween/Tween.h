#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// One animation over time, run by the TweenManager from the frame loop. Made by
// the Tweens factory; the setters chain: tween->SetEase(Ease::OutBack).SetDelay(0.2f).
// The delay comes once, before the first loop. A tween whose target died is
// killed without callbacks; Kill(true) first jumps to the end and completes.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) { _ease = ease; return *this; }
    Tween& SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; return *this; }
    // loops -1 runs for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time, through pauses of the game's time scale.
    Tween& SetUnscaledTime(bool unscaled = true) { _unscaled = unscaled; return *this; }
    Tween& SetTarget(Object* target);
    Tween& SetAutoKill(bool autoKill) { _autoKill = autoKill; return *this; }
    Tween& OnStart(Callback callback) { _onStart = std::move(callback); return *this; }
    Tween& OnUpdate(Callback callback) { _onUpdate = std::move(callback); return *this; }
    Tween& OnStepComplete(Callback callback) { _onStepComplete = std::move(callback); return *this; }
    Tween& OnComplete(Callback callback) { _onComplete = std::move(callback); return *this; }
    Tween& OnKill(Callback callback) { _onKill = std::move(callback); return *this; }

    void Pause() { _playing = false; }
    void Play() { _playing = true; }
    // Stops the tween for good; with complete, it first jumps to its end.
    void Kill(bool complete = false);
    // Jumps to the end (of all loops) and completes.
    void Complete();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_killed; }
    bool IsComplete() const { return _completed; }
    float Duration() const { return _duration; }
    // Delay plus every loop; infinite loops count one loop.
    float FullDuration() const;
    float Elapsed() const { return _elapsed; }
    Ease GetEase() const { return _ease; }
    bool UsesUnscaledTime() const { return _unscaled; }
    Object* Target() const { return _target.Get(); }
    bool HasTarget() const { return _hasTarget; }
    bool TargetDied() const { return _hasTarget && !_target; }
    bool InSequence() const { return _inSequence; }
    std::shared_ptr<Tween> Ptr() { return shared_from_this(); }

    // Moves the tween by a frame's time (the manager calls this).
    void Advance(float seconds);
    // Goes to a time since the start, delay included, raising what it passes.
    void GoTo(float time);

protected:
    explicit Tween(float duration) : _duration(duration > 0 ? duration : 0) {}
    // Reads the start value; called once when the delay is over.
    virtual void Begin() {}
    // Applies the eased fraction of the way; loop counts finished loops of an
    // incremental tween (0 otherwise).
    virtual void Apply(float eased, int loop) = 0;
    // Back to before the start (a sequence restarting its loop).
    virtual void Rewind();

    friend class Sequence;
    float _duration;

private:
    void Finish();
    void ApplyAt(float time);

    Ease _ease = Ease::OutQuad;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    Handle<Object> _target;
    bool _hasTarget = false;
    bool _playing = true;
    bool _begun = false;
    bool _completed = false;
    bool _killed = false;
    bool _inSequence = false;
    float _elapsed = 0;
    int _lastLoop = 0;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace detail {
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
template <class V>
V TweenLerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
}  // namespace detail

// A value moved from its current value (read when the delay is over) to an end value.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // Starts from a given value instead of the current one.
    ValueTween& From(T start) {
        _start = start;
        _fixedStart = true;
        return *this;
    }
    const T& EndValue() const { return _end; }
    const T& StartValue() const { return _start; }

protected:
    void Begin() override {
        if (!_fixedStart && _getter) _start = _getter();
        _begunValue = true;
    }
    void Apply(float eased, int loop) override {
        // Incremental loops carry on from where the previous one ended.
        if (_setter) _setter(detail::TweenLerp(_start, _end, eased + static_cast<float>(loop)));
    }
    void Rewind() override {
        Tween::Rewind();
        if (_setter && _begunValue) _setter(_start);
        _begunValue = false;
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _fixedStart = false;
    bool _begunValue = false;
};

}  // namespace engine
