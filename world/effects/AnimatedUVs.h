#pragma once
// Scrolls the main texture of the renderer on its object: `speedx` and `speedY` texture
// widths a second (flowing water, drifting smoke).
//
// Scene data: { "type": "AnimatedUVs", "speedY": 0.5, "speedx": 0 }
#include "core/Game.h"
#include "engine/render/Renderer.h"

namespace game {

class AnimatedUVs : public Behaviour {
public:
    void Start() override { _renderer = Handle<Renderer>(GetComponent<Renderer>()); }
    void Update() override;

    FIELDS(AnimatedUVs, speedY, speedx)

private:
    float speedY = 0.5f;
    float speedx = 0;
    float offsety = 0;
    float offsetx = 0;
    Handle<Renderer> _renderer;
};

}  // namespace game
