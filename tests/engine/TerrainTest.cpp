// Height-field ground: the generated island's heights, the collider standing exactly where the
// drawn mesh and the height samples say, faces the camera sees from above, and shapes that
// data cannot make stopping the load with their JSON path.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/Terrain.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// 21 by 17 points over 20 by 16 metres put the points one metre apart, so a grid index is also a
// distance in metres from the corner. With a falloff of 3 the plateau spans 3 to 17 across and 3
// to 13 along, with one hill at its middle.
TerrainShape Island() {
    TerrainShape shape;
    shape.columns = 21;
    shape.rows = 17;
    shape.size = {20, 16};
    shape.top = 2;
    shape.edge = 0.2f;
    shape.falloff = 3;
    shape.corner = 3;
    shape.seed = 5;
    shape.noise = 0.4f;
    shape.noiseScale = 3;
    shape.hills = {TerrainHill{{10, 8}, 2, 0.8f}};
    return shape;
}

// The corner is the world position of grid point (0, 0), since the mesh is local to the object.
// The scene owns the terrain, so the reference is good only while the object lives.
Terrain& MakeTerrain(const TerrainShape& shape, const Vector3& corner) {
    GameObject* object = GameObject::Create("Ground");
    object->GetTransform().SetPosition(corner);
    auto* terrain = object->AddComponent<Terrain>();
    EXPECT_TRUE(terrain->SetShape(shape));
    // Brings the physics side up to date with the position just set, so that a raycast can follow
    // without a frame in between.
    Physics::SyncTransforms();
    return *terrain;
}

}  // namespace

TEST(TerrainShape, AnIslandIsLevelInsideFallsToItsEdgeAndRisesAtItsHills) {
    const TerrainShape shape = Island();
    const std::vector<float> heights = shape.BuildHeights();
    ASSERT_EQ(heights.size(), 21u * 17u);
    // Heights are stored row by row, 21 to a row: at(10, 8) reads index 8 * 21 + 10 = 178.
    auto at = [&](int c, int r) { return heights[static_cast<std::size_t>(r * 21 + c)]; };
    for (float h : heights) ASSERT_TRUE(std::isfinite(h));
    EXPECT_FLOAT_EQ(at(4, 4), 2.0f) << "the plateau is level where things stand";
    EXPECT_FLOAT_EQ(at(16, 12), 2.0f);
    // Three metres from both sides is exactly the falloff distance, the last point before the
    // ground begins to drop.
    EXPECT_FLOAT_EQ(at(3, 3), 2.0f) << "level right up to the plateau's corner";
    // The hill adds to the plateau: 2 + 0.8 = 2.8.
    EXPECT_FLOAT_EQ(at(10, 8), 2.8f) << "the hill's full height at its centre";
    // Noise of 0.4 is in play, yet it must not lift the rim off its 0.2.
    EXPECT_NEAR(at(0, 8), 0.2f, 1e-4f) << "the rim lies at the edge height";
    EXPECT_NEAR(at(20, 0), 0.2f, 1e-4f) << "and so do the rounded corners";
    EXPECT_EQ(Island().BuildHeights(), heights) << "the same seed, the same island";
    TerrainShape other = Island();
    other.seed = 6;
    EXPECT_NE(other.BuildHeights(), heights) << "another seed ripples the slopes otherwise";
}

TEST(Terrain, TheColliderStandsWhereTheHeightSamplesAndTheMeshSay) {
    TestEngine engine;
    engine.EmptyScene();
    Terrain& terrain = MakeTerrain(Island(), {30, -1, 40});
    const Terrain::Mesh& mesh = terrain.GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 21u * 17u);
    // With the corner at (30, 40), the point (40, 48) is the hill's top, and the others lie
    // between grid points, where the height depends on how a cell is split. A sample and a
    // collider that split cells differently would part there.
    for (const Vector2 p : {Vector2{31.3f, 41.7f}, Vector2{40, 48}, Vector2{40.4f, 47.3f}, Vector2{33.7f, 54.9f},
                            Vector2{49.6f, 40.2f}, Vector2{35.5f, 42.5f}}) {
        float sampled = 0;
        ASSERT_TRUE(terrain.SampleHeight({p.x, 0, p.y}, sampled)) << p.x << "," << p.y;
        RaycastHit hit;
        // The ray starts at 50, well above the ground, and reaches down to -50, so it passes the
        // whole height range.
        ASSERT_TRUE(Physics::Raycast({p.x, 50, p.y}, {0, -1, 0}, hit, 100)) << p.x << "," << p.y;
        EXPECT_NEAR(hit.point.y, sampled, 2e-3f) << p.x << "," << p.y;
    }
    // A grid point: the mesh's vertex, the sample and the collider agree.
    const Terrain::Vertex& vertex = mesh.vertices[static_cast<std::size_t>(8 * 21 + 10)];
    float sampled = 0;
    // Vertex positions are local, so the corner is added to x and z to ask in world space, and the
    // answer is 1 lower than the vertex because the object stands at -1. For this point that is
    // 2.8 - 1 = 1.8.
    ASSERT_TRUE(terrain.SampleHeight({30 + vertex.position.x, 0, 40 + vertex.position.z}, sampled));
    EXPECT_NEAR(sampled, vertex.position.y - 1, 1e-4f);
    float outside = 0;
    EXPECT_FALSE(terrain.SampleHeight({29, 0, 41}, outside)) << "west of the grid";
}

