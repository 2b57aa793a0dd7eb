#pragma once
// The heights of a terrain: a grid of `columns` by `rows` points spread over `size` metres
// (x, z), written row by row from the corner at the terrain object's origin. Either the
// data lists every height in `heights`, or the grid is made from a seeded island: a plateau
// at `top` that falls to `edge` within `falloff` metres of its rim (a rectangle whose corners
// are rounded by `corner` metres), rippled on its slopes by seeded noise of `noise` metres,
// with `hills` raised on it.
// Read from data, a shape that cannot make a sound grid fails at load with its JSON path; the
// heights it makes, listed or generated, are checked too, not only the numbers they come from.
//
//   "_shape": { "columns": 31, "rows": 31, "size": [30, 30], "top": 2, "edge": 0.3, "falloff": 3,
//               "seed": 7, "noise": 0.25, "hills": [ { "center": [6, 24], "radius": 3, "height": 0.8 } ] }
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

struct TerrainHill {
    Vector2 center{0, 0};  // metres from the terrain's corner
    float radius = 1;
    float height = 1;  // at the centre; negative digs a hollow
    FIELDS(TerrainHill, center, radius, height)
};

struct TerrainShapeFields {
    int columns = 2;
    int rows = 2;
    Vector2 size{1, 1};
    std::vector<float> heights;
    float top = 1;
    float edge = 0;
    float falloff = 1;
    float corner = 4;
    std::uint32_t seed = 1;
    float noise = 0;
    float noiseScale = 5;
    std::vector<TerrainHill> hills;
    FIELDS(TerrainShapeFields, columns, rows, size, heights, top, edge, falloff, corner, seed, noise, noiseScale,
           hills)
};

struct TerrainShape : TerrainShapeFields {
    static constexpr int MaxPoints = 257;  // along either side
    // How far above or below its object a height may lie: beyond, the numbers are mistyped and
    // the physics and the camera stop making sense.
    static constexpr float MaxHeight = 10000.0f;

    // What makes the shape unsound (empty when it is sound).
    std::string Problem() const;
    // The grid's heights, row by row: the listed ones, or the generated island. Empty when unsound.
    std::vector<float> BuildHeights() const;

private:
    // The seeded island's heights, the numbers already checked.
    std::vector<float> GenerateHeights() const;
};

template <>
struct JsonTraits<TerrainShape> {
    static void Read(TerrainShape& value, const Json& json, ReadContext& context);
    static void Write(const TerrainShape& value, Json& json);
};

}  // namespace engine
