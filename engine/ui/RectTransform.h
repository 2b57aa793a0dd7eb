#pragma once
#include <optional>
#include <array>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/Fields.h"

namespace engine {

// What the canvas system keeps on an element between its walks (engine/ui/UiSystem.cpp).
struct CanvasSlot {
    std::uint64_t order = 0;    // the element's place in draw order: where its graphics go
    std::uint64_t end = 0;      // past the places of its subtree
    std::uint64_t walk = 0;     // the whole build its places belong to; 0 for none
    std::uint64_t noticed = 0;  // the batch of change notices that holds it
    std::uint64_t picked = 0;   // the update that picked it to lay out or draw again
};

// The transform of a canvas element: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent's rectangle), a pivot (fraction of
// its own rectangle), a size beyond the anchors and an anchored position (the
// pivot's offset from the anchor point).
//
// The base transform's local position is kept in step with the anchored position:
// whoever moves the element through the plain transform (a tween, a re-parenting)
// moves its anchored position, and a change of the parent's rectangle moves the
// element with its anchors.
class RectTransform : public Transform {
public:
    RectTransform() { _reportsChanges = true; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition();
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& size);
    void SetAnchoredPosition(const Vector2& position);
    // Sets the size along an axis (0 x, 1 y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    // The same given the parent's local rectangle (no walk up the hierarchy).
    Rect RectIn(const Rect& parentRect) const;
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in world space (screen pixels on a screen-space canvas):
    // lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners();
    // The world-space bounding rectangle of the corners.
    Rect WorldRect();

    // Brings the local position in step with the anchors, and the children with it.
    void SyncLayout();
    // The same for this element only, given its parent's local rectangle.
    void SyncWith(const Rect& parentRect);
    // The parent's local rectangle, or an empty one at its origin.
    Rect ParentRect() const;

    // For the canvas system's change tracking.
    CanvasSlot& Slot() { return _canvasSlot; }

    FIELDS(RectTransform, _anchorMin, _anchorMax, _anchoredPosition, _sizeDelta, _pivot)

protected:
    void OnParentChanging(const Transform* newParent) override;
    void OnParentChanged() override;
    void OnChanged() override;

private:
    // Adopts a local position written through the plain transform since the last sync.
    void AdoptExternalMove();
    void ApplyPosition(const Rect& parentRect);
    void SyncChildren();
    void SyncAncestors();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _pivot{0.5f, 0.5f};

    bool _synced = false;              // the local position was written by a sync
    Vector2 _writtenLocal{0, 0};       // what the last sync wrote
    Vector2 _anchorOffset{0, 0};       // the anchor point in the parent's space at that sync
    CanvasSlot _canvasSlot;
    // Its placement on the last rectangle it left for a parent without one (a pool of hidden
    // widgets): it comes back to a rectangle placed by that again.
    struct Parked {
        Vector2 anchoredPosition{0, 0};
        Vector3 localScale{1, 1, 1};
        Quaternion localRotation{1, 0, 0, 0};
    };
    std::optional<Parked> _parked;
};

}  // namespace engine
