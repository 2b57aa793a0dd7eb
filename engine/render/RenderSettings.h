#pragma once
#include "engine/math/Math.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's environment: ambient light (sky, equator and ground colours of a
// three-colour gradient), fog, the sky colour and sky material, and whether
// faces are culled the other way round (mirror renders).
class RenderSettings {
public:
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    static bool Fog();
    static void SetFog(bool enabled);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogDensity();
    static void SetFogDensity(float density);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    // The colour of the sky behind everything, for cameras that clear to the sky.
    static Color SkyColor();
    static void SetSkyColor(const Color& color);
    // The sky's material; its "_SkyTint" and "_Exposure" tint the sky colour.
    static Material& Skybox();
    // The moon's and the stars' materials ("_Alpha": how much of them shows, 0 none) and the
    // clouds' ("_ColorAdd": their colour and opacity). The moon stands opposite the sun.
    static Material& Moon();
    static Material& Stars();
    static Material& Clouds();

    static bool InvertCulling();
    static void SetInvertCulling(bool inverted);
};

}  // namespace engine
