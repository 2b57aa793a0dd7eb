#include "engine/window/SkyDomeObjects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

const char* kObjectsVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewRotationProjection;
uniform mat3 uOrient;
uniform float uRadius;
uniform vec4 uTint;
uniform float uPointSize;
out vec4 vColor;
void main() {
    vColor = aColor * uTint;
    gl_PointSize = uPointSize;
    gl_Position = uViewRotationProjection * vec4(uOrient * aDirection * uRadius, 1.0);
}
)";

const char* kObjectsFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

struct SkyVertex {
    Vector3 direction;
    Vector4 color;
};

constexpr float kPi = 3.14159265f;
constexpr int kStarCount = 320;
constexpr float kMoonRadius = 0.036f;  // radians across the sky, larger than life to read on a phone
constexpr int kFanSegments = 20;

// A repeatable scatter without a random source: the fractional parts of multiples of
// irrational numbers spread evenly.
float Scatter(int index, float step) {
    const float value = static_cast<float>(index) * step;
    return value - std::floor(value);
}

// Unit direction at an azimuth and a height above the horizon, both in radians.
Vector3 Direction(float azimuth, float elevation) {
    return {std::cos(elevation) * std::sin(azimuth), std::sin(elevation), std::cos(elevation) * std::cos(azimuth)};
}

// A fan around centre on the unit sphere: an ellipse of half-widths across and up (radians),
// its inside coloured inner, fading to outer at its rim, as triangles.
void AddFan(std::vector<SkyVertex>& out, const Vector3& centre, float across, float up, const Vector4& inner,
            const Vector4& outer) {
    const Vector3 right = glm::normalize(std::abs(centre.y) > 0.99f ? Vector3(1, 0, 0) : glm::cross(Vector3(0, 1, 0), centre));
    const Vector3 top = glm::cross(centre, right);
    auto rim = [&](int segment) {
        const float angle = 2 * kPi * static_cast<float>(segment) / kFanSegments;
        return glm::normalize(centre + right * (std::cos(angle) * across) + top * (std::sin(angle) * up));
    };
    for (int s = 0; s < kFanSegments; ++s) {
        out.push_back({centre, inner});
        out.push_back({rim(s), outer});
        out.push_back({rim(s + 1), outer});
    }
}

// A ring between two ellipses of the same fan, for a glow that fades outward.
void AddRing(std::vector<SkyVertex>& out, const Vector3& centre, float innerRadius, float outerRadius,
             const Vector4& innerColor, const Vector4& outerColor) {
    const Vector3 right = glm::normalize(std::abs(centre.y) > 0.99f ? Vector3(1, 0, 0) : glm::cross(Vector3(0, 1, 0), centre));
    const Vector3 top = glm::cross(centre, right);
    auto at = [&](int segment, float radius) {
        const float angle = 2 * kPi * static_cast<float>(segment) / kFanSegments;
        return glm::normalize(centre + (right * std::cos(angle) + top * std::sin(angle)) * radius);
    };
    for (int s = 0; s < kFanSegments; ++s) {
        const SkyVertex a{at(s, innerRadius), innerColor}, b{at(s + 1, innerRadius), innerColor};
        const SkyVertex c{at(s, outerRadius), outerColor}, d{at(s + 1, outerRadius), outerColor};
        out.insert(out.end(), {a, c, b, b, c, d});
    }
}

// Rotation taking +Z to direction, with up kept as near the world's up as it can.
glm::mat3 TowardFromForward(const Vector3& direction) {
    const Vector3 forward = glm::normalize(direction);
    const Vector3 right = glm::normalize(std::abs(forward.y) > 0.99f ? Vector3(1, 0, 0) : glm::cross(Vector3(0, 1, 0), forward));
    const Vector3 up = glm::cross(forward, right);
    return glm::mat3(right, up, forward);
}

