#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/render/NamedEnum.h"
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Places the active children of its element. The canvas runs every layout group
// once a frame, parents first, after the content size fitters (children first).
class LayoutGroup : public Behaviour {
public:
    // Padding: left, right, top, bottom.
    Vector4 Padding() const { return _padding; }
    void SetPadding(const Vector4& padding) { CanvasChanges::Set(_padding, padding, *this); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { CanvasChanges::Set(_childAlignment, alignment, *this); }

    // Lays the children out now.
    virtual void SetLayout() = 0;
    // The size the group needs for its children.
    virtual Vector2 PreferredSize() const = 0;

    // Runs the fitters and layout groups of a subtree.
    static void LayoutTree(GameObject& root);
    // What a layout reads of one child: its preferred size.
    static Vector2 PreferredSizeOf(const RectTransform& child);
    // The children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    FIELDS(LayoutGroup, _padding, _childAlignment)

protected:
    RectTransform* Rect() const { return GetTransform().As<RectTransform>(); }
    // Places a child by its top-left corner inside the parent's rectangle (y downwards from the top).
    static void PlaceChild(RectTransform& child, float left, float top, float width, float height);
    // 0 start, 0.5 middle, 1 end along each axis for the child alignment.
    Vector2 AlignmentFraction() const;

    Vector4 _padding{0, 0, 0, 0};
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { CanvasChanges::Set(_spacing, spacing, *this); }
    void SetChildControl(bool width, bool height) {
        CanvasChanges::Mark(*this);
        _childControlWidth = width;
        _childControlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        CanvasChanges::Mark(*this);
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
    }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reverse) { CanvasChanges::Set(_reverseArrangement, reverse, *this); }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

    FIELDS_EXTEND(HorizontalOrVerticalLayoutGroup, LayoutGroup, _spacing, _childControlWidth, _childControlHeight,
                  _childForceExpandWidth, _childForceExpandHeight, _reverseArrangement)

protected:
    virtual int Axis() const = 0;  // 0 horizontal, 1 vertical

    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int Axis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int Axis() const override { return 1; }
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { CanvasChanges::Set(_cellSize, size, *this); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { CanvasChanges::Set(_spacing, spacing, *this); }
    void SetConstraint(GridConstraint constraint, int count) {
        CanvasChanges::Mark(*this);
        _constraint = constraint;
        _constraintCount = count;
    }
    // Columns the cells fill in a row.
    int ColumnCount() const;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

    FIELDS_EXTEND(GridLayoutGroup, LayoutGroup, _cellSize, _spacing, _constraint, _constraintCount)

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its element to what its layout group or text needs.
class ContentSizeFitter : public Behaviour {
public:
    void SetFit(FitMode horizontal, FitMode vertical) {
        CanvasChanges::Mark(*this);
        _horizontalFit = horizontal;
        _verticalFit = vertical;
    }
    void Fit();

    FIELDS(ContentSizeFitter, _horizontalFit, _verticalFit)

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::GridConstraint, "Flexible", "FixedColumnCount", "FixedRowCount")
FG_NAMED_ENUM_JSON(engine::FitMode, "Unconstrained", "MinSize", "PreferredSize")
