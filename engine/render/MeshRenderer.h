#pragma once
#include <string>

#include "engine/render/NamedEnum.h"
#include "engine/render/Renderer.h"

namespace engine {
// Unit shapes centred on the object: a 1x1x1 box, a sphere of diameter 1, a
// cylinder and a capsule 2 high and 1 across along Y, a 10x10 plane facing +Y
// and a 1x1 quad facing -Z (seen by a camera looking along +Z).
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Quad };
}  // namespace engine

FG_NAMED_ENUM_JSON(engine::PrimitiveShape, "Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad")

namespace engine {

struct MeshData;
class ReadContext;

// Draws one simple shape, or a mesh from data/meshes/ (`_mesh`: its name, which takes the
// shape's place), with the object's transform and its material.
class MeshRenderer : public Renderer {
public:
    Kind RendererKind() const override { return Kind::Mesh; }
    PrimitiveShape Shape() const { return _shape; }
    void SetShape(PrimitiveShape shape) { _shape = shape; }

    const std::string& MeshName() const { return _mesh; }
    void SetMeshName(std::string name) { _mesh = std::move(name); }
    bool HasMesh() const { return !_mesh.empty(); }
    // The named mesh, or null when there is none or it did not load (logged once; the shape
    // is drawn instead).
    const MeshData* Mesh() const;

    // A scene or template naming a mesh that does not load fails there, with the mesh's error.
    void ValidateFields(ReadContext& context) const;

    FIELDS_EXTEND(MeshRenderer, Renderer, _shape, _mesh)

private:
    PrimitiveShape _shape = PrimitiveShape::Box;
    std::string _mesh;
};

}  // namespace engine
