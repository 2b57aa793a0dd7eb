#pragma once
// Ground made from a grid of heights (see TerrainShape): the window draws it as a lit mesh
// coloured by height, from `_lowColor` at `_blendFrom` up to `_highColor` at `_blendTo`
// (local heights), tinted by the material's colour, and a height-field collider on the same
// object (added when the data lists none) makes it solid on the object's layer.
//
//   { "type": "Terrain", "_shape": { ... }, "_lowColor": [0.9, 0.8, 0.55], "_highColor": [0.4, 0.62, 0.3],
//     "_blendFrom": 1.6, "_blendTo": 2.2 }
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/terrain/TerrainShape.h"

namespace engine {

class Terrain : public Renderer {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector4 color;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Vector3 boundsCentre{0, 0, 0};  // local
        float boundsRadius = 0;
    };

    Terrain();
    Kind RendererKind() const override { return Kind::Terrain; }
    void Awake() override;

    const TerrainShape& Shape() const { return _shape; }
    // A new shape (an unsound one is refused: false); the collider and the mesh follow.
    bool SetShape(TerrainShape shape);
    const std::vector<float>& Heights() const { return _heights; }

    // The ground's height under a world point (its x and z), on the grid's triangles; false
    // outside the grid. Ignores the object's rotation other than about the vertical axis.
    bool SampleHeight(const Vector3& world, float& height) const;

    // The mesh to draw, in local space, made when first asked after a change.
    const Mesh& GetMesh() const;
    // Changes whenever the mesh does; unique across terrains.
    std::uint64_t MeshVersion() const { return _version; }

    FIELDS_EXTEND(Terrain, Renderer, _shape, _lowColor, _highColor, _blendFrom, _blendTo)

private:
    void Rebuild();
    float HeightAt(int column, int row) const;

    TerrainShape _shape;
    Color _lowColor{0.9f, 0.82f, 0.58f, 1};
    Color _highColor{0.42f, 0.62f, 0.32f, 1};
    float _blendFrom = 0;
    float _blendTo = 1;
    std::vector<float> _heights;
    std::uint64_t _version = 0;
    mutable Mesh _mesh;
    mutable std::uint64_t _meshVersion = 0;
};

}  // namespace engine
