// Which buffers a mesh renderer draws with, apart from the drawing itself.
#include <algorithm>

#include "engine/render/MeshData.h"
#include "engine/window/WorldRenderer.h"

namespace engine {

const GeometryBuffers& WorldRenderer::GeometryOf(const MeshRenderer& renderer, int level) {
    if (renderer.HasMesh())
        if (const MeshData* mesh = renderer.Mesh()) return _gpuMeshes.Of(*mesh);
    const auto levelIndex = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(_shapes.size()) - 1));
    return _shapes[levelIndex][static_cast<std::size_t>(renderer.Shape())];
}

}  // namespace engine
