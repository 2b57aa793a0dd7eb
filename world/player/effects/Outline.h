#pragma once
// The outline of one renderer: a colour index and an enabled flag. While enabled, its
// renderer is drawn with an outline of the index's colour around its visible edge.
#include "core/Game.h"
#include "engine/render/Renderer.h"

namespace game {

class Outline : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    int Color() const { return color; }
    void SetColor(int index);
    // The renderer it outlines: the first one on its object.
    Renderer* Target();
    // The colour an index stands for; an index past the palette wraps.
    static engine::Color ColorOf(int index);

    FIELDS(Outline, color)

private:
    void Apply(bool outlined);

    int color = 0;
    Handle<Renderer> _renderer;
};

}  // namespace game
