/*
 * Holds the points, widths, colours and flags that describe a line, and reports itself to the
 * rendering side as the line kind. The setters only store values, and WorldPositions works out its
 * result afresh on each call.
 */
#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line through a list of points, drawn as a camera-facing strip.
class LineRenderer : public Renderer {
public:
    Kind RendererKind() const override { return Kind::Line; }

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or read as the origin (get).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
    // The points as stored, in whichever space the flag below selects; the reference shows later
    // edits.
    const std::vector<Vector3>& Positions() const { return _positions; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    // Stored points are reinterpreted, not converted. With an unrotated, unscaled object at (5, 0,
    // 0), the point (1, 0, 0) comes out of WorldPositions as (6, 0, 0) once this is false.
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end) { _startWidth = start; _endWidth = end; }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end) { _startColor = start; _endColor = end; }

    FIELDS_EXTEND(LineRenderer, Renderer, _positions, _useWorldSpace, _loop, _startWidth, _endWidth, _startColor,
                  _endColor)

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 0.05f;
    float _endWidth = 0.05f;
    Color _startColor{1, 1, 1, 1};
    Color _endColor{1, 1, 1, 1};
};

}  // namespace engine
