#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/window/PrimitiveMesh.h"

namespace engine {

class Renderer;
class MeshRenderer;
struct MeshData;

// The mesh program a material's shader draws with: 0 lit (also "Terrain"), 1 unlit, 2 water.
int MeshModeOf(const std::string& shader);

// Meshes that stand still, merged into a few vertex buffers in world space: one per material,
// layer and square of the ground, each drawn in one call and culled as a whole. A software
// renderer pays for every draw call; the island's hundreds of rocks, trunks and posts drawn one
// by one cost more than their triangles.
//
// A renderer joins once it has kept its place, geometry and material for a few frames; it
// leaves in the very call that sees any of them change, or sees it gone (disabled, destroyed),
// and its square is merged again without it. Only opaque untextured lit or unlit meshes join,
// never water, an outlined mesh, or one whose drawing someone listens for. Any camera, a
// mirrored one too, draws the same squares: their vertices are in world space. A square holding
// round shapes keeps them at every level of kRoundShapeLevels, one after the other in its
// buffers: a camera far from it draws the level its largest round member needs.
class StaticBatches {
public:
    static constexpr int kSteadyFrames = 8;  // unchanged this many frames before joining
    // Metres: a square of the ground per buffer. Smaller squares cull closer (a software renderer
    // pays per vertex too); at 8 the spawn sends 3 % more triangles than one by one in half the calls.
    static constexpr float kCellSize = 8;

    struct Cell {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        int program = 0;      // the untextured lit (0) or unlit (2) mesh program
        bool tinted = false;  // the land's tint applies ("Terrain" shader)
        Vector4 color{1};     // the material colour; white where it is in the vertices
        int layer = 0;
        Vector3 centre{0};
        float radius = 0;
        int members = 0;
        // The same members with their round shapes at each of kRoundShapeLevels: where in the
        // index buffer each starts (bytes) and how many indices (the first is indexCount).
        std::array<std::uintptr_t, kRoundShapeLevels.size()> levelOffset{};
        std::array<GLsizei, kRoundShapeLevels.size()> levelCount{};
        float roundRadius = 0;  // the largest round member's radius; 0: none, one level only
        // The level to draw for a camera whose nearest pixel of the cell (at its bounding sphere)
        // is `distance` away under a projection `projectionYScale`, on a picture `height` pixels high.
        int LevelFor(float distance, float projectionYScale, int height) const;
    };

    StaticBatches();
    ~StaticBatches();
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;

    // Looks at every renderer drawn this call: the steady ones join, the changed and the
    // missing ones leave, and the squares that changed are merged again. A new frameNumber
    // counts one more steady frame; the same one only checks.
    void Gather(const std::vector<Renderer*>& renderers, std::uint64_t frameNumber);
    bool Holds(const MeshRenderer& renderer) const;
    const std::vector<Cell>& Cells() const { return _cells; }

private:
    struct Key {
        int program;
        bool tinted;
        std::array<float, 4> color;
        int layer;
        int cellX, cellZ;
        auto Tie() const { return std::tie(program, tinted, color, layer, cellX, cellZ); }
        bool operator<(const Key& other) const { return Tie() < other.Tie(); }
    };
    struct Entry {
        const MeshData* mesh = nullptr;  // else the shape
        std::uint64_t meshId = 0;        // a mesh read again may come back at the same address
        PrimitiveShape shape = PrimitiveShape::Box;
        Matrix4 model{1};
        Vector4 color{1};
        Key key{};
        std::uint64_t order = 0;  // when it was enabled: merged in drawing order
        std::uint64_t pass = 0;
        std::uint64_t frame = 0;
        int steady = 0;
        int cell = -1;
    };

    int CellOf(const Key& key);
    void Rebuild(std::vector<bool>& dirty);

    std::unordered_map<const MeshRenderer*, Entry> _entries;
    std::map<Key, int> _cellIndex;
    std::vector<Cell> _cells;
    std::array<std::array<PrimitiveMesh, 6>, kRoundShapeLevels.size()> _shapes;
    std::uint64_t _pass = 0;
};

}  // namespace engine
