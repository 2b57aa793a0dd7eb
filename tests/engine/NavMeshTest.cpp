// The navigation mesh over triangles handed to it: the nearest surface point, paths that go
// round what blocks them and stop short where the ground ends, input it refuses, and an
// agent that walks a path at its speed and stands when stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Builds the triangle input for a mesh by hand. Each shape appends its corners and then indices
// offset by the number of vertices already held, so shapes can be added in sequence without
// disturbing earlier ones.
struct Soup {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;

    // A level square from (x0, z0) to (x1, z1) at height y, facing up.
    void Floor(float x0, float z0, float x1, float z1, float y = 0) {
        // Must be read before the insert, since it is the index of this square's first corner. A
        // second floor added after one floor gets first = 4 and the triangles 4, 6, 5 and 4, 7, 6.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}});
        // cross(b - a, c - a) points up for (a, c, b) read in x and z.
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    // A solid block standing on the floor.
    void Block(float x0, float z0, float x1, float z1, float height) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Corners 0 to 3 form the ring at floor level and 4 to 7 the same ring at the given
        // height, so corner n + 4 lies directly above corner n. The face table below depends on
        // that order.
        for (float y : {0.0f, height})
            vertices.insert(vertices.end(), {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}});
        // The top comes first and the four sides follow. There is no bottom face, since the block
        // stands on the floor. Each row is a quad that the loop splits into the triangles 0, 1, 2
        // and 0, 2, 3 of its own corners.
        const std::uint32_t faces[][4] = {{4, 7, 6, 5}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
        for (const auto& f : faces)
            indices.insert(indices.end(), {first + f[0], first + f[1], first + f[2], first + f[0], first + f[2], first + f[3]});
    }
    std::unique_ptr<NavMesh> Build() const {
        auto mesh = std::make_unique<NavMesh>();
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns one. After a failed build the caller therefore still
        // receives a mesh, with the failure recorded.
        EXPECT_TRUE(mesh->Build(vertices, indices, NavMeshBuildSettings{}, error)) << error;
        return mesh;
    }
};

// Adds up the straight pieces between neighbouring corners. Starting at 1 makes a path with no
// corner or a single one measure 0, without reading before the first corner.
float Length(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

}  // namespace

TEST(NavMesh, TheNearestSurfacePointLiesWithinTheSampleDistanceOrThereIsNone) {
    Soup soup;
    soup.Floor(0, 0, 10, 10, 1);
    NavMesh mesh;
    std::string error;
    ASSERT_TRUE(mesh.Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error)) << error;
    EXPECT_GT(mesh.PolygonCount(), 0);
    struct Case {
        const char* name;
        Vector3 point;
        float distance;
        bool found;
    };
    // The floor lies at y = 1 and ends at x = 10. The first point is 0.5 above it and the second 1
    // m past the edge, both within reach. The third is 4 m past the edge and the last 8 m up, both
    // beyond the distance of 2.
    const Case cases[] = {
        {"just above the middle", {5, 1.5f, 5}, 1, true},
        {"beside the floor, within reach", {11, 1, 5}, 2, true},
        {"beside the floor, out of reach", {14, 1, 5}, 2, false},
        {"far above", {5, 9, 5}, 2, false},
    };
    for (const Case& c : cases) {
        Vector3 hit{-1, -1, -1};
        EXPECT_EQ(mesh.SamplePosition(c.point, c.distance, hit), c.found) << c.name;
        // Where no point is expected there is no position to check, so the surface checks below
        // are skipped.
        if (!c.found) continue;
        EXPECT_NEAR(hit.y, 1.0f, 0.15f) << c.name << ": on the surface";
        EXPECT_LE(glm::distance(hit, c.point), c.distance) << c.name;
    }
}

