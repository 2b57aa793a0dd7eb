#pragma once
// A glow disc that turns to each camera about to draw it and stands ParentOffset (0.1 units)
// behind its parent's centre as that camera sees it, so the glow rings whatever it surrounds
// without cutting through it.
//
// Scene data: { "type": "CircleGlow", "mRenderer": { "ref": ".", "component": "MeshRenderer" } }
// (without one named it listens to the renderer on its own object).
#include "core/Game.h"
#include "engine/render/Renderer.h"

namespace game {

class CircleGlow : public Behaviour {
public:
    static constexpr float ParentOffset = 0.1f;

    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    // Places the glow for the camera about to draw it.
    void FaceCamera(const Camera& camera);

    FIELDS(CircleGlow, mRenderer)

private:
    Handle<Renderer> mRenderer;
    Subscriptions _subscriptions;
};

}  // namespace game
