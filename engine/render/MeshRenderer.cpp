/*
 * Resolves a renderer's mesh name through the mesh library, leniently when drawing and strictly
 * when its fields are validated.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

const MeshData* MeshRenderer::Mesh() const { return _mesh.empty() ? nullptr : MeshLibrary::Current().Find(_mesh); }

void MeshRenderer::ValidateFields(ReadContext& context) const {
    if (_mesh.empty()) return;
    context.At("_mesh", [&] {
        try {
            // Load is used because it throws with the reason; on success the mesh is already
            // cached for Mesh.
            MeshLibrary::Current().Load(_mesh);
        } catch (const std::exception& error) {
            context.Fail(std::string("the mesh \"") + _mesh + "\" does not load: " + error.what());
        }
    });
}

}  // namespace engine

REGISTER_COMPONENT(engine::MeshRenderer)
