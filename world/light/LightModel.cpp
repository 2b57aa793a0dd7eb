/*
 * Carries the time of day from the game clock to the renderer. OnEnable hooks UpdateTime to the
 * frame loop; each call turns the clock's ticks into a phase, lets SampleDay write the curve into
 * the fields and the sun, and then has UpdateLight push them to the render settings, the global
 * shader values and the sky materials. SampleDay has to run first, because the setters read the
 * fields and take the sun's direction and colour back from the Light itself. The clock, the frame
 * loop and the sun are looked up on first need and kept in handles.
 */
#include "world/light/LightModel.h"

#include <cmath>
#include <string>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace game {

// The identifiers are const, so they can only be set here. Each string must match the property
// name in the shaders exactly. The `_Alpha` identifier serves both the moon's and the stars'
// material.
LightModel::LightModel()
    : PropertyIDAdditiveColor(Shader::PropertyToID("_AdditiveColor")),
      PropertyIDAlpha(Shader::PropertyToID("_Alpha")),
      PropertyIDAtmosphereThickness(Shader::PropertyToID("_AtmosphereThickness")),
      PropertyIDSkyTint(Shader::PropertyToID("_SkyTint")),
      PropertyIDExposure(Shader::PropertyToID("_Exposure")),
      PropertyIDCloudsColor(Shader::PropertyToID("_ColorAdd")),
      PropertyIDLightColor(Shader::PropertyToID("Light_Color")),
      PropertyIDLightDirection(Shader::PropertyToID("Light_Direction")),
      PropertyIDTerrainShadowDistance(Shader::PropertyToID("Terrain_ShadowDistance")),
      PropertyIDEnvironmentColor(Shader::PropertyToID("Environment_Color")),
      PropertyIDTerrainColorShadow(Shader::PropertyToID("Terrain_ColorShadow")),
      PropertyIDTerrainColorEdge(Shader::PropertyToID("Terrain_ColorEdge")),
      PropertyIDTerrainColorAddition(Shader::PropertyToID("Terrain_ColorAddition")),
      PropertyIDTerrainColorMultiplier(Shader::PropertyToID("Terrain_ColorMultiplier")),
      PropertyIDOceanColorReflection(Shader::PropertyToID("Ocean_ColorReflection")),
      PropertyIDOceanColorBase(Shader::PropertyToID("Ocean_ColorBase")) {}

// With 30 data ticks, 6 start ticks and a day of 24, the sum 36 leaves 12 within the day, which
// gives 0.5, or noon.
float LightModel::Phase(std::uint64_t dataTicks, std::uint64_t startTicks, std::uint64_t dayDuration) {
    // A day without length would make the remainder below divide by zero; it counts as midnight.
    if (dayDuration == 0) return 0;
    // The remainder is taken in whole ticks before any conversion, so a large tick count loses no
    // precision to floating point.
    const std::uint64_t withinDay = (dataTicks + startTicks) % dayDuration;
    const float phase = static_cast<float>(static_cast<double>(withinDay)) / static_cast<float>(static_cast<double>(dayDuration));
    // In single precision the last ticks of a long day round up to a whole day; they are
    // still this day, so they stay just below 1 and never show the next midnight early.
    return phase < 1.0f ? phase : std::nextafter(1.0f, 0.0f);
}

void LightModel::OnEnable() {
    GameUpdateModel* frameLoop = GetGameUpdateModel();
    // The frame loop is subscribed to only here, so one that appears later is not picked up until
    // the component is enabled again.
    if (!frameLoop) {
        Log::Error("LightModel " + GetGameObject().Path() + ": no GameUpdateModel, the light stands still");
        return;
    }
    // A missing clock is logged but does not stop the subscription: UpdateTime looks for it again
    // each frame, and the light starts moving once one is found.
    if (!GetGameTimeModel()) Log::Error("LightModel " + GetGameObject().Path() + ": no GameTimeModel, the light stands still");
    _subscriptions.Add(frameLoop->OnUpdate, [this] { UpdateTime(); });
}

// The callback holds a bare `this`, so it must not stay subscribed after the component is gone.
// Clearing it also means that enabling again adds one callback instead of a second.
void LightModel::OnDisable() { _subscriptions.Clear(); }

// While no clock is found the handle stays empty, so every call searches the scene again and
// returns null; callers must check for it.
GameTimeModel* LightModel::GetGameTimeModel() {
    if (!_gameTimeModel) _gameTimeModel.Reset(SceneManager::FindObjectOfType<GameTimeModel>());
    return _gameTimeModel.Get();
}

