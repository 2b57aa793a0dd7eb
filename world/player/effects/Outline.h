#pragma once
// The highlight of one renderer: a colour index and an enabled flag. While enabled it
// lightens its renderer's material toward the colour of its index (what the window shows
// of an outline) and gives the material back when switched off.
#include "core/Game.h"
#include "engine/render/Renderer.h"

namespace game {

class Outline : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    int Color() const { return color; }
    void SetColor(int index);
    // The renderer it highlights: the first one on its object.
    Renderer* Target();

    FIELDS(Outline, color)

private:
    void Apply();
    void Restore();

    int color = 0;
    Handle<Renderer> _renderer;
    engine::Color _original{1, 1, 1, 1};
    bool _applied = false;
};

}  // namespace game
