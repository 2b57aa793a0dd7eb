/*
 * Turns a mesh document into checked vertices, indices and bounds, and caches the result by name.
 * Parse validates the outer object, then the vertices, then the triangles, and computes bounds and
 * an ID only once all of that has passed. MeshLibrary::Load checks the file's size, reads it and
 * hands the text to Parse, letting errors through. Find wraps Load for callers that want null
 * instead of an exception, and remembers failures.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonParse.h"

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    // Counting starts at 1, so the default ID of 0 marks a mesh that did not come from Parse. The
    // atomic counter gives concurrent callers different IDs.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

float NumberAt(const Json& row, std::size_t index, ReadContext& context) {
    const Json& value = row[index];
    if (!value.is_number()) context.Fail("entry " + std::to_string(index) + " is not a number");
    // The range is checked on the double, before narrowing to float could round or overflow it.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > MeshData::kMaxCoordinate)
        context.Fail("entry " + std::to_string(index) + " is out of range");
    return static_cast<float>(number);
}

MeshData::Vertex ReadVertex(const Json& row, ReadContext& context) {
    // The length is checked first because the reads below index the row directly.
    if (!row.is_array() || row.size() != 9) context.Fail("a vertex is [x, y, z, nx, ny, nz, r, g, b]");
    MeshData::Vertex vertex;
    for (int i = 0; i < 3; ++i) {
        // One pass fills the same axis of all three vectors: i = 1 reads y from entry 1, ny from 4
        // and green from 7.
        const auto at = static_cast<std::size_t>(i);
        vertex.position[i] = NumberAt(row, at, context);
        vertex.normal[i] = NumberAt(row, at + 3, context);
        vertex.color[i] = NumberAt(row, at + 6, context);
    }
    const float length = glm::length(vertex.normal);
    // Near-zero normals must be refused before the division. A normal of (0, 0, 2) has length 2
    // and is stored as (0, 0, 1).
    if (!(length > 1e-3f)) context.Fail("the normal has no direction");
    vertex.normal /= length;
    for (int i = 0; i < 3; ++i)
        if (!(vertex.color[i] >= 0 && vertex.color[i] <= 1)) context.Fail("a colour channel lies outside 0..1");
    return vertex;
}

}  // namespace

MeshData MeshData::Parse(std::string_view text, const std::string& file) {
    const Json json = ParseJson(text, file);
    ReadContext context(file);
    if (!json.is_object()) context.Fail("a mesh is an object with \"vertices\" and \"triangles\"");
    // Extra members are refused, so a misspelt key is reported instead of silently ignored.
    for (const auto& [key, value] : json.items())
        if (key != "vertices" && key != "triangles") context.Fail("unknown member \"" + key + "\"");
    if (!json.contains("vertices") || !json["vertices"].is_array()) context.Fail("a mesh needs a \"vertices\" array");
    if (!json.contains("triangles") || !json["triangles"].is_array()) context.Fail("a mesh needs a \"triangles\" array");
    const Json& vertices = json["vertices"];
    const Json& triangles = json["triangles"];

    MeshData mesh;
    // Vertices must be read before triangles, since each index is checked against the number of
    // vertices stored. The At calls add the member or entry to the path an error reports.
    context.At("vertices", [&] {
        if (vertices.empty()) context.Fail("a mesh needs at least one vertex");
        // The cap is tested before reserve, so the document's count cannot trigger a larger
        // allocation.
        if (vertices.size() > kMaxVertices)
            context.Fail(std::to_string(vertices.size()) + " vertices, more than " + std::to_string(kMaxVertices));
        mesh.vertices.reserve(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i)
            context.At(i, [&] { mesh.vertices.push_back(ReadVertex(vertices[i], context)); });
    });
    context.At("triangles", [&] {
        // Four indices leave a remainder of 1 and are refused; six make two triangles.
        if (triangles.empty() || triangles.size() % 3 != 0)
            context.Fail("three vertex indices per triangle, at least one triangle");
        if (triangles.size() / 3 > kMaxTriangles)
            context.Fail(std::to_string(triangles.size() / 3) + " triangles, more than " + std::to_string(kMaxTriangles));
        mesh.indices.reserve(triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i)
            context.At(i, [&] {
                const Json& index = triangles[i];
                if (!index.is_number_integer()) context.Fail("a vertex index is a whole number");
                // A huge unsigned value could turn negative when cast, so it is first clamped to
                // 65536. That still fails the test below, because the highest possible index is
                // 65535.
                const std::int64_t value = index.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                                                index.get<std::uint64_t>(), kMaxVertices))
                                                                      : index.get<std::int64_t>();
                if (value < 0 || static_cast<std::size_t>(value) >= mesh.vertices.size())
                    context.Fail("vertex index " + index.dump() + " is not one of the " +
                                 std::to_string(mesh.vertices.size()) + " vertices");
                mesh.indices.push_back(static_cast<std::uint32_t>(value));
            });
    });

    // Starting from the first vertex instead of zero keeps the box from taking in the origin when
    // the mesh lies away from it. The vertex array is known not to be empty here.
    mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
    for (const Vertex& vertex : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, vertex.position);
        mesh.boundsMax = glm::max(mesh.boundsMax, vertex.position);
        // The radius is measured from the origin, not the box's centre: a vertex at (3, 4, 0)
        // needs a radius of at least 5.
        mesh.boundsRadius = std::max(mesh.boundsRadius, glm::length(vertex.position));
    }
    mesh.id = NextMeshId();
    return mesh;
}

MeshLibrary& MeshLibrary::Current() { return Engine::Current().GetSystem<MeshLibrary>(); }

const MeshData& MeshLibrary::Load(const std::string& name) {
    // A null entry left by Find does not count as loaded, so Load tries the file again and can
    // throw the actual error.
    if (auto it = _meshes.find(name); it != _meshes.end() && it->second) return *it->second;
    const std::string relative = "meshes/" + name + ".json";
    const std::string file = Assets::PathOf(relative).string();
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) throw DataError(file, "", "file not found");
    if (bytes > MeshData::kMaxFileBytes)
        throw DataError(file, "", std::to_string(bytes) + " bytes, more than a mesh may hold (" +
                                          std::to_string(MeshData::kMaxFileBytes) + ")");
    // Parsing finishes before the map is touched, so a failure here adds no entry.
    auto mesh = std::make_unique<MeshData>(MeshData::Parse(Assets::ReadText(relative), file));
    mesh->name = name;
    auto& slot = _meshes[name];
    slot = std::move(mesh);
    // The mesh is owned through a pointer, so this reference stays valid when the map grows and
    // rehashes.
    return *slot;
}

const MeshData* MeshLibrary::Find(const std::string& name) {
    // A stored null is returned as it is, which spares a broken mesh from being read and logged on
    // every call.
    if (auto it = _meshes.find(name); it != _meshes.end()) return it->second.get();
    try {
        return &Load(name);
    } catch (const std::exception& error) {
        Log::Error("Mesh " + name + " not loaded: " + error.what());
    }
    _meshes.emplace(name, nullptr);
    return nullptr;
}

}  // namespace engine
