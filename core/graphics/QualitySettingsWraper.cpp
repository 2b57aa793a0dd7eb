/*
 * Holds a copy of six engine quality values and announces changes to it; nothing here writes back
 * to the engine, which is left to whoever hears OnChange.
 */
#include "core/graphics/QualitySettingsWraper.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

// Raises no event, and overwrites whatever the fields held, including values from scene data.
void QualitySettingsWraper::Init() {
    antiAliasing = QualitySettings::AntiAliasing();
    resolutionScalingFixedDPIFactor = QualitySettings::ResolutionScalingFixedDPIFactor();
    maximumLODLevel = QualitySettings::MaximumLODLevel();
    lodBias = QualitySettings::LodBias();
    shadowDistance = QualitySettings::ShadowDistance();
    shadowResolution = QualitySettings::ShadowResolution();
}

// As in the other setters, the old value is not compared, so setting an equal value still raises
// OnChange.
void QualitySettingsWraper::SetAntiAliasing(int value) {
    antiAliasing = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::SetResolutionScalingFixedDPIFactor(float value) {
    resolutionScalingFixedDPIFactor = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::SetMaximumLODLevel(int value) {
    maximumLODLevel = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::SetLodBias(float value) {
    lodBias = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::SetShadowDistance(float value) {
    shadowDistance = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::SetShadowResolution(engine::ShadowResolution value) {
    shadowResolution = value;
    OnChange.Invoke();
}

void QualitySettingsWraper::Update() {
    if (!change) return;
    // Cleared before the event, so a handler that raises the flag again gets another event next
    // frame.
    change = false;
    OnChange.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::QualitySettingsWraper)
