/*
 * Keeps the frame timing: Advance turns one real duration into capped, scaled and smoothed deltas
 * and adds them to the running times. The static Time calls read or set the TimeState of the
 * current Engine.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void TimeState::Advance(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    realtimeSinceStartup += realSeconds;
    // After a 2 s stall the unscaled delta is only maximumDeltaTime, while realtimeSinceStartup
    // has gained the full 2 s.
    unscaledDeltaTime = std::min(realSeconds, maximumDeltaTime);
    unscaledTime += unscaledDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.010 with a
    // delta of 0.020 becomes 0.012.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
    ++frameCount;
}

namespace {
TimeState& State() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedDeltaTime * state.timeScale : state.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return State().smoothDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) State().fixedDeltaTime = seconds;
}
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time; NaN and infinity keep the old scale.
    if (std::isfinite(scale)) State().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() { return State().frameCount; }

}  // namespace engine
