#pragma once
#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

class Camera;

// Something the window draws: a mesh, a line, particles or a terrain, with its material.
// Only enabled renderers on active objects are drawn.
class Renderer : public Behaviour {
public:
    enum class Kind { Mesh, Line, Particles, Terrain };
    virtual Kind RendererKind() const = 0;

    // This renderer's own material (each renderer has its own copy).
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material);
    // A renderer without a material draws nothing (it leaves the render list until it has one).
    bool HasMaterial() const { return _hasMaterial; }
    void ClearMaterial();

    // Raised just before a camera draws this renderer.
    Event<Camera&>& OnWillRenderObject() { return _onWillRender; }
    // Called by the window back end before drawing.
    void NotifyWillRender(Camera& camera) { _onWillRender.Invoke(camera); }

    std::uint64_t EnableOrder() const { return _enableOrder; }

    // An outline of this colour drawn around the renderer's visible silhouette (the window
    // back end draws it; nothing of it is saved with the scene).
    bool Outlined() const { return _outlined; }
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutline(bool outlined, const Color& color = {1, 1, 1, 1}) {
        _outlined = outlined;
        _outlineColor = color;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    FIELDS(Renderer, _material)

protected:
    Material _material;

private:
    Event<Camera&> _onWillRender;
    std::uint64_t _enableOrder = 0;
    bool _outlined = false;
    Color _outlineColor{1, 1, 1, 1};
    bool _hasMaterial = true;
};

}  // namespace engine
