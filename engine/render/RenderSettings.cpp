/*
 * Static accessors of RenderSettings and QualitySettings over the environment and quality values
 * kept in the current engine's RenderState. Only the level names live here; the accessors go
 * through Engine::Current() on each call, so they need a current engine and read or change that
 * engine's values alone. Range rules are applied in the setters, while getters return what is
 * stored, so code that writes the state structs directly bypasses those rules.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderState.h"

namespace engine {
namespace {
EnvironmentState& Env() { return Engine::Current().GetRender().environment; }
QualityState& Quality() { return Engine::Current().GetRender().quality; }
}  // namespace

Color RenderSettings::AmbientSkyColor() { return Env().ambientSky; }
void RenderSettings::SetAmbientSkyColor(const Color& color) { Env().ambientSky = color; }
Color RenderSettings::AmbientEquatorColor() { return Env().ambientEquator; }
void RenderSettings::SetAmbientEquatorColor(const Color& color) { Env().ambientEquator = color; }
Color RenderSettings::AmbientGroundColor() { return Env().ambientGround; }
void RenderSettings::SetAmbientGroundColor(const Color& color) { Env().ambientGround = color; }
float RenderSettings::AmbientIntensity() { return Env().ambientIntensity; }
// No upper limit. With 0 as the first argument a NaN also ends up as 0, because 0 < NaN is false
// and std::max then returns its first argument; swapping the arguments would let NaN through.
void RenderSettings::SetAmbientIntensity(float intensity) { Env().ambientIntensity = std::max(0.0f, intensity); }

bool RenderSettings::Fog() { return Env().fog; }
void RenderSettings::SetFog(bool enabled) { Env().fog = enabled; }
FogMode RenderSettings::GetFogMode() { return Env().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { Env().fogMode = mode; }
Color RenderSettings::FogColor() { return Env().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { Env().fogColor = color; }
float RenderSettings::FogDensity() { return Env().fogDensity; }
// Same rule as the ambient intensity: negative values and NaN become 0.
void RenderSettings::SetFogDensity(float density) { Env().fogDensity = std::max(0.0f, density); }
float RenderSettings::FogStartDistance() { return Env().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { Env().fogStart = distance; }
float RenderSettings::FogEndDistance() { return Env().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { Env().fogEnd = distance; }

Color RenderSettings::SkyColor() { return Env().skyColor; }
void RenderSettings::SetSkyColor(const Color& color) { Env().skyColor = color; }
// The four sky materials have no setters: callers get a reference into the engine's state and edit
// the material in place.
Material& RenderSettings::Skybox() { return Env().skybox; }
Material& RenderSettings::Moon() { return Env().moon; }
Material& RenderSettings::Stars() { return Env().stars; }
Material& RenderSettings::Clouds() { return Env().clouds; }

bool RenderSettings::InvertCulling() { return Env().invertCulling; }
void RenderSettings::SetInvertCulling(bool inverted) { Env().invertCulling = inverted; }

// A level is an index into this list, 0 for Low up to 2 for High, so the order matters.
// SetQualityLevel takes its upper limit from the list's size, so a name added here also widens the
// accepted range.
const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}
int QualitySettings::GetQualityLevel() { return Quality().level; }
// With three names, level 7 is stored as 2 and -1 as 0. Only the level number changes; light
// count, shadow distance and the other quality values keep what was last set.
void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    Quality().level = std::clamp(level, 0, static_cast<int>(Names().size()) - 1);
}
int QualitySettings::PixelLightCount() { return Quality().pixelLightCount; }
void QualitySettings::SetPixelLightCount(int count) { Quality().pixelLightCount = std::max(0, count); }
float QualitySettings::ShadowDistance() { return Quality().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { Quality().shadowDistance = std::max(0.0f, distance); }
int QualitySettings::VSyncCount() { return Quality().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { Quality().vSyncCount = std::clamp(count, 0, 4); }
float QualitySettings::RenderScale() { return Quality().renderScale; }
void QualitySettings::SetRenderScale(float scale) {
    // The finite check has to come first: std::clamp would hand a NaN back unchanged. NaN and both
    // infinities give full scale, while finite values are clamped, so 0.05 becomes 0.1 and 3
    // becomes 1.
    Quality().renderScale = std::isfinite(scale) ? std::clamp(scale, 0.1f, 1.0f) : 1.0f;
}
int QualitySettings::TargetFrameRate() { return Quality().targetFrameRate; }
void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    // Zero and all negative rates are folded into -1, so readers have a single value to test for
    // the default.
    Quality().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}
int QualitySettings::AntiAliasing() { return Quality().antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
    // Tested from the largest count down, so the first match is the nearest supported count below:
    // 16 gives 8, 6 gives 4, 3 gives 2, and 1 or a negative count gives 0.
    Quality().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
float QualitySettings::ResolutionScalingFixedDPIFactor() { return Quality().resolutionScalingFixedDPIFactor; }
void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) {
    // Zero, negative, NaN or infinite factors reset the value to 1; they don't leave the previous
    // factor in place.
    Quality().resolutionScalingFixedDPIFactor = std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}
int QualitySettings::MaximumLODLevel() { return Quality().maximumLODLevel; }
void QualitySettings::SetMaximumLODLevel(int level) { Quality().maximumLODLevel = std::max(0, level); }
float QualitySettings::LodBias() { return Quality().lodBias; }
void QualitySettings::SetLodBias(float bias) { Quality().lodBias = std::isfinite(bias) && bias > 0 ? bias : 1.0f; }
// The state holds a plain int. The cast back gives a named enumerator as long as the int was
// written by the setter below or is the default of 2.
engine::ShadowResolution QualitySettings::ShadowResolution() {
    return static_cast<engine::ShadowResolution>(Quality().shadowResolution);
}
void QualitySettings::SetShadowResolution(engine::ShadowResolution resolution) {
    // VeryHigh serves as the upper limit, so it must stay the last enumerator; one added after it
    // would be clamped down to it.
    Quality().shadowResolution = std::clamp(static_cast<int>(resolution), 0, static_cast<int>(engine::ShadowResolution::VeryHigh));
}

}  // namespace engine
