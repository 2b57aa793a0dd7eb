// The navigation mesh the creatures walk on, built from the islands' ground when the main
// scene loads: on the islands, never in the sea, through a hut or past a locked zone's barrier.
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/terrain/Terrain.h"
#include "tests/support/ExpectErrors.h"
#include "tests/world/IslandsTestScene.h"
#include "world/islands/IslandsNavMesh.h"

using namespace game;
using namespace islandstest;

TEST(IslandsNavMesh, TheLoadedIslandsCanBeWalkedButNotTheSeaOrTheHut) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    const NavMesh* mesh = NavMeshWorld::Current().Mesh();
    ASSERT_NE(mesh, nullptr) << "built at load";
    // The component and the navigation world must share one mesh, so the pointers are compared and
    // not the contents.
    EXPECT_EQ(mesh, Find<IslandsNavMesh>().Mesh());
    struct Case {
        const char* name;
        Vector3 point;
        bool walkable;
    };
    const Case cases[] = {
        {"the camp's middle", {30, 2, 25}, true},
        {"the sandy beach", {60, 2, 30}, true},
        {"the rocks", {15, 2, 60}, true},
        {"the open sea", {5, 1.2f, 5}, false},
        {"the camp's rim, under the sea", {15.5f, 0.4f, 26}, false},
        {"inside the hut", {24, 2, 34}, false},
    };
    for (const Case& c : cases) {
        Vector3 hit;
        // A point counts as walkable when the mesh lies within 0.8 of it, so the heights in the
        // table need only be close to the ground.
        EXPECT_EQ(mesh->SamplePosition(c.point, 0.8f, hit), c.walkable) << c.name;
        if (!c.walkable) continue;
        float ground = 0;
        bool underfoot = false;
        // The islands have several terrains. Once one of them reports a height, the short circuit
        // skips the rest, so ground keeps the value found under the hit.
        for (const Terrain* terrain : ObjectAt("/World/Islands/Terrain").GetComponentsInChildren<Terrain>())
            underfoot = underfoot || terrain->SampleHeight(hit, ground);
        ASSERT_TRUE(underfoot) << c.name;
        EXPECT_NEAR(hit.y, ground, 0.2f) << c.name << ": on the ground";
    }
    // The two ends lie on either side of the hut, whose inside point (24, 34) is between them. The
    // straight line is 36.5 - 31.5 = 5 long, so a summed corner length above 6 shows a detour.
    const NavMeshPath roundTheHut = mesh->CalculatePath({24, 2, 31.5f}, {24, 2, 36.5f});
    EXPECT_EQ(roundTheHut.status, NavMeshPathStatus::PathComplete);
    float length = 0;
    for (std::size_t i = 1; i < roundTheHut.corners.size(); ++i)
        length += glm::distance(roundTheHut.corners[i - 1], roundTheHut.corners[i]);
    EXPECT_GT(length, 6.0f) << "round the hut, not through it (5 m straight)";
    const NavMeshPath toTheBeach = mesh->CalculatePath({30, 2, 25}, {60, 2, 30});
    EXPECT_EQ(toTheBeach.status, NavMeshPathStatus::PathPartial) << "the locked sandy beach's barrier stands on its bridge";
    ASSERT_FALSE(toTheBeach.corners.empty());
    // No zone has been bought in this test, so the path has to stop at the barrier: its last
    // corner stays below x = 46 although the goal is at x = 60.
    EXPECT_LT(toTheBeach.corners.back().x, 46.0f);
}

TEST(IslandsNavMesh, GroundThatMakesNoMeshIsLoggedNamingTheObject) {
    TestEngine engine;
    engine.EmptyScene();
    struct Case {
        const char* name;
        bool groundExists;
        const char* error;
    };
    const Case cases[] = {
        {"no ground object", false, "IslandsNavMesh /Mesh: no navigation mesh, _ground names no object"},
        {"nothing below it", true, "IslandsNavMesh /Mesh: no navigation mesh, no ground lies below /Empty"},
    };
    for (const Case& c : cases) {
        ExpectErrors expected{c.error};
        GameObject* holder = GameObject::Create("Mesh");
        // Kept inactive while the component is added and configured, so that the build happens on
        // activation, with the ground and layers already set.
        holder->SetActive(false);
        auto* builder = holder->AddComponent<IslandsNavMesh>();
        if (c.groundExists) {
            GameObject* empty = GameObject::Create("Empty");
            ReadContext context("navigation mesh settings");
            ReadJson(*builder, Json{{"_groundLayers", Json::array({"Ground"})}}, context);
            // The layers come from JSON but the ground is set directly. The object has nothing
            // below it, which separates this error from the one for no ground at all.
            builder->SetGround(empty);
        }
        holder->SetActive(true);
        EXPECT_EQ(builder->Mesh(), nullptr) << c.name;
        EXPECT_EQ(NavMeshWorld::Current().Mesh(), nullptr) << c.name;
        Object::Destroy(holder);
        // Lets the destruction finish before the next case creates another object named "Mesh".
        engine.Step(1);
    }
}
