/*
 * Validates a terrain's numbers and produces its grid of heights, either copied from the list or
 * computed point by point. A computed height blends from edge to plateau by distance from the rim,
 * then adds noise on the slope and finally the hills. Problem guards all of this: it checks the
 * inputs first, then generates the grid to check the results. BuildHeights and the JSON reader
 * both go through it, so neither passes on an unsound shape.
 */
#include "engine/terrain/TerrainShape.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

bool Finite(float value) { return std::isfinite(value); }

// A repeatable value in [0, 1] for a lattice point.
float LatticeValue(std::uint32_t seed, int x, int z) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash predictably. Changing
    // a constant or the order of steps reshapes every generated terrain.
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(z) * 0xC2B2AE3Du;
    h = (h ^ (h >> 13)) * 0x27D4EB2Fu;
    h ^= h >> 16;
    // A float holds 24-bit integers exactly, so the largest value divides to exactly 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Smooth value noise in [-1, 1] with features `scale` metres across.
float ValueNoise(std::uint32_t seed, float x, float z, float scale) {
    const float u = x / scale, v = z / scale;
    // Floor, unlike a plain cast, keeps cells equally wide below zero: -0.5 belongs to cell -1,
    // not 0.
    const float fu = std::floor(u), fv = std::floor(v);
    const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
    // The fade has zero slope at 0 and 1, so neighbouring cells join without a crease.
    auto fade = [](float t) { return t * t * (3 - 2 * t); };
    const float tu = fade(u - fu), tv = fade(v - fv);
    const float a = LatticeValue(seed, iu, iv), b = LatticeValue(seed, iu + 1, iv);
    const float c = LatticeValue(seed, iu, iv + 1), d = LatticeValue(seed, iu + 1, iv + 1);
    return (Math::Lerp(Math::Lerp(a, b, tu), Math::Lerp(c, d, tu), tv)) * 2 - 1;
}

float SmoothStep(float from, float to, float x) {
    // The limits must differ; the caller passes 0 and a falloff that Problem requires to be
    // positive.
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::string HeightsProblem(const std::vector<float>& heights) {
    for (std::size_t i = 0; i < heights.size(); ++i)
        if (!Finite(heights[i]) || std::abs(heights[i]) > TerrainShape::MaxHeight)
            return fmt::format("height {} is {}: the ground lies within {} metres of the terrain's origin", i, heights[i],
                               TerrainShape::MaxHeight);
    return {};
}

}  // namespace

std::string TerrainShape::Problem() const {
    // Must come first: the grid's allocation and the divisions by columns - 1 and rows - 1 rely on
    // these limits.
    if (columns < 2 || rows < 2 || columns > MaxPoints || rows > MaxPoints)
        return fmt::format("a grid of {} by {} points; each side takes 2 to {}", columns, rows, MaxPoints);
    if (!Finite(size.x) || !Finite(size.y) || size.x <= 0 || size.y <= 0)
        return fmt::format("a size of {} by {} metres; both must be positive", size.x, size.y);
    // Listed heights replace the island entirely, so its parameters go unchecked in that case.
    if (!heights.empty()) {
        const std::size_t wanted = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        if (heights.size() != wanted)
            return fmt::format("{} heights for a grid of {} by {} ({} points)", heights.size(), columns, rows, wanted);
        return HeightsProblem(heights);
    }
    for (float value : {top, edge, falloff, corner, noise, noiseScale})
        if (!Finite(value)) return "the island's numbers must be finite";
    // Falloff, noise scale and hill radius are all divisors in the generation below.
    if (falloff <= 0) return "the falloff must be positive";
    if (corner < 0) return "the corner radius must not be negative";
    if (noiseScale <= 0) return "the noise scale must be positive";
    for (std::size_t i = 0; i < hills.size(); ++i) {
        const TerrainHill& hill = hills[i];
        if (!Finite(hill.center.x) || !Finite(hill.center.y) || !Finite(hill.height) || !Finite(hill.radius) ||
            hill.radius <= 0)
            return fmt::format("hill {} needs a finite centre and height and a positive radius", i);
    }
    // Sound numbers can still add up to heights no ground has (a top of 3e38 and a hill).
    return HeightsProblem(GenerateHeights());
}

std::vector<float> TerrainShape::GenerateHeights() const {
    std::vector<float> out(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const float dx = size.x / static_cast<float>(columns - 1), dz = size.y / static_cast<float>(rows - 1);
    const float halfX = size.x * 0.5f, halfZ = size.y * 0.5f;
    // Limiting the radius to half of each side keeps the rim's shape valid: a corner of 4 on a 1
    // by 1 metre terrain becomes 0.5, a circle.
    const float radius = std::min({corner, halfX, halfZ});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float x = static_cast<float>(c) * dx, z = static_cast<float>(r) * dz;
            // How far inside the rim of the rounded rectangle (its signed distance, negated).
            const float qx = std::abs(x - halfX) - (halfX - radius), qz = std::abs(z - halfZ) - (halfZ - radius);
            // On a 30 by 30 grid with corner 4, the centre gives -11 - 4 = -15, the middle of a
            // side 4 - 4 = 0, and the grid's corner about 5.66 - 4 = 1.66, which lies outside and
            // stays at the edge height.
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qz, 0.0f)) + std::min(std::max(qx, qz), 0.0f) - radius;
            const float inside = -outside;
            const float land = SmoothStep(0.0f, falloff, inside);
            float h = Math::Lerp(edge, top, land);
            // Ripples only on the slopes: the plateau stays level to stand things on.
            const float slope = land * (1.0f - land) * 4.0f;
            // The slope factor is 0 at the rim and on the plateau and peaks at 1 where land is
            // 0.5, so noise is the largest shift either way.
            h += noise * slope * ValueNoise(seed, x, z, noiseScale);
            for (const TerrainHill& hill : hills) {
                const float d2 = (x - hill.center.x) * (x - hill.center.x) + (z - hill.center.y) * (z - hill.center.y);
                const float t = d2 / (hill.radius * hill.radius);
                // The bump meets the ground with no slope at its radius. Halfway out t = 0.25, so
                // a hill of 0.8 adds 0.8 * 0.5625 = 0.45; overlapping hills add up.
                if (t < 1.0f) h += hill.height * (1.0f - t) * (1.0f - t);
            }
            out[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] = h;
        }
    }
    return out;
}

std::vector<float> TerrainShape::BuildHeights() const {
    // For a generated island this check already computes the whole grid once, and the next line
    // computes it again.
    if (!Problem().empty()) return {};
    return heights.empty() ? GenerateHeights() : heights;
}

void JsonTraits<TerrainShape>::Read(TerrainShape& value, const Json& json, ReadContext& context) {
    // The cast to the base selects the field-by-field branch of ReadJson; passing value itself
    // would call this function again without end.
    ReadJson(static_cast<TerrainShapeFields&>(value), json, context);
    // Checked once all fields are in, since the rules relate them to each other, such as the
    // list's length to columns and rows.
    if (const std::string problem = value.Problem(); !problem.empty()) context.Fail("unsound terrain: " + problem);
}

void JsonTraits<TerrainShape>::Write(const TerrainShape& value, Json& json) {
    WriteJson(static_cast<const TerrainShapeFields&>(value), json);
}

}  // namespace engine
