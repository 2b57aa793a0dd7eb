#pragma once
#include <epoxy/gl.h>

#include "engine/math/Math.h"
#include "engine/window/GlProgram.h"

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

// The sky as a dome around the camera whose vertices carry the gradient's colours, so a
// pixel only reads its interpolated colour: a software renderer pays per pixel and per
// value it works out there. Its rings crowd toward the horizon, where the colour changes
// fastest, and stop where the gradient reaches the ground colour; the camera's clear colour
// is that colour, so the part below costs nothing. Drawn at the far plane, after the
// opaque world, only where the depth test finds nothing nearer.
class SkyDome {
public:
    SkyDome() = default;
    ~SkyDome();
    SkyDome(const SkyDome&) = delete;
    SkyDome& operator=(const SkyDome&) = delete;

    bool Build();
    // viewRotationProjection: the camera's projection times its view without the translation.
    void Draw(const Matrix4& viewRotationProjection, float nearClip, float farClip, const SkyGradient& gradient);

private:
    GlProgram _program;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    GLsizei _indexCount = 0;
    GLint _viewProjection = -1, _radius = -1, _top = -1, _horizon = -1, _ground = -1;
};

}  // namespace engine
