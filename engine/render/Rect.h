#pragma once
#include "engine/math/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (in pixels for
// screen rectangles, Y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    // Edges included.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
