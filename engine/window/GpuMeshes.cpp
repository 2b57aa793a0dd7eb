/*
 * Hands out GL buffers by mesh id: the first request for an id fills a vertex and an index buffer
 * under a new vertex array, and later requests get the stored entry back. Creation and destruction
 * both call GL, so the context must be current at each.
 */
#include "engine/window/GpuMeshes.h"

#include <cstddef>

#include "engine/render/MeshData.h"

namespace engine {

GpuMeshes::~GpuMeshes() {
    for (auto& [id, buffers] : _uploaded) {
        glDeleteVertexArrays(1, &buffers.vao);
        glDeleteBuffers(1, &buffers.vbo);
        glDeleteBuffers(1, &buffers.ibo);
    }
}

const GeometryBuffers& GpuMeshes::Of(const MeshData& mesh) {
    auto [it, added] = _uploaded.try_emplace(mesh.id);
    GeometryBuffers& buffers = it->second;
    // An id seen before ends here, so data changed under the same id is not sent again.
    if (!added) return buffers;
    glGenVertexArrays(1, &buffers.vao);
    glGenBuffers(1, &buffers.vbo);
    glGenBuffers(1, &buffers.ibo);
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    using V = MeshData::Vertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, normal)));
    // Three channels: the fourth reads 1.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
    // The index buffer binding is part of the vertex array's state, so unbinding the array keeps
    // later index buffer binds from altering this mesh.
    glBindVertexArray(0);
    buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
    buffers.boundsRadius = mesh.boundsRadius;
    return buffers;
}

}  // namespace engine
