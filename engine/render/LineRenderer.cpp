/*
 * Edits a line's stored points with bounds checks and converts them to world space on request.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

// A negative count becomes zero. Shrinking drops points from the end and leaves the others as they
// were.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {0, 0, 0};
    return _positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    const Matrix4 toWorld = GetTransform().LocalToWorldMatrix();
    // The fourth component of 1 makes the matrix's translation apply, so points follow the
    // object's position as well as its rotation and scale.
    for (const Vector3& point : _positions) world.push_back(Vector3(toWorld * Vector4(point, 1)));
    return world;
}

}  // namespace engine

REGISTER_COMPONENT(engine::LineRenderer)
