#include "engine/window/WaterReflection.h"

#include <cmath>

#include "engine/render/Shader.h"

namespace engine {

std::shared_ptr<Texture> ReflectionTextureOf(const Material& material, const std::shared_ptr<RenderTexture>& drawingInto) {
    static const int id = Shader::PropertyToID("_ReflectionTex");
    std::shared_ptr<Texture> texture = material.GetTexture(id);
    if (!texture || !texture->IsRenderTexture() || texture == drawingInto) return nullptr;
    const auto* target = static_cast<const RenderTexture*>(texture.get());
    return target->RenderCount() > 0 && target->IsCreated() ? texture : nullptr;
}

// A camera's own view already turns z round (it looks down -z in camera space): its rotation
// part has a negative determinant, and a mirror turns that back.
bool MirroredView(const Matrix4& worldToCamera) { return glm::determinant(glm::mat3(worldToCamera)) > 0; }

bool TooSmallToReflect(float radius, float distance, float projectionYScale, int targetHeight) {
    if (!(distance > radius)) return false;  // the camera is inside it or at it
    const float texels = radius * std::abs(projectionYScale) / distance * 0.5f * static_cast<float>(targetHeight);
    return texels < kSmallestReflectedTexels;
}

Vector3 WaterLightDirection(const Material& material, const Vector3& fallback) {
    static const int id = Shader::PropertyToID("_LightDirection");
    if (!material.Properties().vectors.contains(id)) return fallback;
    const Vector3 toSun(material.GetVector(id));
    const float length = glm::length(toSun);
    return length > 1e-6f ? -toSun / length : fallback;
}

}  // namespace engine
