#pragma once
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

// Draws one simple shape with the object's transform and its material.
class MeshRenderer : public Renderer {
public:
    Kind RendererKind() const override { return Kind::Mesh; }
    PrimitiveShape Shape() const { return _shape; }
    void SetShape(PrimitiveShape shape) { _shape = shape; }

    FIELDS_EXTEND(MeshRenderer, Renderer, _shape)

private:
    PrimitiveShape _shape = PrimitiveShape::Box;
};

}  // namespace engine
