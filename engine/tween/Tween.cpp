/*
 * Carries a tween from elapsed time to an eased fraction. Advance adds the frame's seconds, GoTo
 * waits out the delay and begins the tween, ApplyAt finds loop and progress and hands the fraction
 * to Apply, and Finish reports the end. Callbacks may kill the tween midway, so _killed is tested
 * again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A negative count is stored as -1, endless; 0 becomes 1.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    _target.Reset(target);
    _hasTarget = target != nullptr;
    return *this;
}

// A delay of 1 and three loops of 2 s make 7 s. An endless tween counts as one loop.
float Tween::FullDuration() const { return _delay + _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }

void Tween::Advance(float seconds) {
    if (_killed || !_playing || _completed) return;
    GoTo(_elapsed + (std::isfinite(seconds) && seconds > 0 ? seconds : 0));
}

void Tween::GoTo(float time) {
    if (_killed) return;
    if (TargetDied()) {
        // Its object is gone: nothing to move and nobody to tell.
        _killed = true;
        return;
    }
    _elapsed = std::isfinite(time) && time > 0 ? time : 0;
    if (_elapsed < _delay && !_begun) return;
    if (!_begun) {
        // Set so that Begin and _onStart run once per play, until Rewind clears it.
        _begun = true;
        Begin();
        if (_onStart) _onStart();
        if (_killed) return;
    }
    ApplyAt(std::max(0.0f, _elapsed - _delay));
}

void Tween::ApplyAt(float time) {
    bool finished = false;
    int loop = 0;
    float progress = 1;
    // Kept apart to avoid dividing by zero: the tween goes straight to its last loop, or never
    // finishes if endless.
    if (_duration <= 0) {
        loop = _loops < 0 ? 0 : _loops - 1;
        finished = _loops >= 0;
    } else {
        // With a duration of 2 and three loops, time 5 is loop 2 at progress 0.5; time 6 is
        // finished, with loop 2 at progress 1.
        const float loops = std::floor(time / _duration);
        if (_loops >= 0 && loops >= static_cast<float>(_loops)) {
            finished = true;
            loop = _loops - 1;
        } else {
            // The cap keeps the cast within int for endless tweens.
            loop = static_cast<int>(std::min(loops, 1e9f));
            progress = (time - static_cast<float>(loop) * _duration) / _duration;
        }
    }
    // Fires once for each loop passed, even when one frame skips several; the last loop is
    // reported by Finish.
    for (; _lastLoop < loop; ++_lastLoop) {
        if (_onStepComplete) _onStepComplete();
        if (_killed) return;
    }
    float fraction = progress;
    // Odd loops run backward: 0.25 becomes 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    Apply(Easing::Evaluate(_ease, fraction), _loopType == LoopType::Incremental ? loop : 0);
    if (_onUpdate) _onUpdate();
    if (finished && !_killed) Finish();
}

void Tween::Finish() {
    if (_completed) return;
    _completed = true;
    if (_onStepComplete) _onStepComplete();
    if (_killed) return;
    if (_onComplete) _onComplete();
    if (_autoKill && !_inSequence) Kill();
}

void Tween::Complete() {
    // An endless tween has no end to jump to.
    if (_killed || _completed || _loops < 0) return;
    GoTo(FullDuration());
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) Complete();
    if (_killed) return;  // completing killed it already
    _killed = true;
    if (_onKill) _onKill();
}

void Tween::Rewind() {
    // _killed stays as it is, so a killed tween can't be revived this way.
    _begun = false;
    _completed = false;
    _elapsed = 0;
    _lastLoop = 0;
}

}  // namespace engine
