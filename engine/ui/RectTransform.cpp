/*
 * Keeps an element's anchored position and the local position of its base transform in agreement.
 * Each sync records what it wrote and the anchor point it used, so a later move through the plain
 * transform shows up as a difference and is adopted into the anchored position. Changes to
 * anchors, pivot or size then resync the element and the rectangles below it. Rectangles are not
 * stored but worked out from the parent's on request.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasChanges.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent && (UiKindOf(*parent) & kUiRectTransform)) return static_cast<const RectTransform*>(parent)->GetRect();
    return {};
}

// ParentRect calls this on the parent, so the cost grows with the depth of nested rectangles.
Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

// For a parent 800 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 420; a pivot
// of 0.5 puts the left edge at -210.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Before the first sync there is nothing to compare with, so the anchored position stands as it
// is.
void RectTransform::AdoptExternalMove() {
    if (!_synced) return;
    const Vector3 local = LocalPosition();
    if (local.x != _writtenLocal.x || local.y != _writtenLocal.y)
        _anchoredPosition = Vector2(local.x, local.y) - _anchorOffset;
}

// The pivot picks the anchor point between the two anchors. In a parent spanning -400 to 400 with
// both anchors at 1, an anchored x of -10 gives a local x of 390. The z of the local position is
// kept.
void RectTransform::ApplyPosition(const Rect& parentRect) {
    const Vector2 anchorPoint = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    _anchorOffset = parentRect.Min() + parentRect.Size() * anchorPoint;
    const Vector2 local = _anchorOffset + _anchoredPosition;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
    _writtenLocal = local;
    _synced = true;
}

// Adopting must come first: it needs the old anchor offset and local position, which ApplyPosition
// overwrites.
void RectTransform::SyncWith(const Rect& parentRect) {
    AdoptExternalMove();
    ApplyPosition(parentRect);
}

// A child without a RectTransform is passed over together with everything below it.
void RectTransform::SyncChildren() {
    const Rect own = GetRect();
    if (GetGameObject().Children().empty()) return;
    for (const auto& child : GetGameObject().Children())
        if (auto* rect = child->GetTransform().As<RectTransform>()) {
            rect->SyncWith(own);
            rect->SyncChildren();
        }
}

void RectTransform::SyncLayout() {
    SyncWith(ParentRect());
    SyncChildren();
}

// World corners depend on the local position of each ancestor, so the chain up to the first plain
// transform is synced, topmost first. Siblings are left alone.
void RectTransform::SyncAncestors() {
    std::vector<RectTransform*> chain;
    for (Transform* node = this; node; node = node->Parent()) {
        auto* rect = node->As<RectTransform>();
        if (!rect) break;
        chain.push_back(rect);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncWith((*it)->ParentRect());
}

Vector2 RectTransform::AnchoredPosition() {
    AdoptExternalMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::OnChanged() { CanvasChanges::Mark(*this); }

// The anchored position is kept, so the element shifts along with its new anchor point.
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    AdoptExternalMove();
    if (min != _anchorMin || max != _anchorMax) CanvasChanges::Mark(*this);
    _anchorMin = min;
    _anchorMax = max;
    SyncLayout();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    AdoptExternalMove();
    if (pivot != _pivot) CanvasChanges::Mark(*this);
    _pivot = pivot;
    SyncLayout();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    AdoptExternalMove();
    if (size != _sizeDelta) CanvasChanges::Mark(*this);
    _sizeDelta = size;
    SyncLayout();
}

// No adoption is needed, as the position is replaced anyway. The children need no sync either:
// their positions depend on this rectangle, which a move leaves unchanged.
void RectTransform::SetAnchoredPosition(const Vector2& position) {
    if (position != _anchoredPosition) CanvasChanges::Mark(*this);
    _anchoredPosition = position;
    ApplyPosition(ParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    const Rect parent = ParentRect();
    Vector2 delta = _sizeDelta;
    delta[axis] = size - parent.Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncAncestors();
    const Rect rect = GetRect();
    const Matrix4 matrix = LocalToWorldMatrix();
    const auto corner = [&](float x, float y) { return Vector3(matrix * Vector4(x, y, 0, 1)); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.y + rect.height),
            corner(rect.x + rect.width, rect.y + rect.height), corner(rect.x + rect.width, rect.y)};
}

// Stays axis-aligned, so a square of 100 turned by 45 degrees reports about 141 each way.
Rect RectTransform::WorldRect() {
    const auto corners = GetWorldCorners();
    Vector2 min(corners[0]), max(corners[0]);
    for (const auto& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

namespace {
bool HasRect(const Transform* transform) { return transform && (UiKindOf(*transform) & kUiRectTransform); }
}  // namespace

// Parent() is still the old parent here. Later moves between parents without a rectangle leave the
// record untouched, so it keeps the placement from the last canvas.
void RectTransform::OnParentChanging(const Transform* newParent) {
    if (HasRect(Parent()) && !HasRect(newParent)) _parked = Parked{_anchoredPosition, LocalScale(), LocalRotation()};
}

void RectTransform::OnParentChanged() {
    // Its place in draw order lapses: it is drawn again with its new parent.
    _canvasSlot.walk = 0;
    CanvasChanges::Mark(*this);
    const Rect parent = ParentRect();
    if (_parked && HasRect(Parent())) {
        // Back on a canvas from outside any: it is placed by its anchoring again, as it was when it
        // left. Off the canvas its world placement meant nothing, and the canvas may have changed
        // meanwhile (a new screen size moves the corners and the scale).
        _anchoredPosition = _parked->anchoredPosition;
        SetLocalScale(_parked->localScale);
        SetLocalRotation(_parked->localRotation);
        _parked.reset();
        // SyncWith would not do here: it would take the local position left by the re-parenting
        // for a move and overwrite the restored anchored position.
        ApplyPosition(parent);
        SyncChildren();
        return;
    }
    // Otherwise the re-parenting wrote the local position it wanted (world kept or local kept):
    // that placement becomes the anchored position under the new parent.
    const Vector3 local = LocalPosition();
    // The reverse of ApplyPosition: the local position is given and the anchored one is derived.
    // Recording it as written keeps the next AdoptExternalMove from seeing a move.
    const Vector2 anchorPoint = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    _anchorOffset = parent.Min() + parent.Size() * anchorPoint;
    _anchoredPosition = Vector2(local.x, local.y) - _anchorOffset;
    _writtenLocal = Vector2(local.x, local.y);
    _synced = true;
    SyncChildren();
}

}  // namespace engine

REGISTER_COMPONENT(engine::RectTransform)
