// Telling renderers a camera is about to draw them, before it draws anything: a renderer's
// listener may draw another camera first (the sea's reflection), which must not happen in
// the middle of this camera's own drawing.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderState.h"
#include "engine/scene/GameObject.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/WorldRenderer.h"

namespace engine {

void WorldRenderer::AnnounceDraws(Camera& camera) {
    RenderState& state = Engine::Current().GetRender();
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Matrix4 m = glm::transpose(viewProjection);
    std::array<Vector4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vector4& plane : planes) plane /= std::max(glm::length(Vector3(plane)), 1e-6f);
    auto sees = [&](const Vector3& centre, float radius) {
        for (const Vector4& plane : planes)
            if (glm::dot(Vector3(plane), centre) + plane.w < -radius) return false;
        return true;
    };
    auto scaleOf = [](const Matrix4& model) {
        return std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
    };
    // A listener may switch renderers on or off, or draw another camera: walk a copy of the list.
    const std::vector<Renderer*> renderers = state.renderers;
    for (Renderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled() || !camera.SeesLayer(renderer->GetGameObject().Layer())) continue;
        const Matrix4 model = renderer->GetTransform().LocalToWorldMatrix();
        switch (renderer->RendererKind()) {
        case Renderer::Kind::Terrain: {
            if (!(_layers & Layer::kTerrain)) continue;
            const Terrain::Mesh& mesh = static_cast<Terrain*>(renderer)->GetMesh();
            if (mesh.indices.empty() || !sees(Vector3(model * Vector4(mesh.boundsCentre, 1)), mesh.boundsRadius * scaleOf(model))) continue;
            break;
        }
        case Renderer::Kind::Mesh: {
            auto* mesh = static_cast<MeshRenderer*>(renderer);
            const bool water = mesh->GetMaterial().ShaderName() == "Water";
            if (!(_layers & (water ? Layer::kWater : Layer::kMeshes))) continue;
            if (!sees(Vector3(model[3]), GeometryOf(*mesh).boundsRadius * scaleOf(model))) continue;
            break;
        }
        default:
            if (!(_layers & Layer::kMeshes)) continue;
            break;
        }
        renderer->NotifyWillRender(camera);
    }
}

}  // namespace engine