TEST(Terrain, EveryTriangleFacesUpSoTheCameraSeesTheGroundFromAbove) {
    TestEngine engine;
    engine.EmptyScene();
    const Terrain::Mesh& mesh = MakeTerrain(Island(), {0, 0, 0}).GetMesh();
    // 20 by 16 cells of two triangles each, three indices to a triangle: 1920 in all.
    ASSERT_EQ(mesh.indices.size(), 20u * 16u * 6u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position;
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Left-handed: a front face seen from above runs clockwise, against its normal.
        ASSERT_LT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3;
    }
    // The stored normals point up although the winding's cross product points down. A y of 0.3
    // allows a tilt of about 72 degrees from the vertical.
    for (const Terrain::Vertex& v : mesh.vertices) ASSERT_GT(v.normal.y, 0.3f);
}

TEST(Terrain, AShapeThatMakesNoSoundGridStopsTheLoadWithItsPath) {
    struct Case {
        const char* name;
        const char* shape;
        const char* problem;
    };
    // Each shape has one thing wrong, and the text beside it must appear in the failure. In the
    // case of top and hill, each height fits a float, but their sum of 6e38 is above the largest
    // one, about 3.4e38, so checking the inputs one by one would not be enough.
    const Case cases[] = {
        {"one column", R"({"columns": 1, "rows": 4, "size": [4, 4]})", "a grid of 1 by 4 points"},
        {"too many points", R"({"columns": 1000, "rows": 4, "size": [4, 4]})", "a grid of 1000 by 4 points"},
        {"no size", R"({"columns": 3, "rows": 3, "size": [0, 4]})", "both must be positive"},
        {"heights short of the grid", R"({"columns": 3, "rows": 3, "size": [4, 4], "heights": [1, 2, 3]})",
         "3 heights for a grid of 3 by 3"},
        {"a flat falloff", R"({"columns": 3, "rows": 3, "size": [4, 4], "falloff": 0})", "the falloff must be positive"},
        {"a hill without a radius",
         R"({"columns": 3, "rows": 3, "size": [4, 4], "hills": [{"center": [1, 1], "radius": 0, "height": 1}]})",
         "hill 0 needs"},
        {"a top and a hill that add up past any float",
         R"({"columns": 3, "rows": 3, "size": [4, 4], "top": 3e38, "hills": [{"center": [2, 2], "radius": 3, "height": 3e38}]})",
         "metres of the terrain's origin"},
        {"a top a hundred thousand kilometres up", R"({"columns": 3, "rows": 3, "size": [4, 4], "top": 1e8})",
         "metres of the terrain's origin"},
        {"a listed height as far", R"({"columns": 2, "rows": 2, "size": [4, 4], "heights": [0, 0, 0, -1e8]})",
         "height 3 is"},
    };
    for (const Case& c : cases) {
        // A new engine for each shape, so the cases start from the same state.
        TestEngine engine;
        // The shape's JSON is placed between two fixed halves; the closing brackets after it end
        // the component, its list, the object, its list and the document.
        const std::string scene = std::string(R"({"objects": [{"name": "Ground", "components": [{"type": "Terrain", "_shape": )") +
                                  c.shape + "}]}]}";
        ExpectErrors expected{"/objects/0/components/0/_shape"};
        SceneManager::RegisterScene("Broken", Json::parse(scene));
        SceneManager::LoadScene("Broken");
        // The load does not throw here: the refusal shows as an exit code of 1 and a failure text
        // with the field's path and the reason.
        EXPECT_EQ(Application::ExitCode(), 1) << c.name;
        EXPECT_NE(Application::Failure().find("/_shape"), std::string::npos) << c.name << ": " << Application::Failure();
        EXPECT_NE(Application::Failure().find(c.problem), std::string::npos) << c.name << ": " << Application::Failure();
    }
}
