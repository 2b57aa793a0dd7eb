// Which buffers a mesh renderer draws with, apart from the drawing itself.
#include "engine/render/MeshData.h"
#include "engine/window/WorldRenderer.h"

namespace engine {

const GeometryBuffers& WorldRenderer::GeometryOf(const MeshRenderer& renderer) {
    if (renderer.HasMesh())
        if (const MeshData* mesh = renderer.Mesh()) return _gpuMeshes.Of(*mesh);
    return _shapes[static_cast<std::size_t>(renderer.Shape())];
}

}  // namespace engine
