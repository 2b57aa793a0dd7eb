#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Component;
class Graphic;

// One graphic in canvas draw order, in screen pixels: what a renderer draws and
// what pointers are tested against. Built once a frame; the handle reads as none
// if the graphic died since.
struct UiDrawItem {
    Handle<Graphic> graphic;
    Canvas* sortingCanvas = nullptr;  // the canvas whose sorting order places it
    int sortingOrder = 0;
    std::array<Vector2, 4> corners{};  // lower-left, upper-left, upper-right, lower-right
    Rect bounds;                       // around the corners
    bool axisAligned = true;
    bool clipped = false;
    Rect clip;                         // when clipped: the visible part of the screen
    float groupAlpha = 1;              // canvas-group alpha multiplied down
    bool raycastable = false;          // a raycast target under groups that block raycasts
    Component* camera = nullptr;       // the root canvas's camera, may be none
    std::uint64_t place = 0;           // its element's place in hierarchy order (the change tracking's)

    bool Contains(const Vector2& point) const;
};

}  // namespace engine
