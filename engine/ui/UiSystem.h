#pragma once
#include <cstdint>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class GameObject;

// The run's canvases: fits them to the screen, lays out their layout groups and
// builds the draw list: every visible graphic in the order it is drawn (canvases
// by sorting order, then hierarchy order), which is also the order pointers hit
// them, last drawn first. All three happen only after something a canvas sees
// changed (CanvasChanges) or the screen took another size: an idle frame does no
// canvas work.
class UiSystem : public EngineSystem {
public:
    static UiSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Handle<Canvas>>& Canvases() const { return _canvases; }

    // Fits the root canvases and runs the layout groups, when something changed since the last time.
    void Refresh();
    // The draw list, rebuilt when something changed since it was built. Pointer events
    // of one frame all see the list of the first of them (what the player saw, built
    // by the renderer between frames or at that event), until the frame's refresh.
    const std::vector<UiDrawItem>& DrawList();
    // Lets the next DrawList see what changed since the list was built, even inside a
    // frame's pointer events (code asking what lies under a point wants the present).
    void Invalidate() { _frozenFrame = -1; }
    // Rebuilds the draw list now.
    void Rebuild();
    // How many times the draw list and the layout were made (for tests of the change tracking).
    std::uint64_t RebuildCount() const { return _rebuilds; }
    std::uint64_t LayoutCount() const { return _layouts; }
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
    std::uint64_t _builtRevision = 0;   // the change count the draw list reflects
    std::uint64_t _layoutRevision = 0;  // the change count the last layout started from
    Vector2 _laidOutScreen{0, 0};
    std::uint64_t _rebuilds = 0;
    std::uint64_t _layouts = 0;
    bool _valid = false;    // a list was built
    std::int64_t _frozenFrame = -1;    // the frame whose pointer events hold the list
    std::int64_t _refreshedFrame = -1;  // the last frame whose refresh ran
    bool _laidOut = false;
};

}  // namespace engine
