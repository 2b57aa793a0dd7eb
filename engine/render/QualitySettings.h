#pragma once
#include <string>
#include <vector>

#include "engine/render/NamedEnum.h"

namespace engine {

// How finely shadows are drawn.
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// Quality and pacing: the quality level, the per-pixel light count, the shadow
// distance, the vertical sync count and the target frame rate; and the general values a
// game sets beside a level: multisampling, the fixed-DPI resolution factor, the level of
// detail (the coarsest allowed and the bias) and the shadows' resolution.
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

    // Samples per pixel: 0 (none), 2, 4 or 8; other counts go to the nearest one below.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);
    // Scales the resolution of a fixed-DPI screen (above 0; anything else keeps 1).
    static float ResolutionScalingFixedDPIFactor();
    static void SetResolutionScalingFixedDPIFactor(float factor);
    // The finest level of detail models may not go above (0 allows all; never negative).
    static int MaximumLODLevel();
    static void SetMaximumLODLevel(int level);
    // Above 1 keeps finer levels of detail farther away (above 0; anything else keeps 1).
    static float LodBias();
    static void SetLodBias(float bias);
    static engine::ShadowResolution ShadowResolution();
    static void SetShadowResolution(engine::ShadowResolution resolution);
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::ShadowResolution, "Low", "Medium", "High", "VeryHigh")
