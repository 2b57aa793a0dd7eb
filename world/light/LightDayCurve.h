#pragma once
// The islands' light over one game day: keys over the day's phase (0 at midnight, up to just
// below 1 at the next) for every value the day light sets. Between two keys a value moves in a
// straight line (a rotation along the shorter arc); after the day's last key it moves on to the
// first key of the next day, so midnight has no seam.
//
// Asset: data/assets/DayLight.json, every track listed with at least one key:
//   { "skyColor": [ { "time": 0, "value": [0.1, 0.13, 0.26] }, ... ], ...,
//     "fogStart": [ { "time": 0, "value": 30 } ], ..., "sunRotation": [ { "time": 0, "value": [-18, 0, 0] } ] }
// Key times lie in 0..1 and rise strictly; colour channels lie in 0..8 (an HDR tint may pass 1),
// alphas in 0..1, distances are not negative, and the fog ends beyond where it starts.
#include <vector>

#include "core/helpers/AssetOrInline.h"

namespace game {

struct DayColorKey {
    float time = 0;
    Color value{0, 0, 0, 1};
    FIELDS(DayColorKey, time, value)
};

struct DayFloatKey {
    float time = 0;
    float value = 0;
    FIELDS(DayFloatKey, time, value)
};

// A rotation as Euler angles in degrees (pitch, yaw, roll).
struct DayRotationKey {
    float time = 0;
    Vector3 value{0, 0, 0};
    FIELDS(DayRotationKey, time, value)
};

// Everything the curve gives at one moment of the day.
struct LightDayValues {
    Color skyColor, equatorColor, groundColor, fogColor;
    Color baseOceanColor, reflectionOceanColor;
    Color multiplierTerrainInfluence, additionTerrainInfluence, edgeTerrainInfluence, shadowTerrainColor,
        environmentTerrainColor;
    Color skyboxSkyTint, skyboxAdditiveSkyboxColor, cloudsColor;
    float fogStart = 0, fogEnd = 0;
    float moonAlpha = 0, starsAlpha = 0, skyboxAtmosphereThickness = 0, skyboxExposure = 0;
    Quaternion sunRotation{1, 0, 0, 0};
    Color sunColor;
    float sunIntensity = 0;
};

struct LightDayCurve {
    std::vector<DayColorKey> skyColor, equatorColor, groundColor, fogColor;
    std::vector<DayColorKey> baseOceanColor, reflectionOceanColor;
    std::vector<DayColorKey> multiplierTerrainInfluence, additionTerrainInfluence, edgeTerrainInfluence,
        shadowTerrainColor, environmentTerrainColor;
    std::vector<DayColorKey> skyboxSkyTint, skyboxAdditiveSkyboxColor, cloudsColor;
    std::vector<DayFloatKey> fogStart, fogEnd;
    std::vector<DayFloatKey> moonAlpha, starsAlpha, skyboxAtmosphereThickness, skyboxExposure;
    std::vector<DayRotationKey> sunRotation;
    std::vector<DayColorKey> sunColor;
    std::vector<DayFloatKey> sunIntensity;

    // An empty curve (no tracks): the light keeps the values it has.
    bool Empty() const { return skyColor.empty(); }
    // The values at a phase of the day; phases outside 0..1 wrap into it.
    LightDayValues Sample(float phase) const;
    void Validate(ReadContext& context) const;

    FIELDS(LightDayCurve, skyColor, equatorColor, groundColor, fogColor, baseOceanColor, reflectionOceanColor,
           multiplierTerrainInfluence, additionTerrainInfluence, edgeTerrainInfluence, shadowTerrainColor,
           environmentTerrainColor, skyboxSkyTint, skyboxAdditiveSkyboxColor, cloudsColor, fogStart, fogEnd, moonAlpha,
           starsAlpha, skyboxAtmosphereThickness, skyboxExposure, sunRotation, sunColor, sunIntensity)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(LightDayCurve)
