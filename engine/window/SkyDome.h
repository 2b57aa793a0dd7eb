#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/Math.h"
#include "engine/window/GlProgram.h"
#include "engine/window/SkyDomeObjects.h"
#include "engine/window/TerrainUnderWater.h"

namespace engine {

// The sky's colours by how far a view direction points up (its y, from -1 to 1): from the
// horizon to the zenith's colour along the square root, and down to the ground colour by a
// quarter of the way down, which it keeps below that.
struct SkyGradient {
    Vector3 top{0};
    Vector3 horizon{0};
    Vector3 ground{0};
    Vector3 At(float up) const;
    // Below this the sky is the ground colour alone.
    static constexpr float kLowestGradient = -0.25f;
};

// The gradient as the render settings and the sky's material say now: the zenith is the sky
// colour, tinted by "_SkyTint" (0.5 leaves it) and scaled by "_Exposure"; the horizon is the
// fog's colour where there is fog, else a paler zenith; a thicker atmosphere
// ("_AtmosphereThickness" above 1) spreads the horizon's colour up the sky; "_AdditiveColor"
// is added to both; the ground is the ambient ground colour.
SkyGradient CurrentSkyGradient();

// The highest view direction (its y, the sine of its angle above the horizon) below which an
// opaque level water surface hides the sky everywhere around a camera at `eye`: every
// direction at or below it meets one surface inside its rectangle, nearer than the far plane.
// -1 when none does (the camera is not over a surface, or is at or under its level).
float SkyHiddenBelow(const Vector3& eye, float nearClip, float farClip, const std::vector<WaterSurface>& waters);

// The sky as a dome around the camera whose vertices carry the gradient's colours, so a
// pixel only reads its interpolated colour: a software renderer pays per pixel and per
// value it works out there. Its rings crowd toward the horizon, where the colour changes
// fastest, and stop where the gradient reaches the ground colour; the camera's clear colour
// is that colour, so the part below costs nothing. Drawn at the far plane, after the
// opaque world, only where the depth test finds nothing nearer; the bands below the horizon
// that the sea hides all around are not drawn at all.
class SkyDome {
public:
    SkyDome() = default;
    ~SkyDome();
    SkyDome(const SkyDome&) = delete;
    SkyDome& operator=(const SkyDome&) = delete;

    bool Build();
    // viewRotationProjection: the camera's projection times its view without the translation;
    // hiddenBelow: the bands wholly at or below this direction's y are left out (SkyHiddenBelow).
    // Returns how many triangles it drew.
    // The moon, stars and clouds follow on the dome as objects says. Returns the dome's triangles.
    int Draw(const Matrix4& viewRotationProjection, float nearClip, float farClip, const SkyGradient& gradient,
             float hiddenBelow = -1, const SkyObjectsLook& objects = {});

private:
    GlProgram _program;
    SkyDomeObjects _objects;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    GLsizei _indexCount = 0;
    std::vector<float> _bandBottoms;  // each band's lower ring, from the zenith's band down
    GLint _viewProjection = -1, _radius = -1, _top = -1, _horizon = -1, _ground = -1;
};

}  // namespace engine
