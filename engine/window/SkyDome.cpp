#include "engine/window/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewRotationProjection;
uniform float uRadius;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
    float up = aDirection.y;
    vColor = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uGround, min(1.0, -up * 4.0));
    gl_Position = uViewRotationProjection * vec4(aDirection * uRadius, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

constexpr int kSegments = 48;
constexpr int kRingsAbove = 16;  // at up = (k / 16)^2: even steps of the square root
constexpr float kRingsBelow[] = {-1.0f / 32, -1.0f / 16, -1.0f / 8, -3.0f / 16, SkyGradient::kLowestGradient};

}  // namespace

float SkyHiddenBelow(const Vector3& eye, float nearClip, float farClip, const std::vector<WaterSurface>& waters) {
    float hiddenBelow = -1;
    for (const WaterSurface& water : waters) {
        const float height = eye.y - water.level;
        if (!(height > 0) || height < nearClip || !(farClip > height)) continue;
        if (eye.x <= water.minX || eye.x >= water.maxX || eye.z <= water.minZ || eye.z >= water.maxZ) continue;
        // A direction down at angle a meets the surface height / tan(a) away across it and
        // height / sin(a) away along it; a margin keeps it clear of the edges and the far plane.
        const float reach = 0.99f * std::min({eye.x - water.minX, water.maxX - eye.x, eye.z - water.minZ, water.maxZ - eye.z});
        const float steepest = std::max(std::atan2(height, reach), std::asin(std::min(1.0f, height / (0.99f * farClip))));
        hiddenBelow = std::max(hiddenBelow, -std::sin(steepest));
    }
    return hiddenBelow;
}

Vector3 SkyGradient::At(float up) const {
    if (up >= 0) return glm::mix(horizon, top, std::sqrt(std::min(up, 1.0f)));
    return glm::mix(horizon, ground, std::min(1.0f, -up * 4.0f));
}

namespace {
Vector3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
}  // namespace

SkyGradient CurrentSkyGradient() {
    Material& skybox = RenderSettings::Skybox();
    Color top = RenderSettings::SkyColor();
    static const int tintId = Shader::PropertyToID("_SkyTint");
    static const int exposureId = Shader::PropertyToID("_Exposure");
    static const int thicknessId = Shader::PropertyToID("_AtmosphereThickness");
    static const int additiveId = Shader::PropertyToID("_AdditiveColor");
    const ShaderProperties& properties = skybox.Properties();
    if (properties.colors.contains(tintId)) {
        const Color tint = skybox.GetColor(tintId);
        top = {top.r * tint.r * 2, top.g * tint.g * 2, top.b * tint.b * 2, 1};
    }
    float exposure = properties.floats.contains(exposureId) ? skybox.GetFloat(exposureId) : 1.0f;
    exposure = std::isfinite(exposure) ? std::clamp(exposure, 0.0f, 8.0f) : 1.0f;
    SkyGradient gradient;
    gradient.top = glm::clamp(Rgb(top) * exposure, 0.0f, 1.0f);
    // The horizon is paler than the zenith, or the fog's colour where there is fog.
    gradient.horizon = RenderSettings::Fog() ? Rgb(RenderSettings::FogColor()) : glm::mix(gradient.top, Vector3(1.0f), 0.45f);
    if (properties.floats.contains(thicknessId)) {
        const float thickness = skybox.GetFloat(thicknessId);
        if (std::isfinite(thickness)) gradient.top = glm::mix(gradient.top, gradient.horizon, std::clamp(0.25f * (thickness - 1), 0.0f, 0.5f));
    }
    if (properties.colors.contains(additiveId)) {
        const Vector3 added = Rgb(skybox.GetColor(additiveId));
        gradient.top = glm::clamp(gradient.top + added, 0.0f, 1.0f);
        gradient.horizon = glm::clamp(gradient.horizon + added, 0.0f, 1.0f);
    }
    gradient.ground = Rgb(RenderSettings::AmbientGroundColor());
    return gradient;
}

SkyDome::~SkyDome() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
}

bool SkyDome::Build() {
    if (!_program.Build("sky", kSkyVertex, kSkyFragment) || !_objects.Build()) return false;
    _viewProjection = _program.Uniform("uViewRotationProjection");
    _radius = _program.Uniform("uRadius");
    _top = _program.Uniform("uTop");
    _horizon = _program.Uniform("uHorizon");
    _ground = _program.Uniform("uGround");

    // Rings from the lowest up to the zenith, each a circle of unit directions.
    std::vector<float> ups(std::rbegin(kRingsBelow), std::rend(kRingsBelow));
    for (int k = 0; k <= kRingsAbove; ++k) {
        const float step = static_cast<float>(k) / kRingsAbove;
        ups.push_back(step * step);
    }
    std::vector<Vector3> directions;
    for (float up : ups) {
        const float across = std::sqrt(std::max(0.0f, 1.0f - up * up));
        for (int s = 0; s < kSegments; ++s) {
            const float angle = 2.0f * 3.14159265f * static_cast<float>(s) / kSegments;
            directions.push_back({std::cos(angle) * across, up, std::sin(angle) * across});
        }
    }
    // From the zenith's band down, so leaving out the lowest bands is drawing fewer indices.
    std::vector<std::uint32_t> indices;
    _bandBottoms.clear();
    for (std::uint32_t ring = static_cast<std::uint32_t>(ups.size()) - 1; ring-- > 0;) {
        _bandBottoms.push_back(ups[ring]);
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            const std::uint32_t next = (s + 1) % kSegments;
            const std::uint32_t a = ring * kSegments + s, b = ring * kSegments + next;
            const std::uint32_t c = a + kSegments, d = b + kSegments;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    _indexCount = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(Vector3)), directions.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glBindVertexArray(0);
    return true;
}

int SkyDome::Draw(const Matrix4& viewRotationProjection, float nearClip, float farClip, const SkyGradient& gradient,
                  float hiddenBelow, const SkyObjectsLook& objects) {
    if (!_indexCount) return 0;
    // A band is hidden when its upper ring is: the flat facets between a ring's points dip
    // further down than the ring, never higher.
    std::size_t bands = 0;
    while (bands < _bandBottoms.size() && (bands == 0 || _bandBottoms[bands - 1] > hiddenBelow)) ++bands;
    const GLsizei count = static_cast<GLsizei>(bands * kSegments * 6);
    // Halfway between the clip planes the dome is never cut (its flat facets stay within a
    // percent of the radius); the depth range puts every pixel of it on the far plane.
    const float radius = 0.5f * (nearClip + farClip);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDepthRange(1.0, 1.0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewRotationProjection));
    glUniform1f(_radius, radius);
    glUniform3fv(_top, 1, glm::value_ptr(gradient.top));
    glUniform3fv(_horizon, 1, glm::value_ptr(gradient.horizon));
    glUniform3fv(_ground, 1, glm::value_ptr(gradient.ground));
    glBindVertexArray(_vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    _objects.Draw(viewRotationProjection, radius, objects);
    glDepthRange(0.0, 1.0);
    glDepthMask(GL_TRUE);
    return count / 3;
}

}  // namespace engine
