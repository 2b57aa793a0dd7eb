#pragma once
#include <cstdint>

namespace engine {

// Frame timing. Written by the engine once per frame, read by everyone.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maximumFixedStepsPerFrame = 8;
    double fixedTime = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;

    // Advances one frame by a real duration in seconds.
    void Advance(float realSeconds);
};

class Time {
public:
    static float DeltaTime();  // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double TimeSinceStart();  // scaled time since start
    static float TimeF() { return static_cast<float>(TimeSinceStart()); }
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
};

}  // namespace engine
