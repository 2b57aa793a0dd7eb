#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

// A box of a size, centred on the collider's centre.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);
    FIELDS_EXTEND(BoxCollider, Collider, _size)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Vector3 _size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    FIELDS_EXTEND(SphereCollider, Collider, _radius)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

// A capsule of a full height (caps included) along an axis: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    int Direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);
    FIELDS_EXTEND(CapsuleCollider, Collider, _radius, _height, _direction)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

// A static triangle mesh: vertices in local space and three indices per triangle.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    FIELDS_EXTEND(MeshCollider, Collider, _vertices, _triangles)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    mutable std::unique_ptr<btTriangleIndexVertexArray> _meshInterface;
};

// Ground as a grid of heights: _columns along x by _rows along z, row by row,
// spread over _size (x and z in metres) from the collider's centre corner.
class HeightFieldCollider : public Collider {
public:
    void SetHeights(int columns, int rows, Vector2 size, std::vector<float> heights);
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    Vector2 Size() const { return _size; }
    const std::vector<float>& Heights() const { return _heights; }
    FIELDS_EXTEND(HeightFieldCollider, Collider, _columns, _rows, _size, _heights)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    int _columns = 0;
    int _rows = 0;
    Vector2 _size{1, 1};
    std::vector<float> _heights;
};

}  // namespace engine
