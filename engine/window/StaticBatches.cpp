/*
 * Merges opaque, untextured mesh renderers that hold still into shared world-space buffers,
 * grouped by look, layer and square of ground. Gather compares each renderer with what it recorded
 * earlier, moves steady ones into a cell and takes changed or vanished ones out, marking the cells
 * it touches as dirty. Rebuild then refills just those cells, with one index range per level of
 * roundness, from which LevelFor picks by size on the screen. Building and destroying cells calls
 * OpenGL, so a context must be current.
 */
#include "engine/window/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A vertex as it lies in a cell's buffer, already in world space. The attribute pointers in
// Rebuild depend on this layout.
struct BatchVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 color;
};

// Past this a cell's index would not fit an int: such a place is drawn one by one.
constexpr float kFarthestCoordinate = 1e6f;

// One NaN or infinity would end up in a buffer and bounds shared with other renderers.
bool Finite(const Matrix4& model) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (!std::isfinite(model[column][row])) return false;
    return true;
}

}  // namespace

// 0 is lit, 1 unlit and 2 water; any unknown name counts as lit. Gather never batches mode 2 and
// doubles the mode to get the cell's program.
int MeshModeOf(const std::string& shader) {
    if (shader == "Unlit" || shader == "Sky") return 1;
    if (shader == "Water") return 2;
    return 0;
}

// Each shape is stored at the index of its enum value, once per roundness level, so Rebuild can
// look it up without building it again.
StaticBatches::StaticBatches() {
    for (std::size_t level = 0; level < _shapes.size(); ++level)
        for (std::size_t i = 0; i < _shapes[level].size(); ++i)
            _shapes[level][i] = PrimitiveMesh::Build(static_cast<PrimitiveShape>(i), kRoundShapeLevels[level]);
}

// Projects the largest round member to a radius in pixels. With radius 1, scale 2, distance 50 and
// height 1000 that is 1 * 2 / 50 * 0.5 * 1000 = 20. A cell without round members, or a distance
// that is zero, negative or NaN, gets level 0, the finest.
int StaticBatches::Cell::LevelFor(float distance, float projectionYScale, int height) const {
    if (!(roundRadius > 0) || !(distance > 0)) return 0;
    const int level = RoundShapeLevel(roundRadius * std::abs(projectionYScale) / distance * 0.5f * static_cast<float>(height));
    // A level with no indices would draw nothing, so the finest stands in.
    return levelCount[static_cast<std::size_t>(level)] > 0 ? level : 0;
}

// OpenGL ignores the name 0, so a cell whose buffers were never made needs no check.
StaticBatches::~StaticBatches() {
    for (Cell& cell : _cells) {
        glDeleteVertexArrays(1, &cell.vao);
        glDeleteBuffers(1, &cell.vbo);
        glDeleteBuffers(1, &cell.ibo);
    }
}

// An entry alone is not enough: a renderer still waiting to become steady has one too, with cell
// -1.
bool StaticBatches::Holds(const MeshRenderer& renderer) const {
    auto it = _entries.find(&renderer);
    return it != _entries.end() && it->second.cell >= 0 && it->second.pass == _pass;
}

// Entries and _cellIndex refer to cells by position, so cells are appended and not removed. One
// that empties keeps its place and is filled again if its key comes back. A new cell gets its
// OpenGL objects in Rebuild.
int StaticBatches::CellOf(const Key& key) {
    auto [it, added] = _cellIndex.try_emplace(key, static_cast<int>(_cells.size()));
    if (added) {
        Cell cell;
        cell.program = key.program;
        cell.tinted = key.tinted;
        cell.color = {key.color[0], key.color[1], key.color[2], key.color[3]};
        cell.layer = key.layer;
        _cells.push_back(cell);
    }
    return it->second;
}