GameUpdateModel* LightModel::GetGameUpdateModel() {
    if (!_gameUpdateModel) _gameUpdateModel.Reset(SceneManager::FindObjectOfType<GameUpdateModel>());
    return _gameUpdateModel.Get();
}

// A light set in the scene data wins over the scene's sun. The result may be null, which each user
// below tests.
Light* LightModel::GetLight() {
    if (!_light) _light.Reset(Light::Sun());
    return _light.Get();
}

void LightModel::UpdateTime() {
    GameTimeModel* clock = GetGameTimeModel();
    // Without a clock nothing is applied either, so the renderer keeps what it was last given.
    if (!clock) return;
    // The phase is worked out afresh from the full tick count and not added up frame by frame, so
    // it cannot drift, and a clock that jumps lands on the right light at once.
    __normalizedTime = Phase(clock->GetData().Ticks, clock->StartTicks(), clock->DayDurationTicks());
    SampleDay(__normalizedTime);
    UpdateLight();
}

void LightModel::SampleDay(float phase) {
    // The fields and the sun stay as they are here, but UpdateLight still applies them every
    // frame.
    if (_dayCurve.Empty()) return;
    const LightDayValues day = _dayCurve.Sample(phase);
    _skyColor = day.skyColor;
    _equatorColor = day.equatorColor;
    _groundColor = day.groundColor;
    _fogColor = day.fogColor;
    _baseOceanColor = day.baseOceanColor;
    _reflectionOceanColor = day.reflectionOceanColor;
    _multiplierTerrainInfluence = day.multiplierTerrainInfluence;
    _additionTerrainInfluence = day.additionTerrainInfluence;
    _edgeTerrainInfluence = day.edgeTerrainInfluence;
    _shadowTerrainColor = day.shadowTerrainColor;
    _environmentTerrainColor = day.environmentTerrainColor;
    _skyboxSkyTint = day.skyboxSkyTint;
    _skyboxAdditiveSkyboxColor = day.skyboxAdditiveSkyboxColor;
    _cloudsColor = day.cloudsColor;
    // The fog distances are kept as whole numbers, rounded to the nearest with halves away from
    // zero: 30.4 becomes 30 and 30.5 becomes 31. The fog therefore moves in steps of one unit.
    _fogStart = static_cast<std::int32_t>(std::lround(day.fogStart));
    _fogEnd = static_cast<std::int32_t>(std::lround(day.fogEnd));
    _moonAlpha = day.moonAlpha;
    _starsAlpha = day.starsAlpha;
    _skyboxAtmosphereThickness = day.skyboxAtmosphereThickness;
    _skyboxExposure = day.skyboxExposure;
    // The sun's values have no fields of their own; they live in the Light, and without one they
    // are dropped.
    if (Light* sun = GetLight()) {
        sun->GetTransform().SetRotation(day.sunRotation);
        sun->SetColor(day.sunColor);
        sun->SetIntensity(day.sunIntensity);
    }
}

void LightModel::UpdateLight() {
    SetAmbientSkyColor();
    SetAmbientEquatorColor();
    SetAmbientGroundColor();
    SetFogColor();
    SetFogStart();
    SetCloudsColor();
    SetFogEnd();
    SetOceanBaseColor();
    SetOceanReflectionColor();
    SetTerrainMultiplierColor();
    SetTerrainAdditionColor();
    SetTerrainEdgeColor();
    SetTerrainShadowColor();
    SetTerrainEnvironmentColor();
    SetTerrainShadowDistance();
    SetLightDirection();
    SetLightColor();
    SetSkyboxAdditiveSkyboxColor();
    SetSkyboxSunKeywordID();
    SetMoonAlpha();
    SetStarsAlpha();
    SetSkyboxAtmosphereThickness();
    SetSkyboxExposure();
    SetSkyboxSkyTint();
}