TEST(NavMesh, APathGoesRoundABlockAndStopsShortAcrossAGap) {
    Soup soup;
    soup.Floor(0, 0, 10, 10);
    soup.Block(4, 0, 6, 8, 2);  // a wall from the near edge, leaving a way round at the far side
    soup.Floor(14, 0, 20, 10);  // ground of its own, over a gap
    const std::unique_ptr<NavMesh> built = soup.Build();
    const NavMesh& mesh = *built;

    const NavMeshPath round = mesh.CalculatePath({2, 0, 2}, {8, 0, 2});
    ASSERT_EQ(round.status, NavMeshPathStatus::PathComplete);
    // The wall covers x from 4 to 6 and z up to 8. Even a line that hugs its two far corners
    // measures about 6.3 + 2 + 6.3 = 14.6 m, so 12 separates a real detour from a path cut through
    // the block.
    EXPECT_GT(Length(round), 12.0f) << "round the far end of the wall, not through it (6 m straight)";
    EXPECT_NEAR(glm::distance(round.corners.back(), Vector3{8, 0, 2}), 0.0f, 0.2f);

    // The goal is on the second floor, which starts at x = 14, while the first ends at x = 10.
    // Both ends have ground but nothing joins them, which gives a partial path instead of an
    // invalid one.
    const NavMeshPath across = mesh.CalculatePath({2, 0, 2}, {17, 0, 5});
    EXPECT_EQ(across.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(across.corners.empty());
    EXPECT_LT(across.corners.back().x, 10.0f) << "it ends on the ground it started on";

    // This goal is far from both floors, so there is no ground near it to head for. That is told
    // apart from the gap above, where a shortened path is still returned.
    EXPECT_EQ(mesh.CalculatePath({2, 0, 2}, {40, 0, 40}).status, NavMeshPathStatus::PathInvalid) << "a goal off the mesh";
}

// Each row breaks the input in one way and names a fragment of the error it should produce, so a
// build refused for some other reason still fails the test.
TEST(NavMesh, InputThatMakesNoSurfaceIsRefusedWithWhy) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
        const char* why;
    };
    // Corners 0 to 3 of a level square. The rows vary the indices over it: four indices do not
    // divide into triangles, 7 is past the last corner, and the order 0, 1, 2 turns the normal
    // downwards.
    const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const Case cases[] = {
        {"no triangles", square, {}, "not whole"},
        {"a broken triangle", square, {0, 2, 1, 0}, "not whole"},
        {"an index past the vertices", square, {0, 2, 7}, "names vertex 7"},
        {"a point at infinity", {{0, 0, 0}, {10, 0, 0}, {10, 0, INFINITY}}, {0, 2, 1}, "not a finite point"},
        {"a floor facing down", square, {0, 1, 2, 0, 2, 3}, "nothing is walkable"},
        {"a span no grid can hold", {{0, 0, 0}, {1e6f, 0, 0}, {1e6f, 0, 1e6f}}, {0, 2, 1}, "cells"},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        std::string error;
        EXPECT_FALSE(mesh.Build(c.vertices, c.indices, NavMeshBuildSettings{}, error)) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
        // A refused build must leave nothing behind to query, so sampling over the middle of the
        // square finds no point either.
        EXPECT_TRUE(mesh.Empty()) << c.name;
        Vector3 hit;
        EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, 2, hit)) << c.name;
    }
}

TEST(NavMeshAgent, WalksItsPathAtItsSpeedAndStandsWhenStopped) {
    TestEngine engine;
    Soup soup;
    soup.Floor(0, 0, 20, 10);
    auto mesh = std::make_shared<NavMesh>();
    std::string error;
    ASSERT_TRUE(mesh->Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error)) << error;
    // The agent is never handed a mesh directly. It works on the one held by the current world, so
    // this has to be set before a destination is asked for.
    NavMeshWorld::Current().SetMesh(mesh);

    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({2, 0, 5});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->SetSpeed(2);
    EXPECT_TRUE(std::isinf(agent->RemainingDistance())) << "no path yet";
    ASSERT_TRUE(agent->SetDestination({12, 0, 5}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    // From x = 2 to x = 12 in a straight line, with some room for the ends being placed on the
    // mesh.
    EXPECT_NEAR(agent->RemainingDistance(), 10.0f, 0.3f);

    engine.Step(60);  // one second
    EXPECT_NEAR(walker->GetTransform().Position().x, 4.0f, 0.3f) << "2 m in a second";
    EXPECT_NEAR(glm::length(agent->Velocity()), 2.0f, 0.05f);
    EXPECT_NEAR(walker->GetTransform().Forward().x, 1.0f, 0.05f) << "it faces where it walks";

    agent->SetIsStopped(true);
    // Taken after the stop and compared exactly below: a stopped agent must not drift at all, not
    // merely stay close.
    const Vector3 stopped = walker->GetTransform().Position();
    engine.Step(30);
    EXPECT_EQ(walker->GetTransform().Position(), stopped);
    EXPECT_EQ(agent->Velocity(), (Vector3{0, 0, 0}));

    agent->SetIsStopped(false);
    // 8 of the 10 m are left, which takes 4 seconds at 2 m/s. 300 frames are 5 seconds, so the
    // agent has a second to spare and must also stay put after arriving.
    engine.Step(300);
    EXPECT_NEAR(glm::distance(walker->GetTransform().Position(), Vector3{12, 0, 5}), 0.0f, 0.2f);
    EXPECT_NEAR(agent->RemainingDistance(), 0.0f, 1e-3f) << "arrived";
    EXPECT_FALSE(agent->SetDestination({50, 0, 50})) << "a goal off the mesh";
}
