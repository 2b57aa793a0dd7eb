// Meshes from data: what a mesh file holds once read, each way a file can be broken named
// with its place, the caps on what a file may make the game hold, and a renderer naming a
// mesh that does not load failing where the scene names it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A quad of two triangles off the origin, its corners red, green, blue and white; the normal
// of the first vertex is given at twice its length.
const char* kQuad = R"({
 "vertices": [
  [1, 0, 0, 0, 0, -2, 1, 0, 0],
  [2, 0, 0, 0, 0, -1, 0, 1, 0],
  [2, 1, 0.5, 0, 0, -1, 0, 0, 1],
  [1, 1, 0.5, 0, 0, -1, 1, 1, 1]
 ],
 "triangles": [0, 1, 2, 0, 2, 3]
})";

// Gives the message of the DataError that parsing throws, or an empty string when the text parses.
// Any other exception passes through and fails the test.
std::string Fails(const std::string& text) {
    try {
        MeshData::Parse(text, "Broken.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

// Repeats one valid vertex and adds a single triangle, so that with a count past the cap the
// number of vertices is the only fault. The first entry goes without a comma, as JSON allows none
// there.
std::string WithVertices(std::size_t count) {
    std::string text = R"({"vertices": [)";
    for (std::size_t i = 0; i < count; ++i) text += i ? ",[0,0,0,0,1,0,1,1,1]" : "[0,0,0,0,1,0,1,1,1]";
    return text + R"(], "triangles": [0, 0, 0]})";
}

// Writes three indices for each triangle, all naming the one vertex: a count of 2 gives
// 0,0,0,0,0,0.
std::string WithTriangles(std::size_t count) {
    std::string text = R"({"vertices": [[0,0,0,0,1,0,1,1,1]], "triangles": [)";
    for (std::size_t i = 0; i < count; ++i) text += i ? ",0,0,0" : "0,0,0";
    return text + "]}";
}

// A data folder of its own holding only meshes, removed when the value dies.
class MeshFolder {
public:
    // The process id keeps test processes running at the same time out of each other's folder.
    MeshFolder() : _root(std::filesystem::temp_directory_path() / ("mesh-data-" + std::to_string(::getpid()))) {
        // An earlier process with the same id may have left its files behind.
        std::filesystem::remove_all(_root);
        // Write does not create folders, so those the tests write into must exist first.
        std::filesystem::create_directories(_root / "meshes" / "props");
    }
    ~MeshFolder() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& Root() const { return _root; }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // an engine looks for it.
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(_root / relative) << text; }

private:
    std::filesystem::path _root;
};

// The engine reads from the folder, so the folder must outlive it: tests declare the folder first,
// and it is then destroyed last.
TestEngine::Options InFolder(const MeshFolder& folder) {
    TestEngine::Options options;
    options.dataRoot = folder.Root();
    return options;
}

}  // namespace

TEST(MeshData, AFileReadsIntoVerticesTrianglesAndBounds) {
    const MeshData mesh = MeshData::Parse(kQuad, "Quad.json");
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The indices stay in one flat list, three to a triangle.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_EQ(mesh.vertices[2].position, Vector3(2, 1, 0.5f));
    EXPECT_EQ(mesh.vertices[1].color, Vector3(0, 1, 0));
    // Normals are kept of unit length whatever length the file gives.
    EXPECT_NEAR(mesh.vertices[0].normal.z, -1.0f, 1e-6f);
    EXPECT_EQ(mesh.boundsMin, Vector3(1, 0, 0));
    // The box follows the vertices and need not hold the origin. The radius is measured from the
    // origin all the same: 2 squared, 1 squared and 0.5 squared add up to 5.25, whose root is
    // about 2.29.
    EXPECT_EQ(mesh.boundsMax, Vector3(2, 1, 0.5f));
    // Around the object's origin, as the renderer culls: the far corner (2, 1, 0.5).
    EXPECT_NEAR(mesh.boundsRadius, std::sqrt(5.25f), 1e-5f);
    // The same text parsed twice gives two ids, so equal ids mean the same parse and not merely
    // equal content.
    EXPECT_NE(MeshData::Parse(kQuad, "Quad.json").id, mesh.id) << "each mesh read has its own id";
}

TEST(MeshData, EachBrokenFileIsNamedWithThePlaceAndTheFault) {
    const std::string quad = kQuad;
    // Changes the first match in the good quad, so each case carries a single fault. The searched
    // text must occur in kQuad exactly as written, blanks included: otherwise find gives npos and
    // replace throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = quad;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        // Each piece must occur in the message. Places count from 0 in the flat list: turning the
        // last index from 3 into 4 is reported at /triangles/5, and 4 is one past the last vertex.
        std::vector<std::string> expected;
    };
    // The index 18446744073709551615 is 2 to the power 64 less 1, which a careless conversion to a
    // signed or narrower type would change into another number instead of refusing.
    const std::vector<Case> cases{
            {"torn off mid-way", quad.substr(0, quad.size() / 2), {"not valid JSON"}},
            {"not an object", "[1, 2, 3]", {"/: a mesh is an object"}},
            {"no triangles", R"({"vertices": [[0,0,0,0,1,0,1,1,1]]})", {"needs a \"triangles\" array"}},
            {"no vertices", R"({"triangles": [0, 0, 0]})", {"needs a \"vertices\" array"}},
            {"an unknown member", replaced("\"triangles\"", "\"uvs\": [], \"triangles\""), {"unknown member \"uvs\""}},
            {"an index past the last vertex", replaced("0, 2, 3]", "0, 2, 4]"), {"/triangles/5", "vertex index 4"}},
            {"a negative index", replaced("[0, 1, 2,", "[0, -1, 2,"), {"/triangles/1", "vertex index -1"}},
            {"an index beyond any count", replaced("[0, 1, 2,", "[0, 18446744073709551615, 2,"), {"/triangles/1"}},
            {"an index with a fraction", replaced("[0, 1, 2,", "[0, 1.5, 2,"), {"/triangles/1", "whole number"}},
            {"a triangle short of a corner", replaced("0, 2, 3]", "0, 2]"), {"/triangles", "three vertex indices"}},
            {"no triangle at all", replaced("[0, 1, 2, 0, 2, 3]", "[]"), {"/triangles", "at least one triangle"}},
            {"no vertex at all", R"({"vertices": [], "triangles": [0, 0, 0]})", {"/vertices", "at least one vertex"}},
            {"a vertex short of its colour", replaced("[2, 0, 0, 0, 0, -1, 0, 1, 0]", "[2, 0, 0, 0, 0, -1, 0, 1]"),
             {"/vertices/1", "[x, y, z, nx, ny, nz, r, g, b]"}},
            {"a word for a number", replaced("[2, 0, 0,", "[2, \"zero\", 0,"), {"/vertices/1", "entry 1 is not a number"}},
            {"a position too far away", replaced("[2, 0, 0,", "[2, 1e30, 0,"), {"/vertices/1", "out of range"}},
            {"a normal of no direction", replaced("0, 0, -2", "0, 0, 0"), {"/vertices/0", "normal"}},
            {"a colour past white", replaced("0, 0, -1, 0, 1, 0]", "0, 0, -1, 0, 1.5, 0]"), {"/vertices/1", "0..1"}},
            {"a negative colour", replaced("0, 0, -1, 0, 1, 0]", "0, 0, -1, 0, -0.1, 0]"), {"/vertices/1", "0..1"}},
            {"one vertex too many", WithVertices(MeshData::kMaxVertices + 1), {"/vertices", "65537 vertices, more than 65536"}},
            {"one triangle too many", WithTriangles(MeshData::kMaxTriangles + 1), {"/triangles", "131073 triangles"}},
    };
    for (const Case& c : cases) {
        const std::string message = Fails(c.text);
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << c.what << ": " << message;
        for (const std::string& piece : c.expected) EXPECT_NE(message.find(piece), std::string::npos) << c.what << ": " << message;
    }
    // The caps themselves are allowed.
    EXPECT_EQ(Fails(WithVertices(MeshData::kMaxVertices)), "");
    // That makes 393216 indices sharing one vertex, so the number of triangles is not tied to the
    // number of vertices.
    EXPECT_EQ(Fails(WithTriangles(MeshData::kMaxTriangles)), "");
}