// Expects the complete list of drawn renderers on each call, since those left out lose their
// entries. Every call is a new pass, but steadiness is counted by frameNumber, so several calls in
// one frame count once.
void StaticBatches::Gather(const std::vector<Renderer*>& renderers, std::uint64_t frameNumber) {
    ++_pass;
    std::vector<bool> dirty(_cells.size(), false);
    // Marks the cell before forgetting its index; otherwise the old geometry would stay in its
    // buffer.
    auto leave = [&](Entry& entry) {
        if (entry.cell < 0) return;
        dirty[static_cast<std::size_t>(entry.cell)] = true;
        entry.cell = -1;
    };
    for (Renderer* base : renderers) {
        if (base->RendererKind() != Renderer::Kind::Mesh) continue;
        auto* renderer = static_cast<MeshRenderer*>(base);
        const Material& material = renderer->GetMaterial();
        const int mode = MeshModeOf(material.ShaderName());
        const Color color = material.GetColor();
        const Matrix4 model = renderer->GetTransform().LocalToWorldMatrix();
        const Vector3 origin(model[3]);
        // Only x and z have a range limit, because the cell grid is flat; y just has to be finite.
        const bool eligible = mode != 2 && !material.MainTexture() && color.a >= 0.999f && !renderer->Outlined() &&
                              !renderer->OnWillRenderObject().HasListeners() && Finite(model) &&
                              std::abs(origin.x) < kFarthestCoordinate && std::abs(origin.z) < kFarthestCoordinate;
        // Dropping the entry makes the renderer earn its steady frames afresh if it becomes
        // eligible again.
        if (!eligible) {
            if (auto it = _entries.find(renderer); it != _entries.end()) {
                leave(it->second);
                _entries.erase(it);
            }
            continue;
        }
        Entry next;
        // A null mesh means the renderer shows its primitive shape. The id is kept beside the
        // pointer to notice a mesh with another id at the same address.
        next.mesh = renderer->HasMesh() ? renderer->Mesh() : nullptr;
        next.meshId = next.mesh ? next.mesh->id : 0;
        next.shape = renderer->Shape();
        next.model = model;
        const bool tinted = material.ShaderName() == "Terrain";
        // Lit and untinted, the material colour rides in the vertices and many colours share a
        // buffer; unlit or tinted, it stays a uniform and each colour has its own.
        const bool baked = mode == 0 && !tinted;
        next.color = {color.r, color.g, color.b, 1};
        // White stands for "colour is in the vertices", so a red and a blue lit renderer get equal
        // keys and can share a cell.
        const std::array<float, 4> keyColor =
                baked ? std::array<float, 4>{1, 1, 1, 1} : std::array<float, 4>{color.r, color.g, color.b, 1};
        // Floor keeps the squares equal in size across zero: an x just below 0 falls in square -1,
        // where a plain cast would put it in 0 with its positive neighbours.
        next.key = {mode * 2, tinted, keyColor, renderer->GetGameObject().Layer(),
                    static_cast<int>(std::floor(origin.x / kCellSize)), static_cast<int>(std::floor(origin.z / kCellSize))};
        next.order = renderer->EnableOrder();

        auto [it, added] = _entries.try_emplace(renderer, next);
        Entry& entry = it->second;
        // Keys offer an order rather than equality, so two are equal when neither is less. The
        // enable order counts as well, because it decides the place within the merged buffer.
        const bool same = !added && entry.mesh == next.mesh && entry.meshId == next.meshId && entry.shape == next.shape && entry.model == next.model &&
                          entry.color == next.color && !(entry.key < next.key) && !(next.key < entry.key) &&
                          entry.order == next.order;
        if (added) {
            entry.frame = frameNumber;
        } else if (!same) {
            // After leave the cell is -1, and that value is carried over the assignment. The
            // renderer therefore stays out of all cells until it has been steady again.
            leave(entry);
            const int cell = entry.cell;
            entry = next;
            entry.cell = cell;
            entry.frame = frameNumber;
        } else if (entry.frame != frameNumber) {
            entry.frame = frameNumber;
            ++entry.steady;
        }
        entry.pass = _pass;
        if (entry.cell < 0 && entry.steady >= kSteadyFrames) {
            entry.cell = CellOf(entry.key);
            // CellOf may have appended a cell, so the flags must grow before this index is used.
            dirty.resize(_cells.size(), false);
            dirty[static_cast<std::size_t>(entry.cell)] = true;
        }
    }
    // Whatever was not drawn this call is gone: disabled, destroyed or hidden.
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A key may point to a renderer that no longer exists, so only the entry is read here,
        // never the pointer.
        if (it->second.pass == _pass) {
            ++it;
            continue;
        }
        leave(it->second);
        it = _entries.erase(it);
    }
    // Must follow the sweep: the entries left were all seen in this pass, so the mesh pointers
    // Rebuild follows were just read from their renderers.
    Rebuild(dirty);
}

