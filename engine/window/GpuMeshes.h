#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

struct MeshData;

// The vertex and index buffers of one drawable piece of geometry: a unit shape or a mesh from data.
struct GeometryBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    float boundsRadius = 0;  // around the object's origin
};

// The meshes from data on the GPU: each uploaded the first time it is drawn, with position at
// attribute 0, normal at 1 and its colour at 3 (where the lit program reads the terrain's),
// and kept while the window lives (meshes are few and small, and never change).
class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    const GeometryBuffers& Of(const MeshData& mesh);

private:
    std::unordered_map<std::uint64_t, GeometryBuffers> _uploaded;  // by MeshData::id
};

}  // namespace engine
