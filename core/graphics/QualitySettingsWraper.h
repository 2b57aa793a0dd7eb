#pragma once
// The engine's general quality values the graphics settings keep beside the preset: taken from
// the engine once when the graphics model starts, each setter stores its value and tells at
// once (OnChange); scene data or a debug tool may instead raise the `change` flag, which the
// next frame turns into one OnChange. The graphics controller applies them all on OnChange.
//
// Scene data: { "type": "QualitySettingsWraper" } (the values come from the engine at start)
#include "core/Game.h"
#include "engine/render/QualitySettings.h"

namespace game {

class QualitySettingsWraper : public Behaviour {
public:
    // Takes the engine's current values.
    void Init();

    int AntiAliasing() const { return antiAliasing; }
    void SetAntiAliasing(int value);
    float ResolutionScalingFixedDPIFactor() const { return resolutionScalingFixedDPIFactor; }
    void SetResolutionScalingFixedDPIFactor(float value);
    int MaximumLODLevel() const { return maximumLODLevel; }
    void SetMaximumLODLevel(int value);
    float LodBias() const { return lodBias; }
    void SetLodBias(float value);
    float ShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float value);
    engine::ShadowResolution ShadowResolution() const { return shadowResolution; }
    void SetShadowResolution(engine::ShadowResolution value);

    void Update() override;

    Event<> OnChange;

    FIELDS(QualitySettingsWraper, antiAliasing, resolutionScalingFixedDPIFactor, maximumLODLevel, lodBias,
           shadowDistance, shadowResolution, change)

    int antiAliasing = 0;
    float resolutionScalingFixedDPIFactor = 1;
    int maximumLODLevel = 0;
    float lodBias = 1;
    float shadowDistance = 150;
    engine::ShadowResolution shadowResolution = engine::ShadowResolution::High;
    bool change = false;
};

}  // namespace game
