#pragma once
// Day and night on the islands. Every frame (GameUpdateModel.OnUpdate) the light takes the
// time of day from the game clock, samples the day curve there into its own fields and the
// sun light (rotation, colour, intensity), and copies them into the renderer: ambient light,
// fog, the global shader values the land, sea and sky read, the sun's direction and colour,
// and the sky's, moon's, stars' and clouds' materials. While the clock stands still, so does
// the light. Nothing is saved: the time of day comes from the clock's saved ticks.
//
// Scene data: { "type": "LightModel", "_dayCurve": "assets/DayLight.json",
//               "_light": {"ref": "/Sun", "component": "Light"} }
// Without `_light` the scene's sun (Light::Sun) is used; without the clock or the frame loop
// set, the first found in the scene. A scene without a day curve keeps the fields' values.
#include <cstdint>

#include "core/frameloop/GameUpdateModel.h"
#include "core/helpers/Enum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "world/light/LightDayCurve.h"
#include "world/time/GameTimeModel.h"

namespace game {

#define FG_SKYBOX_SUN_KEYWORD_ID(X) X(_SUNDISK_NONE, 0) X(_SUNDISK_SIMPLE, 1) X(_SUNDISK_HIGH_QUALITY, 2)
GAME_ENUM(SkyboxSunKeywordID, int, FG_SKYBOX_SUN_KEYWORD_ID)

class LightModel : public Behaviour {
public:
    LightModel();

    // The phase of the day for a clock: its ticks within the current day as a fraction of the
    // day, from 0 up to just below 1. The sum and the remainder wrap as unsigned 64-bit.
    static float Phase(std::uint64_t dataTicks, std::uint64_t startTicks, std::uint64_t dayDuration);

    void OnEnable() override;
    void OnDisable() override;

    GameTimeModel* GetGameTimeModel();
    GameUpdateModel* GetGameUpdateModel();
    Light* GetLight();

    // One frame's step: the time of day from the clock, the curve sampled there, the light applied.
    void UpdateTime();
    // Sets the curve's values at a phase into the fields and the sun light.
    void SampleDay(float phase);
    // Applies every value to the renderer, in the order below.
    void UpdateLight();

    void SetAmbientSkyColor();
    void SetAmbientEquatorColor();
    void SetAmbientGroundColor();
    void SetFogColor();
    void SetFogStart();
    void SetFogEnd();
    void SetCloudsColor();
    void SetOceanBaseColor();
    void SetOceanReflectionColor();
    void SetTerrainMultiplierColor();
    void SetTerrainAdditionColor();
    void SetTerrainEdgeColor();
    void SetTerrainShadowColor();
    void SetTerrainEnvironmentColor();
    void SetTerrainShadowDistance();
    void SetLightDirection();
    void SetLightColor();
    void SetSkyboxAdditiveSkyboxColor();
    void SetSkyboxSunKeywordID();
    void SetMoonAlpha();
    void SetStarsAlpha();
    void SetSkyboxAtmosphereThickness();
    void SetSkyboxExposure();
    void SetSkyboxSkyTint();

    Color SkyColor() const { return _skyColor; }
    Color EquatorColor() const { return _equatorColor; }
    Color GroundColor() const { return _groundColor; }
    Color FogColor() const { return _fogColor; }
    Color OceanBaseColor() const { return _baseOceanColor; }
    Color OceanReflectionColor() const { return _reflectionOceanColor; }
    Color TerrainMultiplierColor() const { return _multiplierTerrainInfluence; }
    Color TerrainAdditionColor() const { return _additionTerrainInfluence; }
    Color TerrainEdgeColor() const { return _edgeTerrainInfluence; }
    Color TerrainShadowColor() const { return _shadowTerrainColor; }
    Color TerrainEnvironmentColor() const { return _environmentTerrainColor; }
    Color SkyboxSkyTint() const { return _skyboxSkyTint; }
    Color SkyboxAdditiveSkyboxColor() const { return _skyboxAdditiveSkyboxColor; }
    Color CloudsColor() const { return _cloudsColor; }
    std::int32_t FogStart() const { return _fogStart; }
    std::int32_t FogEnd() const { return _fogEnd; }
    float MoonAlpha() const { return _moonAlpha; }
    float StarsAlpha() const { return _starsAlpha; }
    float SkyboxAtmosphereThickness() const { return _skyboxAtmosphereThickness; }
    float SkyboxExposure() const { return _skyboxExposure; }
    // The quality settings' shadow distance.
    float TerrainShadowDistance() const;
    // The sky's sun disk is always off.
    SkyboxSunKeywordID GetSkyboxSunKeywordID() const { return SkyboxSunKeywordID::_SUNDISK_NONE; }
    float NormalizedTime() const { return __normalizedTime; }
    const LightDayCurve& DayCurve() const { return _dayCurve; }
    void SetDayCurve(LightDayCurve curve) { _dayCurve = std::move(curve); }

