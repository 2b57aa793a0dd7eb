#pragma once
#include <cstdint>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// The run's canvases: fits them to the screen, lays out their layout groups and
// builds the draw list: every visible graphic in the order it is drawn (canvases
// by sorting order, then hierarchy order), which is also the order pointers hit
// them, last drawn first.
//
// Work follows the change notices (CanvasChanges): a changed element is laid out
// from the topmost layout controller above it, and its subtree's entries of the
// draw list are walked again and spliced in place of the old ones, so a change
// costs in proportion to the subtree it touches. A new screen size or a canvas's
// own settings make everything again; an idle frame does no canvas work.
class UiSystem : public EngineSystem {
public:
    static UiSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Handle<Canvas>>& Canvases() const { return _canvases; }

    // Fits the root canvases and runs the layout groups of what changed since the last time.
    void Refresh();
    // The draw list, brought up to date with what changed since it was made. Pointer
    // events of one frame all see the list of the first of them (what the player saw,
    // made by the renderer between frames or at that event), until the frame's refresh.
    const std::vector<UiDrawItem>& DrawList();
    // Lets the next DrawList see what changed since the list was made, even inside a
    // frame's pointer events (code asking what lies under a point wants the present).
    void Invalidate() { _frozenFrame = -1; }
    // Builds the whole draw list again now.
    void Rebuild();
    // For tests and benchmarks of the change tracking: how many times the whole list
    // and the layout were made, how many subtrees were drawn again in place, and how
    // many objects those walks visited.
    std::uint64_t RebuildCount() const { return _rebuilds; }
    std::uint64_t LayoutCount() const { return _layouts; }
    std::uint64_t SpliceCount() const { return _splices; }
    std::uint64_t SplicedObjectCount() const { return _splicedObjects; }
    // The topmost raycastable item of a live graphic under a screen point in the current draw list, or null.
    const UiDrawItem* HitTest(const Vector2& point) const;

    void Update() override;

    // Items of one sorting root while the whole list is built (kept between builds for their storage).
    struct SortGroup {
        Canvas* canvas = nullptr;
        int order = 0;
        std::vector<UiDrawItem> items;
    };
    // Where a sorting root's items lie in the draw list.
    struct Segment {
        Handle<Canvas> canvas;
        int order = 0;
        bool nested = false;  // a canvas inside another one, with its own sorting
        std::size_t begin = 0;
        std::size_t end = 0;
    };

private:
    void TakeNotices();
    void TakeOwnNotices();
    void Queue(const std::vector<Handle<RectTransform>>& elements, bool forDrawing);
    void LayOutChanged();
    void UpdateDrawList();
    // Walks the element's subtree again and splices its entries into the list; false
    // when only a whole build can place them (a sorting canvas inside, no room left).
    bool RedrawSubtree(RectTransform& element);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<SortGroup> _groups;
    std::vector<UiDrawItem> _items;
    std::vector<Segment> _segments;  // in draw order
    std::size_t _reserve = 0;
    // Noticed elements not yet laid out, and not yet drawn again.
    std::vector<Handle<RectTransform>> _toLayOut;
    std::vector<Handle<RectTransform>> _toDraw;
    bool _layOutAll = true;
    bool _drawAll = true;
    std::uint64_t _walk = 0;        // the whole build the elements' places belong to
    std::uint64_t _pick = 0;        // stamps elements picked by one update
    std::uint64_t _builtRevision = 0;   // the change count the draw list reflects
    Vector2 _laidOutScreen{0, 0};
    std::uint64_t _rebuilds = 0;
    std::uint64_t _layouts = 0;
    std::uint64_t _splices = 0;
    std::uint64_t _splicedObjects = 0;
    bool _valid = false;    // a list was built
    std::int64_t _frozenFrame = -1;    // the frame whose pointer events hold the list
    std::int64_t _refreshedFrame = -1;  // the last frame whose refresh ran
    bool _laidOut = false;
    std::vector<GameObject*> _chain;  // scratch: an element's ancestors
    std::vector<SortGroup> _subtreeGroups;  // scratch: a subtree's new items, in one group
};

}  // namespace engine