void LightModel::SetAmbientSkyColor() { RenderSettings::SetAmbientSkyColor(_skyColor); }
void LightModel::SetAmbientEquatorColor() { RenderSettings::SetAmbientEquatorColor(_equatorColor); }
void LightModel::SetAmbientGroundColor() { RenderSettings::SetAmbientGroundColor(_groundColor); }
void LightModel::SetFogColor() {
    // This only ever switches fog on. With `_useFog` off the renderer's fog switch is left as it
    // stands, while the colour and distances are still set.
    if (_useFog) RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(_fogColor);
}
void LightModel::SetFogStart() { RenderSettings::SetFogStartDistance(static_cast<float>(_fogStart)); }
void LightModel::SetFogEnd() { RenderSettings::SetFogEndDistance(static_cast<float>(_fogEnd)); }
void LightModel::SetCloudsColor() { CloudsMaterial().SetColor(PropertyIDCloudsColor, _cloudsColor); }
void LightModel::SetOceanBaseColor() { Shader::SetGlobalColor(PropertyIDOceanColorBase, _baseOceanColor); }
void LightModel::SetOceanReflectionColor() { Shader::SetGlobalColor(PropertyIDOceanColorReflection, _reflectionOceanColor); }
void LightModel::SetTerrainMultiplierColor() {
    Shader::SetGlobalColor(PropertyIDTerrainColorMultiplier, _multiplierTerrainInfluence);
}
void LightModel::SetTerrainAdditionColor() { Shader::SetGlobalColor(PropertyIDTerrainColorAddition, _additionTerrainInfluence); }
void LightModel::SetTerrainEdgeColor() { Shader::SetGlobalColor(PropertyIDTerrainColorEdge, _edgeTerrainInfluence); }
void LightModel::SetTerrainShadowColor() { Shader::SetGlobalColor(PropertyIDTerrainColorShadow, _shadowTerrainColor); }
void LightModel::SetTerrainEnvironmentColor() { Shader::SetGlobalColor(PropertyIDEnvironmentColor, _environmentTerrainColor); }
// Read from the quality settings on every update, so a changed shadow distance reaches the terrain
// by the next one.
void LightModel::SetTerrainShadowDistance() { Shader::SetGlobalFloat(PropertyIDTerrainShadowDistance, TerrainShadowDistance()); }
float LightModel::TerrainShadowDistance() const { return QualitySettings::ShadowDistance(); }

void LightModel::SetLightDirection() {
    Light* sun = GetLight();
    // Without a sun the shader keeps the direction it had.
    if (!sun) return;
    // Where the light comes from: the sun's rotation applied to the backward vector.
    const Vector3 from = sun->GetTransform().Rotation() * Vector3(0, 0, -1);
    // The fourth component is 0, the usual mark of a direction as opposed to a point. An unrotated
    // sun gives (0, 0, -1, 0).
    Shader::SetGlobalVector(PropertyIDLightDirection, Vector4(from, 0));
}

void LightModel::SetLightColor() {
    Light* sun = GetLight();
    if (!sun) return;
    const Color color = sun->GetColor();
    const float intensity = sun->Intensity();
    // Intensity is multiplied into all four channels, alpha included: colour (1, 0.5, 0.25, 1) at
    // intensity 2 is sent as (2, 1, 0.5, 2).
    Shader::SetGlobalVector(PropertyIDLightColor,
                            Vector4(color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity));
}

void LightModel::SetSkyboxAdditiveSkyboxColor() { SkyboxMaterial().SetColor(PropertyIDAdditiveColor, _skyboxAdditiveSkyboxColor); }

// The enumerators' names are themselves the shader keywords, so renaming one changes which keyword
// is switched.
void LightModel::SetSkyboxSunKeywordID() {
    __skyboxSunKeywordIDCurrent = GetSkyboxSunKeywordID();
    // The old keyword goes off before the new one comes on. When both are the same, as they are
    // while GetSkyboxSunKeywordID returns a constant, the reverse order would leave the keyword
    // off.
    Shader::DisableKeyword(std::string(EnumName(__skyboxSunKeywordIDLast)));
    Shader::EnableKeyword(std::string(EnumName(__skyboxSunKeywordIDCurrent)));
    __skyboxSunKeywordIDLast = __skyboxSunKeywordIDCurrent;
}

void LightModel::SetMoonAlpha() { MoonMaterial().SetFloat(PropertyIDAlpha, _moonAlpha); }
void LightModel::SetStarsAlpha() { StarsMaterial().SetFloat(PropertyIDAlpha, _starsAlpha); }
void LightModel::SetSkyboxAtmosphereThickness() {
    SkyboxMaterial().SetFloat(PropertyIDAtmosphereThickness, _skyboxAtmosphereThickness);
}
void LightModel::SetSkyboxExposure() { SkyboxMaterial().SetFloat(PropertyIDExposure, _skyboxExposure); }
void LightModel::SetSkyboxSkyTint() { SkyboxMaterial().SetColor(PropertyIDSkyTint, _skyboxSkyTint); }

// These four return references to the renderer's own materials, so what the setters write changes
// the sky directly, with no copy to hand back.
Material& LightModel::SkyboxMaterial() { return RenderSettings::Skybox(); }
Material& LightModel::MoonMaterial() { return RenderSettings::Moon(); }
Material& LightModel::StarsMaterial() { return RenderSettings::Stars(); }
Material& LightModel::CloudsMaterial() { return RenderSettings::Clouds(); }

REGISTER_COMPONENT(LightModel)

}  // namespace game