// Needs one flag per cell. The pointers gathered in members stay valid because _entries does not
// change in here.
void StaticBatches::Rebuild(std::vector<bool>& dirty) {
    if (std::find(dirty.begin(), dirty.end(), true) == dirty.end()) return;
    std::vector<std::vector<const Entry*>> members(_cells.size());
    for (const auto& [renderer, entry] : _entries)
        if (entry.cell >= 0 && dirty[static_cast<std::size_t>(entry.cell)]) members[static_cast<std::size_t>(entry.cell)].push_back(&entry);
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        if (!dirty[index]) continue;
        Cell& cell = _cells[index];
        std::vector<const Entry*>& list = members[index];
        // In the order they were enabled, as they would be drawn one by one.
        std::sort(list.begin(), list.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
        vertices.clear();
        indices.clear();
        // Starts inside out, so the first vertex sets both corners.
        Vector3 low(1e30f), high(-1e30f);
        cell.roundRadius = 0;
        for (const Entry* entry : list)
            if (!entry->mesh && IsRoundShape(entry->shape)) {
                // The longest axis stands for the whole shape, so uneven scaling never makes it
                // look smaller than it is: scales 1, 3, 1 and a bounds radius of 0.5 give 1.5.
                const float scale = std::max({glm::length(Vector3(entry->model[0])), glm::length(Vector3(entry->model[1])),
                                              glm::length(Vector3(entry->model[2]))});
                cell.roundRadius = std::max(cell.roundRadius, _shapes[0][static_cast<std::size_t>(entry->shape)].boundsRadius * scale);
            }
        cell.levelOffset = {};
        cell.levelCount = {};
        // Without round members every level is the first: it alone is merged.
        const std::size_t levels = cell.roundRadius > 0 ? _shapes.size() : 1;
        // Each level repeats all members, ordinary meshes included, so drawing one range shows the
        // whole cell.
        for (std::size_t level = 0; level < levels; ++level) {
            const std::size_t levelStart = indices.size();
            for (const Entry* entry : list) {
                const bool baked = cell.program == 0 && !cell.tinted;
                const Vector3 tint = baked ? Vector3(entry->color) : Vector3(1);
                // The inverse transpose keeps normals perpendicular under uneven scale: stretched
                // by 2 along x, the direction (1, 1, 0) becomes (0.5, 1, 0).
                const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(entry->model)));
                // Shifts a member's indices past the vertices already there: after 24 vertices,
                // its index 3 becomes 27.
                const auto base = static_cast<std::uint32_t>(vertices.size());
                auto add = [&](const Vector3& position, const Vector3& normal, const Vector3& color) {
                    const Vector3 world(entry->model * Vector4(position, 1));
                    low = glm::min(low, world);
                    high = glm::max(high, world);
                    const Vector3 n = normalMatrix * normal;
                    const float length = glm::length(n);
                    // A normal that comes out NaN or too short to divide by is replaced by the
                    // untransformed one.
                    vertices.push_back({world, length > 1e-12f ? n / length : normal, color * tint});
                };
                if (entry->mesh) {
                    for (const MeshData::Vertex& v : entry->mesh->vertices) add(v.position, v.normal, v.color);
                    for (std::uint32_t i : entry->mesh->indices) indices.push_back(base + i);
                } else {
                    const PrimitiveMesh& shape = _shapes[level][static_cast<std::size_t>(entry->shape)];
                    for (const PrimitiveMesh::Vertex& v : shape.vertices) add(v.position, v.normal, Vector3(1));
                    for (std::uint32_t i : shape.indices) indices.push_back(base + i);
                }
            }
            // The offset is in bytes and the count in indices: after 36 indices, the next level
            // starts at byte 144.
            cell.levelOffset[level] = levelStart * sizeof(std::uint32_t);
            cell.levelCount[level] = static_cast<GLsizei>(indices.size() - levelStart);
        }
        cell.members = static_cast<int>(list.size());
        cell.indexCount = cell.levelCount[0];
        cell.centre = list.empty() ? Vector3(0) : (low + high) * 0.5f;
        // Half the box's diagonal encloses every corner: a 6 by 2 by 3 box has diagonal 7 and
        // radius 3.5. An emptied cell gets zeros instead of the inside-out corners.
        cell.radius = list.empty() ? 0.0f : glm::length(high - low) * 0.5f;
        if (!cell.vao) {
            glGenVertexArrays(1, &cell.vao);
            glGenBuffers(1, &cell.vbo);
            glGenBuffers(1, &cell.ibo);
            glBindVertexArray(cell.vao);
            glBindBuffer(GL_ARRAY_BUFFER, cell.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cell.ibo);
            using V = BatchVertex;
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, normal)));
            // Three channels: the fourth reads 1.
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
        } else {
            // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so
            // the latter is bound again for the upload.
            glBindVertexArray(cell.vao);
            glBindBuffer(GL_ARRAY_BUFFER, cell.vbo);
        }
        // Replaces the old contents entirely; for an emptied cell that means zero bytes.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        // Unbound so that a later index buffer binding cannot alter this cell's vertex array.
        glBindVertexArray(0);
    }
}

}  // namespace engine
