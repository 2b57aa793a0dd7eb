#pragma once

namespace engine {

// The frame rate the window paces itself to. A screen nobody has touched for a few seconds
// shows only what moves on its own (the water, a bobbing float), which looks the same at
// half the rate and costs half the processor on a software renderer; the first touch, click
// or key brings the full rate back.
struct RestingFrameRate {
    static constexpr double kSecondsBeforeRest = 3.0;
    static constexpr int kRestingFramesPerSecond = 30;
    // target: the rate asked for; secondsSinceInput: since the last input event of any kind.
    static int For(int target, double secondsSinceInput, bool pointerDown);
};

}  // namespace engine
