/*
 * Turns a checked shape into a height grid that feeds the collider, the height queries and the
 * drawn mesh. Rebuild is the one place that refills the grid, and it takes a new version each
 * time. GetMesh compares that version with the one its cached mesh was made for, so the mesh is
 * made lazily while the collider is updated at once. Until the first Rebuild the grid is empty, so
 * SampleHeight returns false and GetMesh returns an empty mesh.
 */
#include "engine/terrain/Terrain.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/physics/Shapes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Versions are unique across terrains, so a drawn copy never mistakes one for another.
std::uint64_t NextVersion() {
    // Counting starts at 1, which leaves 0 to mean "not built yet" in both version fields.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Vector4 Mix(const Color& a, const Color& b, float t) {
    return {Math::Lerp(a.r, b.r, t), Math::Lerp(a.g, b.g, t), Math::Lerp(a.b, b.b, t), Math::Lerp(a.a, b.a, t)};
}

}  // namespace

Terrain::Terrain() { _material.SetShaderName("Terrain"); }

// The heights are not among the serialised fields, so they are derived from the shape here.
void Terrain::Awake() { Rebuild(); }

bool Terrain::SetShape(TerrainShape shape) {
    // Checked before the move, so a refused shape leaves the current ground untouched.
    if (!shape.Problem().empty()) return false;
    _shape = std::move(shape);
    Rebuild();
    return true;
}

void Terrain::Rebuild() {
    _heights = _shape.BuildHeights();
    _version = NextVersion();
    // The version has already changed, so the mesh empties, but an existing collider keeps its
    // former heights.
    if (_heights.empty()) return;
    auto* collider = GetGameObject().GetComponent<HeightFieldCollider>();
    if (!collider) collider = GetGameObject().AddComponent<HeightFieldCollider>();
    collider->SetHeights(_shape.columns, _shape.rows, _shape.size, _heights);
}

float Terrain::HeightAt(int column, int row) const {
    return _heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(_shape.columns) + static_cast<std::size_t>(column)];
}

bool Terrain::SampleHeight(const Vector3& world, float& height) const {
    if (_heights.empty()) return false;
    // Only local x and z pick the cell; the point's own height is ignored.
    const Matrix4 toLocal = glm::inverse(GetTransform().LocalToWorldMatrix());
    const Vector3 local = Vector3(toLocal * Vector4(world, 1));
    const float dx = _shape.size.x / static_cast<float>(_shape.columns - 1);
    const float dz = _shape.size.y / static_cast<float>(_shape.rows - 1);
    const float u = local.x / dx, v = local.z / dz;
    // Written as a negated conjunction so that a NaN coordinate is refused too.
    if (!(u >= 0 && v >= 0 && u <= static_cast<float>(_shape.columns - 1) && v <= static_cast<float>(_shape.rows - 1)))
        return false;
    // The far border belongs to the last cell: with 31 columns, u = 30 gives c = 29 and fu = 1, so
    // c + 1 stays in the grid.
    const int c = std::min(static_cast<int>(u), _shape.columns - 2);
    const int r = std::min(static_cast<int>(v), _shape.rows - 2);
    const float fu = u - static_cast<float>(c), fv = v - static_cast<float>(r);
    // The quad splits along the diagonal from (c+1, r) to (c, r+1), as the collider does.
    const float h00 = HeightAt(c, r), h10 = HeightAt(c + 1, r), h01 = HeightAt(c, r + 1), h11 = HeightAt(c + 1, r + 1);
    // Each branch is the plane through its triangle's three corners. With h00 = 0, h10 = 1, h01 =
    // 2, h11 = 5 and fu = fv = 0.75, the second gives 5 - 0.75 - 1 = 3.25.
    const float localHeight = fu + fv <= 1 ? h00 + (h10 - h00) * fu + (h01 - h00) * fv
                                           : h11 + (h01 - h11) * (1 - fu) + (h10 - h11) * (1 - fv);
    height = Vector3(GetTransform().LocalToWorldMatrix() * Vector4(local.x, localHeight, local.z, 1)).y;
    return true;
}

const Terrain::Mesh& Terrain::GetMesh() const {
    if (_meshVersion == _version) return _mesh;
    _meshVersion = _version;
    _mesh = {};
    if (_heights.empty()) return _mesh;
    const int columns = _shape.columns, rows = _shape.rows;
    const float dx = _shape.size.x / static_cast<float>(columns - 1);
    const float dz = _shape.size.y / static_cast<float>(rows - 1);
    const auto [low, high] = std::minmax_element(_heights.begin(), _heights.end());
    _mesh.vertices.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // The floor avoids a division by zero when both limits are equal; the blend then becomes a
    // sharp step.
    const float blendSpan = std::max(_blendTo - _blendFrom, 1e-4f);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float h = HeightAt(c, r);
            // The normal from the neighbours' slopes (one-sided at the border).
            const float left = HeightAt(std::max(c - 1, 0), r), right = HeightAt(std::min(c + 1, columns - 1), r);
            const float back = HeightAt(c, std::max(r - 1, 0)), front = HeightAt(c, std::min(r + 1, rows - 1));
            // Two cells wide inside the grid and one at the border, so never zero with at least
            // two columns.
            const float spanX = dx * static_cast<float>(std::min(c + 1, columns - 1) - std::max(c - 1, 0));
            const float spanZ = dz * static_cast<float>(std::min(r + 1, rows - 1) - std::max(r - 1, 0));
            const Vector3 normal = glm::normalize(Vector3{-(right - left) / spanX, 1, -(front - back) / spanZ});
            const float t = std::clamp((h - _blendFrom) / blendSpan, 0.0f, 1.0f);
            _mesh.vertices.push_back({{static_cast<float>(c) * dx, h, static_cast<float>(r) * dz}, normal,
                                      Mix(_lowColor, _highColor, t * t * (3 - 2 * t))});
        }
    _mesh.indices.reserve(static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(rows - 1) * 6);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            // Indices need 32 bits: a full 257 by 257 grid has 66,049 points.
            const auto at = [columns](int cc, int rr) { return static_cast<std::uint32_t>(rr * columns + cc); };
            // Front faces run clockwise seen from above in this left-handed world.
            _mesh.indices.insert(_mesh.indices.end(), {at(c, r), at(c + 1, r), at(c, r + 1)});
            _mesh.indices.insert(_mesh.indices.end(), {at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)});
        }
    // The sphere encloses the grid's bounding box, its radius being half the box's diagonal: 30 by
    // 30 with heights from 0 to 2 gives about 21.24.
    _mesh.boundsCentre = {_shape.size.x * 0.5f, (*low + *high) * 0.5f, _shape.size.y * 0.5f};
    _mesh.boundsRadius = 0.5f * std::sqrt(_shape.size.x * _shape.size.x + _shape.size.y * _shape.size.y +
                                          (*high - *low) * (*high - *low));
    return _mesh;
}

}  // namespace engine

REGISTER_COMPONENT(engine::Terrain)