float Alpha(const Material& material, int id) {
    return material.Properties().floats.contains(id) ? std::clamp(material.GetFloat(id), 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SkyObjectsLook CurrentSkyObjectsLook(float time) {
    static const int alphaId = Shader::PropertyToID("_Alpha");
    static const int cloudsId = Shader::PropertyToID("_ColorAdd");
    static const int lightDirectionId = Shader::PropertyToID("Light_Direction");
    SkyObjectsLook look;
    look.time = time;
    look.moonAlpha = Alpha(RenderSettings::Moon(), alphaId);
    look.starsAlpha = Alpha(RenderSettings::Stars(), alphaId);
    const Material& clouds = RenderSettings::Clouds();
    if (clouds.Properties().colors.contains(cloudsId)) {
        const Color c = clouds.GetColor(cloudsId);
        look.clouds = glm::clamp(Vector4(c.r, c.g, c.b, c.a), 0.0f, 1.0f);
    }
    // The moon stands where the sun is not: opposite where the sun's light comes from.
    Vector3 sunFrom{0, -1, 0};
    if (Shader::HasGlobal(lightDirectionId) && glm::length(Vector3(Shader::GetGlobalVector(lightDirectionId))) > 1e-6f)
        sunFrom = Vector3(Shader::GetGlobalVector(lightDirectionId));
    else if (Light* sun = Light::Sun())
        sunFrom = -sun->Direction();
    look.moonDirection = glm::normalize(-sunFrom);
    return look;
}

SkyDomeObjects::~SkyDomeObjects() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
}

bool SkyDomeObjects::Build() {
    if (!_program.Build("sky objects", kObjectsVertex, kObjectsFragment)) return false;
    _viewProjection = _program.Uniform("uViewRotationProjection");
    _radius = _program.Uniform("uRadius");
    _orient = _program.Uniform("uOrient");
    _tint = _program.Uniform("uTint");
    _pointSize = _program.Uniform("uPointSize");

    std::vector<SkyVertex> vertices;
    // Stars over the upper sky, evenly by area, dimmer toward the horizon's haze.
    _stars.first = 0;
    for (int i = 0; i < kStarCount; ++i) {
        const float up = 0.04f + 0.96f * Scatter(i, 0.7548776662f);
        const float azimuth = 2 * kPi * Scatter(i, 0.5698402910f);
        const float brightness = (0.45f + 0.55f * Scatter(i, 0.4142135624f)) * std::min(1.0f, up / 0.2f);
        vertices.push_back({Direction(azimuth, std::asin(up)), {1.0f, 0.97f, 0.9f, brightness}});
    }
    _stars.count = kStarCount;

    // The moon around +Z (turned toward its place each frame): a pale disk, a little darker
    // at its edge, in a soft glow.
    _moon.first = static_cast<GLint>(vertices.size());
    AddFan(vertices, {0, 0, 1}, kMoonRadius, kMoonRadius, {1, 1, 0.96f, 1}, {0.86f, 0.87f, 0.85f, 1});
    AddRing(vertices, {0, 0, 1}, kMoonRadius, kMoonRadius * 3.5f, {0.8f, 0.85f, 1, 0.22f}, {0.8f, 0.85f, 1, 0});
    _moon.count = static_cast<GLsizei>(vertices.size()) - _moon.first;

    // Clouds low over the horizon all around, each a few soft puffs side by side.
    _clouds.first = static_cast<GLint>(vertices.size());
    constexpr int kClouds = 11;
    for (int c = 0; c < kClouds; ++c) {
        const float azimuth = 2 * kPi * (static_cast<float>(c) + 0.6f * Scatter(c, 0.618034f)) / kClouds;
        const float elevation = 0.07f + 0.22f * Scatter(c, 0.7548777f);
        const float size = 0.75f + 0.6f * Scatter(c, 0.4142136f);
        const int puffs = 3 + c % 3;
        for (int p = 0; p < puffs; ++p) {
            const float offset = (static_cast<float>(p) - 0.5f * static_cast<float>(puffs - 1)) * 0.085f * size;
            const float lift = (p % 2 ? 0.018f : 0.0f) * size;
            const Vector3 centre = Direction(azimuth + offset / std::cos(elevation), elevation + lift);
            AddFan(vertices, centre, 0.09f * size, 0.038f * size, {1, 1, 1, 0.9f}, {0.92f, 0.93f, 0.96f, 0});
        }
    }
    _clouds.count = static_cast<GLsizei>(vertices.size()) - _clouds.first;

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SkyVertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SkyVertex), reinterpret_cast<void*>(offsetof(SkyVertex, direction)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SkyVertex), reinterpret_cast<void*>(offsetof(SkyVertex, color)));
    glBindVertexArray(0);
    return true;
}

int SkyDomeObjects::Draw(const Matrix4& viewRotationProjection, float radius, const SkyObjectsLook& look) {
    const bool stars = look.starsAlpha > 0.004f, clouds = look.clouds.a > 0.004f;
    // A moon below the horizon, glow and all, is never drawn.
    const bool moon = look.moonAlpha > 0.004f && look.moonDirection.y > -kMoonRadius * 3.5f;
    if (!_vao || !(stars || moon || clouds)) return 0;
    int triangles = 0;
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewRotationProjection));
    // A hair inside the dome so the depth test's equal case never loses to rounding.
    glUniform1f(_radius, radius * 0.999f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    if (stars) {
        const glm::mat3 still(1.0f);
        glUniformMatrix3fv(_orient, 1, GL_FALSE, glm::value_ptr(still));
        glUniform4f(_tint, 1, 1, 1, look.starsAlpha);
        glUniform1f(_pointSize, 2.0f);
        glEnable(GL_PROGRAM_POINT_SIZE);
        glDrawArrays(GL_POINTS, _stars.first, _stars.count);
        glDisable(GL_PROGRAM_POINT_SIZE);
    }
    glUniform1f(_pointSize, 1.0f);
    if (moon) {
        const glm::mat3 toward = TowardFromForward(look.moonDirection);
        glUniformMatrix3fv(_orient, 1, GL_FALSE, glm::value_ptr(toward));
        glUniform4f(_tint, 1, 1, 1, look.moonAlpha);
        glDrawArrays(GL_TRIANGLES, _moon.first, _moon.count);
        triangles += _moon.count / 3;
    }
    if (clouds) {
        // The clouds drift slowly round the sky.
        const float angle = std::fmod(look.time * 0.003f, 2 * kPi);
        const glm::mat3 drift(glm::rotate(Matrix4(1.0f), angle, Vector3(0, 1, 0)));
        glUniformMatrix3fv(_orient, 1, GL_FALSE, glm::value_ptr(drift));
        glUniform4fv(_tint, 1, glm::value_ptr(look.clouds));
        glDrawArrays(GL_TRIANGLES, _clouds.first, _clouds.count);
        triangles += _clouds.count / 3;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return triangles;
}

}  // namespace engine
