/*
 * Measures UI elements and places their children. LayoutTree gathers the fitters and groups of a
 * subtree in one walk, then runs the fitters from last to first, so nested elements have their
 * size before the ones around them are measured. The groups follow in walk order, since a group
 * can only divide its rectangle once its parent has sized it. Both passes get sizes from
 * PreferredSizeOf, which asks a child's own group and so reaches down through nested groups.
 * Groups write their results through PlaceChild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {

namespace {
// Parents are appended before their children, and LayoutTree relies on that order. An inactive
// object cuts off its whole subtree. The kind bits justify the static casts; whether a component
// is enabled is left for LayoutTree to test just before it runs.
void CollectLayout(GameObject& object, std::vector<ContentSizeFitter*>& fitters, std::vector<LayoutGroup*>& groups) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        const std::uint16_t kind = UiKindOf(*component);
        if (kind & kUiContentSizeFitter) fitters.push_back(static_cast<ContentSizeFitter*>(component.get()));
        if (kind & kUiLayoutGroup) groups.push_back(static_cast<LayoutGroup*>(component.get()));
    }
    for (const auto& child : object.Children()) CollectLayout(*child, fitters, groups);
}
}  // namespace

void LayoutGroup::LayoutTree(GameObject& root) {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
    CollectLayout(root, fitters, groups);
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
        if ((*it)->Enabled()) (*it)->Fit();
    for (LayoutGroup* group : groups)
        if (group->Enabled()) group->SetLayout();
}

// A layout group decides first, then a text, and otherwise the current size stands. A
// LayoutElement then overrides each axis by itself: a text of 80 by 20 with a preferred width of
// 120 and a height of -1 gives 120 by 20.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    const GameObject& object = child.GetGameObject();
    Vector2 size = child.Size();
    if (auto* group = static_cast<LayoutGroup*>(FirstOfKind(object, kUiLayoutGroup))) size = group->PreferredSize();
    else if (auto* text = static_cast<Text*>(FirstOfKind(object, kUiText)))
        size = {text->PreferredWidth(), text->PreferredHeight()};
    if (auto* element = static_cast<LayoutElement*>(FirstOfKind(object, kUiLayoutElement))) {
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    return size;
}

// Measuring and placing both take their children from here, so they agree on which ones count.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        Transform& transform = child->GetTransform();
        if (!(UiKindOf(transform) & kUiRectTransform)) continue;
        auto* rect = static_cast<RectTransform*>(&transform);
        if (auto* element = static_cast<LayoutElement*>(FirstOfKind(*child, kUiLayoutElement)); element && element->IgnoreLayout())
            continue;
        children.push_back(rect);
    }
    return children;
}

// With both anchors on the parent's upper-left corner the size delta is the size itself, and y
// grows upwards, hence the minus. For left 10, top 20, size 100 by 40 and a centred pivot the
// position is (60, -40). Each setter is skipped when nothing differs, which spares the resync it
// would start.
void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width, float height) {
    const Vector2 pivot = child.Pivot();
    if (child.AnchorMin() != Vector2(0, 1) || child.AnchorMax() != Vector2(0, 1)) child.SetAnchors({0, 1}, {0, 1});
    if (child.SizeDelta() != Vector2(width, height)) child.SetSizeDelta({width, height});
    const Vector2 position{left + pivot.x * width, -(top + (1 - pivot.y) * height)};
    if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

// The alignment values are read as three rows of three: 5 gives column 2 and row 1, so (1, 0.5). A
// value outside 0 to 8 falls back to the start of both axes.
Vector2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(_childAlignment);
    if (index < 0 || index > 8) return {0, 0};
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// Adds up the children along the axis and takes the largest across it. A row of 50 by 20 and 70 by
// 30 with spacing 10 needs 130 by 30 before padding.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int axis = Axis();
    const int other = 1 - axis;
    Vector2 size{0, 0};
    const auto children = LayoutChildren();
    for (RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        size[axis] += preferred[axis];
        size[other] = std::max(size[other], preferred[other]);
    }
    // The size is unsigned, so without the test an empty list would wrap around to a huge spacing.
    if (!children.empty()) size[axis] += _spacing * static_cast<float>(children.size() - 1);
    size.x += _padding.x + _padding.y;
    size.y += _padding.z + _padding.w;
    return size;
}

// Works in two passes, because the space left over is known only after every child has been
// measured. The first pass settles the sizes, the second walks a cursor along the main axis.
void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* own = Rect();
    if (!own) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    if (_reverseArrangement) std::reverse(children.begin(), children.end());
    const int axis = Axis();
    const int other = 1 - axis;
    const Vector2 ownSize = own->Size();
    const Vector2 inner{ownSize.x - _padding.x - _padding.y, ownSize.y - _padding.z - _padding.w};
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};

    std::vector<Vector2> sizes;
    float total = 0;
    for (RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        Vector2 size = child->Size();
        if (control[0]) size.x = preferred.x;
        if (control[1]) size.y = preferred.y;
        // Across the axis a child fills the inner size only when the group both controls and
        // expands that side.
        if (control[other] && expand[other]) size[other] = inner[other];
        sizes.push_back(size);
        total += size[axis];
    }
    total += _spacing * static_cast<float>(children.size() - 1);
    float free = inner[axis] - total;
    // The leftover is split evenly: 300 inside, two children of 100 and spacing 20 leave 80, so
    // each grows to 140. Clearing it afterwards keeps the alignment from shifting children that
    // already fill the row.
    if (free > 0 && control[axis] && expand[axis]) {
        const float share = free / static_cast<float>(children.size());
        for (auto& size : sizes) size[axis] += share;
        free = 0;
    }
    // Children too long for the group start at the padding and run past the far edge, because
    // negative leftover counts as zero.
    const Vector2 align = AlignmentFraction();
    // Along the main axis the leftover space goes before the children by the alignment.
    float cursor = std::max(0.0f, free) * (axis == 0 ? align.x : align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        float left, top;
        if (axis == 0) {
            left = _padding.x + cursor;
            top = _padding.z + (inner.y - size.y) * align.y;
        } else {
            top = _padding.z + cursor;
            left = _padding.x + (inner.x - size.x) * align.x;
        }
        PlaceChild(*children[i], left, top, size.x, size.y);
        cursor += size[axis] + _spacing;
    }
}

// A fixed row count is turned into columns by rounding up: 7 cells in 3 rows need 3 columns. The
// result is at least 1, which SetLayout needs for its division.
int GridLayoutGroup::ColumnCount() const {
    const auto count = static_cast<int>(LayoutChildren().size());
    if (_constraint == GridConstraint::FixedColumnCount) return std::max(1, _constraintCount);
    if (_constraint == GridConstraint::FixedRowCount) {
        const int rows = std::max(1, _constraintCount);
        return std::max(1, (count + rows - 1) / rows);
    }
    const RectTransform* own = Rect();
    const float width = own ? own->Size().x - _padding.x - _padding.y : 0;
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320, cell 100 and spacing 10 give 330 / 110 = 3.
    const float step = _cellSize.x + _spacing.x;
    const float columns = std::floor((width + _spacing.x) / step);
    // A step of zero or less, or a result that is not finite, means one column. The clamp comes
    // before the cast because converting a float beyond the int range is undefined.
    if (!(step > 0) || !std::isfinite(columns)) return 1;
    return static_cast<int>(std::clamp(columns, 1.0f, 100000.0f));
}

// Columns are capped at the number of cells, so a short single row asks only for what it fills.
// With no children it still asks for one cell's width, but no rows.
Vector2 GridLayoutGroup::PreferredSize() const {
    const auto count = static_cast<int>(LayoutChildren().size());
    const int columns = std::max(1, std::min(ColumnCount(), std::max(count, 1)));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const auto span = [](int n, float cell, float spacing) { return n == 0 ? 0.0f : n * cell + (n - 1) * spacing; };
    return {span(columns, _cellSize.x, _spacing.x) + _padding.x + _padding.y,
            span(rows, _cellSize.y, _spacing.y) + _padding.z + _padding.w};
}

// With 3 columns, child 5 lands in column 2 of row 1.
void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int columns = ColumnCount();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i], _padding.x + column * (_cellSize.x + _spacing.x),
                   _padding.z + row * (_cellSize.y + _spacing.y), _cellSize.x, _cellSize.y);
    }
}

// An element with no group, text or LayoutElement prefers its current size, so nothing is written.
void ContentSizeFitter::Fit() {
    auto* rect = GetTransform().As<RectTransform>();
    if (!rect) return;
    const Vector2 preferred = LayoutGroup::PreferredSizeOf(*rect);
    if (_horizontalFit != FitMode::Unconstrained && rect->Size().x != preferred.x)
        rect->SetSizeWithCurrentAnchors(0, preferred.x);
    if (_verticalFit != FitMode::Unconstrained && rect->Size().y != preferred.y)
        rect->SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace engine

// LayoutElement is registered here with the groups that read it; the two abstract bases are not
// listed.
REGISTER_COMPONENT(engine::HorizontalLayoutGroup)
REGISTER_COMPONENT(engine::VerticalLayoutGroup)
REGISTER_COMPONENT(engine::GridLayoutGroup)
REGISTER_COMPONENT(engine::ContentSizeFitter)
REGISTER_COMPONENT(engine::LayoutElement)
