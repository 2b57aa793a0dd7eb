#pragma once
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class GameObject;

// The run's canvases: fits them to the screen, lays out their layout groups each
// frame and builds the draw list: every visible graphic in the order it is drawn
// (canvases by sorting order, then hierarchy order), which is also the order
// pointers hit them, last drawn first.
class UiSystem : public EngineSystem {
public:
    static UiSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Handle<Canvas>>& Canvases() const { return _canvases; }

    // Fits the root canvases and runs the layout groups.
    void Refresh();
    // The draw list, rebuilt when the frame changed or something invalidated it. A list
    // built between frames (by the renderer) also serves the next frame's pointer
    // events: it is what the player saw, and no game code ran since.
    const std::vector<UiDrawItem>& DrawList();
    void Invalidate() { _valid = false; }
    // Rebuilds the draw list now.
    void Rebuild();
    // The topmost raycastable item of a live graphic under a screen point in the current draw list, or null.
    const UiDrawItem* HitTest(const Vector2& point) const;

    void Update() override;

    // Items of one sorting root while the list is built (kept between builds for their storage).
    struct SortGroup {
        Canvas* canvas = nullptr;
        int order = 0;
        std::vector<UiDrawItem> items;
    };

private:
    std::vector<Handle<Canvas>> _canvases;
    std::vector<SortGroup> _groups;
    std::vector<UiDrawItem> _items;
    std::size_t _reserve = 0;
    std::int64_t _builtFrame = -1;
    bool _builtBetweenFrames = false;
    bool _valid = false;
};

}  // namespace engine
