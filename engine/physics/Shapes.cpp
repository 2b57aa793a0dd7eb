/*
 * Turns collider settings and an object's scale into Bullet collision shapes. Setters store the
 * new values and then call ShapeChanged, while each CreateShape checks its data and returns null
 * when no usable shape can be made. Mesh and height field shapes read the collider's own vectors
 * in place, so those vectors must stay put and unchanged while such a shape is in use.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletHeaders.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Small shapes keep a small margin, so they are not rounded off.
constexpr float Margin = 0.02f;

bool Positive(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

// Uses the absolute size, so a mirrored scale still gives a valid box; one flat or non-finite axis
// gives no shape.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 half = glm::abs(_size * scale) * 0.5f;
    if (!Positive(half.x) || !Positive(half.y) || !Positive(half.z)) return nullptr;
    auto shape = std::make_unique<btBoxShape>(bullet::ToBullet(half));
    // Caps the margin at half the thinnest half extent: a half extent of 0.01 gets 0.005 instead
    // of 0.02.
    shape->setMargin(std::min(Margin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes 1.5.
    const float radius = _radius * std::max({s.x, s.y, s.z});
    if (!Positive(radius)) return nullptr;
    return std::make_unique<btSphereShape>(radius);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    const int axis = std::clamp(_direction, 0, 2);
    const float along = s[axis];
    // The two axes other than the capsule's own, wrapping round: for y (1) these are z (2) and x
    // (0).
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = _radius * across;
    // Bullet's capsule height leaves out the caps: height 2 and radius 0.5 leave a cylinder of 1.
    // A height below the diameter is clamped to 0, which leaves a sphere.
    const float cylinder = std::max(0.0f, _height * along - 2 * radius);
    if (!Positive(radius)) return nullptr;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    const int vertexCount = static_cast<int>(_vertices.size());
    if (_triangles.empty() || _triangles.size() % 3 != 0) return nullptr;
    // Bullet doesn't check indices and would read outside the vertices. Passing this loop with at
    // least one triangle also proves _vertices isn't empty, which &_vertices[0] below relies on.
    for (int index : _triangles)
        if (index < 0 || index >= vertexCount) return nullptr;
    // The array stores pointers and strides, not copies, and the shape in turn only points to the
    // array, so _meshInterface keeps it alive after this call.
    _meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_triangles.size() / 3), const_cast<int*>(_triangles.data()), 3 * static_cast<int>(sizeof(int)),
        vertexCount, const_cast<float*>(&_vertices[0].x), static_cast<int>(sizeof(Vector3)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(_meshInterface.get(), true);
    shape->setLocalScaling(bullet::ToBullet(scale));
    return shape;
}

void HeightFieldCollider::SetHeights(int columns, int rows, Vector2 size, std::vector<float> heights) {
    _columns = columns;
    _rows = rows;
    _size = size;
    _heights = std::move(heights);
    ShapeChanged();
}

namespace {

// Bullet centres a height field on its bounds; this shape puts the grid's first
// corner at the collider's centre instead.
class CornerHeightField : public btCompoundShape {
public:
    // A compound shape doesn't own its children, so _field holds the height field for as long as
    // the compound lives.
    CornerHeightField(std::unique_ptr<btHeightfieldTerrainShape> field, const btVector3& offset)
        : btCompoundShape(false, 1), _field(std::move(field)) {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(offset);
        addChildShape(pose, _field.get());
    }

private:
    std::unique_ptr<btHeightfieldTerrainShape> _field;
};

}  // namespace

std::unique_ptr<btCollisionShape> HeightFieldCollider::CreateShape(const Vector3& scale) const {
    if (_columns < 2 || _rows < 2) return nullptr;
    // Widened before multiplying, so large grids can't overflow int.
    if (_heights.size() != static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows)) return nullptr;
    if (!Positive(_size.x) || !Positive(_size.y)) return nullptr;
    float low = _heights.front(), high = _heights.front();
    for (float h : _heights) {
        if (!std::isfinite(h)) return nullptr;
        low = std::min(low, h);
        high = std::max(high, h);
    }
    auto field = std::make_unique<btHeightfieldTerrainShape>(_columns, _rows, _heights.data(), low, high, 1, false);
    // A grid has one gap fewer than it has points: 11 columns over 10 m are 1 m apart.
    const Vector3 spacing{_size.x / static_cast<float>(_columns - 1), 1.0f, _size.y / static_cast<float>(_rows - 1)};
    field->setLocalScaling(bullet::ToBullet(spacing * scale));
    // Half the bounds on each axis, undoing Bullet's centring: a 10 by 10 m field with heights 0
    // to 4 at scale 1 moves by (5, 2, 5), so height 0 lands at the collider's centre height.
    const btVector3 offset(0.5f * _size.x * scale.x, 0.5f * (low + high) * scale.y, 0.5f * _size.y * scale.z);
    return std::make_unique<CornerHeightField>(std::move(field), offset);
}

}  // namespace engine

REGISTER_COMPONENT_AS(engine::BoxCollider, "BoxCollider")
REGISTER_COMPONENT_AS(engine::SphereCollider, "SphereCollider")
REGISTER_COMPONENT_AS(engine::CapsuleCollider, "CapsuleCollider")
REGISTER_COMPONENT_AS(engine::MeshCollider, "MeshCollider")
REGISTER_COMPONENT_AS(engine::HeightFieldCollider, "HeightFieldCollider")
