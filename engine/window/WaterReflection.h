#pragma once
// What the window needs to draw the sea's reflection: the texture a water material samples,
// and whether a view is a mirror image.
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// The reflection a water material samples ("_ReflectionTex"): a render texture drawn at least
// once, never the one the camera is drawing into now; else null.
std::shared_ptr<Texture> ReflectionTextureOf(const Material& material, const std::shared_ptr<RenderTexture>& drawingInto);

// Whether a view is mirrored by a reflection (the winding of its triangles turned round). Such
// a view of the sea's mirror image sees what lies above the water.
bool MirroredView(const Matrix4& worldToCamera);

// Whether a mesh is too small to show in a mirrored view: its bounding sphere, `distance` away,
// would cover less than `kSmallestReflectedTexels` texels of radius on a target `targetHeight`
// texels high, under a projection whose vertical scale is `projectionYScale`. The reflection
// is drawn small and shaken by the ripples: small props are left out of it.
inline constexpr float kSmallestReflectedTexels = 2.0f;
bool TooSmallToReflect(float radius, float distance, float projectionYScale, int targetHeight);

// The way the light travels for a water material that is told where the sun is
// ("_LightDirection", the way to the sun); `fallback` when it is not.
Vector3 WaterLightDirection(const Material& material, const Vector3& fallback);

}  // namespace engine
