#pragma once
#include <string>
#include <vector>

namespace engine {

// Quality and pacing: the quality level, the per-pixel light count, the shadow
// distance, the vertical sync count and the target frame rate.
class QualitySettings {
public:
    static const std::vector<std::string>& Names();
    static int GetQualityLevel();
    // Levels outside Names() are clamped.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int PixelLightCount();
    static void SetPixelLightCount(int count);
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    // 0: no vertical sync (the target frame rate paces the loop); 1..4: every n-th refresh.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // The share of the screen's pixels the world is drawn at, then stretched to fill it
    // (0.1..1; the canvas always draws at full size).
    static float RenderScale();
    static void SetRenderScale(float scale);
    // Frames per second the window aims at; -1 (the default) means 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