TEST(MeshLibrary, LoadsByNameOnceAndNamesTheFileOfAMissingOrBrokenMesh) {
    MeshFolder folder;
    folder.Write("meshes/props/Quad.json", kQuad);
    // Forty characters end inside the first vertex, so no bracket is closed.
    folder.Write("meshes/Torn.json", std::string(kQuad).substr(0, 40));
    // The library looks in the data folder given to the engine, so the engine is built before the
    // library is fetched.
    TestEngine engine(InFolder(folder));
    MeshLibrary& library = MeshLibrary::Current();
    // A name is the path below meshes without the .json ending, and may lead through a subfolder.
    const MeshData& quad = library.Load("props/Quad");
    EXPECT_EQ(quad.name, "props/Quad");
    EXPECT_EQ(quad.vertices.size(), 4u);
    // Addresses are compared and not contents: a second copy of the same mesh would fail here.
    EXPECT_EQ(&library.Load("props/Quad"), &quad) << "read once, kept for the run";

    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    // The last name climbs out of the data folder. Its message speaks of the path and not of a
    // missing file, so the name is refused for where it leads, whether or not a file is there.
    for (const Case& c : std::vector<Case>{{"Missing", {"meshes/Missing.json", "file not found"}},
                                           {"Torn", {"meshes/Torn.json", "not valid JSON"}},
                                           {"../../etc/passwd", {"not a path inside the data folder"}}}) {
        try {
            library.Load(c.name);
            // Does not end the test, so the remaining names are still tried.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const DataError& error) {
            for (const std::string& piece : c.expected)
                EXPECT_NE(std::string(error.what()).find(piece), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // In play a broken mesh is logged once and drawn as the renderer's shape.
    ExpectErrors expected{"Mesh Torn not loaded"};
    // Where Load throws, Find logs an error and gives null. The second call gives null again
    // without another line, so the failure is remembered. The earlier Load of Torn must not have
    // logged, as no error had been declared by then.
    EXPECT_EQ(library.Find("Torn"), nullptr);
    EXPECT_EQ(library.Find("Torn"), nullptr);
    EXPECT_EQ(expected.Count("Mesh Torn not loaded"), 1);
    // The failed loads in between have not moved the stored mesh, so the reference taken at the
    // start still holds.
    EXPECT_EQ(library.Find("props/Quad"), &quad);
}

TEST(MeshLibrary, AFileLargerThanAnyMeshIsRefusedUnread) {
    MeshFolder folder;
    {
        // The enclosing block closes the stream, so the file has its full length before the engine
        // opens it.
        std::ofstream file(folder.Root() / "meshes" / "Huge.json");
        file << kQuad;
        // Moves to the offset equal to the limit, so the single byte written next makes the file
        // one byte too long without the space between being written out.
        file.seekp(static_cast<std::streamoff>(MeshData::kMaxFileBytes));
        file << ' ';
    }
    TestEngine engine(InFolder(folder));
    try {
        MeshLibrary::Current().Load("Huge");
        FAIL() << "loaded";
    } catch (const DataError& error) {
        // The skipped stretch reads as zero bytes, which are not valid JSON. Getting the message
        // about size and not one about JSON shows that the length was checked first.
        EXPECT_NE(std::string(error.what()).find("more than a mesh may hold"), std::string::npos) << error.what();
    }
}

TEST(MeshRendererMesh, ASceneNamingAMeshThatDoesNotLoadFailsAtTheRenderersField) {
    MeshFolder folder;
    folder.Write("meshes/Quad.json", kQuad);
    // Well-formed JSON with one vertex, number 0, so the last index names a vertex that does not
    // exist.
    folder.Write("meshes/Bad.json", R"({"vertices": [[0,0,0,0,1,0,1,1,1]], "triangles": [0, 0, 1]})");
    TestEngine engine(InFolder(folder));
    // The name is pasted in without escaping, so it must hold no quotes or backslashes.
    auto scene = [](const char* mesh) {
        return Json::parse(std::string(R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "_mesh": ")") +
                           mesh + R"("}]}]})");
    };
    const auto roots = SceneLoader::BuildScene(scene("Quad"), "Good.json");
    const auto* renderer = roots.front()->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->Mesh(), nullptr);
    EXPECT_EQ(renderer->Mesh()->vertices.size(), 4u);
    // One mesh has a broken file and the other has none. Both must fail the scene in the same way,
    // naming the scene file, the field and the mesh file.
    for (const char* mesh : {"Bad", "Nowhere"}) {
        try {
            SceneLoader::BuildScene(scene(mesh), "Broken.json");
            ADD_FAILURE() << mesh << " loaded";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
            // The 0 is the component's position in its object's list, and _mesh the member at
            // fault.
            EXPECT_NE(message.find("/components/0/_mesh"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("meshes/") + mesh + ".json"), std::string::npos) << message;
        }
    }
}
