#pragma once
#include <epoxy/gl.h>

#include "engine/math/Math.h"
#include "engine/window/GlProgram.h"

namespace engine {

// What shows in the sky besides its gradient, as the render settings say now: the moon (its
// material's "_Alpha", opposite the sun), the stars (their material's "_Alpha") and the clouds
// (their material's "_ColorAdd": colour and opacity). Each part left at 0 is not drawn.
struct SkyObjectsLook {
    Vector3 moonDirection{0, 1, 0};  // a unit vector toward the moon
    float moonAlpha = 0;
    float starsAlpha = 0;
    Vector4 clouds{0};  // rgb and opacity
    float time = 0;     // seconds, for the clouds' drift
};
SkyObjectsLook CurrentSkyObjectsLook(float time);

// Stars, moon and clouds as a few small meshes on the sky dome's sphere: the stars as points,
// the moon and each cloud puff as a fan whose rim fades out through its vertex colours, so a
// pixel only blends an interpolated colour. Drawn after the dome, at the far plane, only where
// the depth test finds nothing nearer: they cost only the sky pixels they cover.
class SkyDomeObjects {
public:
    SkyDomeObjects() = default;
    ~SkyDomeObjects();
    SkyDomeObjects(const SkyDomeObjects&) = delete;
    SkyDomeObjects& operator=(const SkyDomeObjects&) = delete;

    bool Build();
    // Call with the dome's depth state set (far plane, no depth writes). Returns the triangles drawn.
    int Draw(const Matrix4& viewRotationProjection, float radius, const SkyObjectsLook& look);

private:
    struct Part {
        GLint first = 0;
        GLsizei count = 0;
    };
    GlProgram _program;
    GLuint _vao = 0, _vbo = 0;
    Part _stars, _moon, _clouds;
    GLint _viewProjection = -1, _radius = -1, _orient = -1, _tint = -1, _pointSize = -1;
};

}  // namespace engine