    // The materials the light drives: the renderer's sky, moon, stars and clouds.
    static Material& SkyboxMaterial();
    static Material& MoonMaterial();
    static Material& StarsMaterial();
    static Material& CloudsMaterial();

    // Shader property identifiers, resolved once when the component is made.
    const int PropertyIDAdditiveColor;
    const int PropertyIDAlpha;
    const int PropertyIDAtmosphereThickness;
    const int PropertyIDSkyTint;
    const int PropertyIDExposure;
    const int PropertyIDCloudsColor;
    const int PropertyIDLightColor;
    const int PropertyIDLightDirection;
    const int PropertyIDTerrainShadowDistance;
    const int PropertyIDEnvironmentColor;
    const int PropertyIDTerrainColorShadow;
    const int PropertyIDTerrainColorEdge;
    const int PropertyIDTerrainColorAddition;
    const int PropertyIDTerrainColorMultiplier;
    const int PropertyIDOceanColorReflection;
    const int PropertyIDOceanColorBase;

    FIELDS(LightModel, _skyColor, _equatorColor, _groundColor, _fogColor, _baseOceanColor, _reflectionOceanColor,
           _multiplierTerrainInfluence, _additionTerrainInfluence, _edgeTerrainInfluence, _shadowTerrainColor,
           _environmentTerrainColor, _skyboxSkyTint, _skyboxAdditiveSkyboxColor, _cloudsColor, _fogStart, _fogEnd,
           _moonAlpha, _starsAlpha, _skyboxAtmosphereThickness, _skyboxExposure, _useFog, _dayCurve, _light,
           _gameTimeModel, _gameUpdateModel)

private:
    Color _skyColor{0.6f, 0.66f, 0.75f, 1};
    Color _equatorColor{0.45f, 0.48f, 0.5f, 1};
    Color _groundColor{0.22f, 0.2f, 0.17f, 1};
    Color _fogColor{0.72f, 0.83f, 0.95f, 1};
    Color _baseOceanColor{0.08f, 0.36f, 0.52f, 1};
    Color _reflectionOceanColor{0.55f, 0.72f, 0.9f, 1};
    Color _multiplierTerrainInfluence{1, 1, 1, 1};
    Color _additionTerrainInfluence{0, 0, 0, 0};
    Color _edgeTerrainInfluence{1, 1, 1, 1};
    Color _shadowTerrainColor{0.3f, 0.32f, 0.4f, 1};
    Color _environmentTerrainColor{0.5f, 0.55f, 0.6f, 1};
    Color _skyboxSkyTint{0.5f, 0.5f, 0.5f, 1};
    Color _skyboxAdditiveSkyboxColor{0, 0, 0, 0};
    Color _cloudsColor{1, 1, 1, 0.9f};
    std::int32_t _fogStart = 90;
    std::int32_t _fogEnd = 480;
    float _moonAlpha = 0;
    float _starsAlpha = 0;
    float _skyboxAtmosphereThickness = 1;
    float _skyboxExposure = 1.3f;
    // Switches the renderer's fog on while the light runs (the fog's colour and distances are the light's).
    bool _useFog = true;
    LightDayCurve _dayCurve;
    Handle<Light> _light;
    Handle<GameTimeModel> _gameTimeModel;
    Handle<GameUpdateModel> _gameUpdateModel;

    float __normalizedTime = 0;
    SkyboxSunKeywordID __skyboxSunKeywordIDLast = SkyboxSunKeywordID::_SUNDISK_NONE;
    SkyboxSunKeywordID __skyboxSunKeywordIDCurrent = SkyboxSunKeywordID::_SUNDISK_NONE;
    Subscriptions _subscriptions;
};

}  // namespace game
