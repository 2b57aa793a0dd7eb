// Fish shoals: fish made within their limits between their own ground and the water, goals
// changing every 4 to 6 whole seconds inside the water above their own ground, fish steering
// down near the surface, up near the ground and away from each other; two shoals over grounds
// of different heights each keep to their own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/time/Random.h"
#include "tests/support/TestEngine.h"
#include "tests/world/PlayerTestScene.h"
#include "world/shoals/Shoal.h"
#include "world/shoals/ShoalManager.h"

using namespace game;

namespace {

// The height of the Sea object in the test scene, and the upper bound the checks use.
constexpr float Water = 10;

// A flat square of ground 20 by 20 with its corner at corner.
Json Ground(const std::string& name, const Vector3& corner) {
    // Nine zero heights fill the 3 by 3 grid, so the surface lies exactly at the corner's y.
    return {{"name", name},
            {"transform", {{"position", {corner.x, corner.y, corner.z}}}},
            {"components",
             {{{"type", "Terrain"},
               {"_shape", {{"columns", 3}, {"rows", 3}, {"size", {20, 20}}, {"heights", std::vector<float>(9, 0.0f)}}}}}}};
}

// The fish template is an inactive child named Fish, and the fishTemplate path has to match the
// names given here. The limits reach to both sides of the manager: 5 in x allows 5 either way.
Json Manager(const std::string& name, const Vector3& at, const std::string& ground, int fish, const Vector3& limits) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components",
             {{{"type", "ShoalManager"},
               {"waterPlane", {{"ref", "/Sea"}}},
               {"terrain", {{"ref", "/" + ground}, {"component", "Terrain"}}},
               {"fishTemplate", {{"ref", "/" + name + "/Fish"}}},
               {"swimLimits", {limits.x, limits.y, limits.z}},
               {"numFish", fish}}}},
            {"children",
             {{{"name", "Fish"}, {"active", false}, {"components", {{{"type", "Shoal"}}}}}}}};
}

// A shoal over ground at height 0 (x around 0) and one over ground at -20 (x around 100).
struct TwoShoals {
    // Comes first so that it is there before the scene loads and outlives the borrowed manager
    // pointers.
    TestEngine engine;
    ShoalManager* shallow = nullptr;
    ShoalManager* deep = nullptr;
    explicit TwoShoals(int fish = 12) {
        // Each ground spans 10 to either side of its shoal's centre, so the limit of 5 keeps the
        // fish above it. The vertical limit of 30 is larger than the depth of either water, which
        // leaves ground and surface to bound the height.
        Json scene = {{"objects",
                       {{{"name", "Sea"}, {"transform", {{"position", {0, Water, 0}}}}},
                        Ground("HighGround", {-10, 0, -10}),
                        Ground("LowGround", {90, -20, -10}),
                        Manager("Shallow", {0, 0, 0}, "HighGround", fish, {5, 30, 5}),
                        Manager("Deep", {100, 0, 0}, "LowGround", fish, {5, 30, 5})}}};
        SceneManager::RegisterScene("Shoals", scene);
        SceneManager::LoadScene("Shoals");
        engine.Step(1);
        // Any manager not named Shallow is taken as the deep one, so a third shoal would need a
        // change here.
        for (ShoalManager* manager : SceneManager::FindObjectsOfType<ShoalManager>())
            (manager->GetGameObject().Name() == "Shallow" ? shallow : deep) = manager;
    }
};

// An index out of range throws, but the handle is followed without a check, so the fish must still
// be alive.
Shoal& FishOf(const ShoalManager& manager, std::size_t i) { return *manager.AllFish().at(i).Get(); }

}  // namespace

TEST(Shoal, FishAreMadeWithinTheLimitsBetweenTheirOwnGroundAndTheWater) {
    TwoShoals world;
    ASSERT_NE(world.shallow, nullptr);
    ASSERT_NE(world.deep, nullptr);
    struct Expect {
        ShoalManager* manager;
        float lowest;  // one unit above its ground
    } shoals[] = {{world.shallow, 1}, {world.deep, -19}};
    for (const Expect& shoal : shoals) {
        const std::string name = shoal.manager->GetGameObject().Name();
        ASSERT_EQ(shoal.manager->AllFish().size(), 12u) << name;
        // Set by any fish below 0. The shallow shoal may not go under 1, so the flag tells whether
        // the deep shoal really uses its own, lower ground.
        bool someDeep = false;
        for (const auto& handle : shoal.manager->AllFish()) {
            const Shoal* fish = handle.Get();
            ASSERT_NE(fish, nullptr) << name;
            const Vector3 p = fish->GetTransform().Position();
            const Vector3 centre = shoal.manager->GetTransform().Position();
            EXPECT_LE(std::abs(p.x - centre.x), 5.0f) << name;
            EXPECT_LE(std::abs(p.z - centre.z), 5.0f) << name;
            EXPECT_GE(p.y, shoal.lowest - 1e-4f) << name << ": kept a unit above its own ground";
            EXPECT_LE(p.y, Water) << name << ": never above the water";
            EXPECT_TRUE(fish->GetGameObject().ActiveSelf()) << name << ": the copies swim, the template stays off";
            EXPECT_GE(fish->Speed(), 1.0f) << name;
            EXPECT_LE(fish->Speed(), 1.5f) << name;
            EXPECT_EQ(fish->Water(), Water) << name;
            if (p.y < 0) someDeep = true;
        }
        EXPECT_EQ(someDeep, shoal.manager == world.deep) << name << ": only the deep shoal's fish go below 0";
    }
}

TEST(Shoal, GoalsChangeEveryFourToSixWholeSecondsInsideTheWaterAboveTheirOwnGround) {
    // One fish per shoal is enough, since only the goals are looked at over this long run.
    TwoShoals world(1);
    std::set<int> waits;
    bool deepGoalBelowTheShallowGround = false, chose1 = false, chose2 = false;
    float lastTimer = world.shallow->Timer();
    // Ninety seconds at sixty frames each. With waits of at most 6 s that makes room for about 15
    // choices or more, enough to see every wait and both goals.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        world.engine.Step(1);
        const float timer = world.shallow->Timer();
        // The timer counts down, so a higher value than in the last frame means that a new wait
        // has just been set, and it can be read before anything is taken off it.
        if (timer > lastTimer) {  // reset this frame
            waits.insert(static_cast<int>(std::lround(timer)));
            EXPECT_FLOAT_EQ(timer, std::round(timer)) << "whole seconds";
            // The deep shoal is checked at the shallow one's resets too: its goals have to lie
            // within their bounds at every moment, not only when they change.
            for (ShoalManager* manager : {world.shallow, world.deep}) {
                const float floor = manager == world.shallow ? 1.0f : -19.0f;
                for (const Vector3& goal : {manager->Goal1(), manager->Goal2()}) {
                    EXPECT_GE(goal.y, floor) << manager->GetGameObject().Name() << ": above its own ground";
                    EXPECT_LE(goal.y, Water);
                    EXPECT_LE(std::abs(goal.x - manager->GetTransform().Position().x), 5.0f);
                }
                // A height below 1 is out of bounds for the shallow shoal, so such a goal can only
                // come from the deep ground.
                if (manager == world.deep && manager->Goal1().y < 1) deepGoalBelowTheShallowGround = true;
            }
            const Vector3 goal = world.shallow->GoalActual();
            chose1 |= goal == world.shallow->Goal1();
            chose2 |= goal == world.shallow->Goal2();
            EXPECT_TRUE(goal == world.shallow->Goal1() || goal == world.shallow->Goal2());
        }
        lastTimer = timer;
    }
    // Comparing whole sets asks for both things at once: each of the three waits came up, and no
    // other did.
    EXPECT_EQ(waits, (std::set<int>{4, 5, 6}));
    EXPECT_TRUE(deepGoalBelowTheShallowGround) << "the deep shoal uses its depth";
    EXPECT_TRUE(chose1);
    EXPECT_TRUE(chose2);
}

TEST(Shoal, AFishHeadsDownNearTheSurfaceUpNearItsOwnGroundAndElseToItsGoal) {
    // The heights pair up across the shoals: 8.5 is 1.5 under the surface for both, and 2.5 and
    // -17.5 are each 2.5 above their own ground. At -10 a fish that measured from the shallow
    // ground would wrongly head up.
    struct Case {
        const char* name;
        bool deep;
        float height;
        float wantedUp;  // NAN: toward the goal
    } cases[] = {
        {"under the surface", false, Water - 1.5f, -1},
        {"near the surface over deep ground", true, Water - 1.5f, -1},
        {"near its ground", false, 2.5f, 5},
        {"near the deep ground", true, -17.5f, 5},
        {"midwater", false, 5, NAN},
        {"deep midwater, below the other shoal's ground", true, -10, NAN},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so that no fish starts from where the last case left it.
        TwoShoals world(1);
        ShoalManager& manager = c.deep ? *world.deep : *world.shallow;
        Shoal& fish = FishOf(manager, 0);
        Vector3 at = manager.GetTransform().Position();
        at.y = c.height;
        fish.GetTransform().SetPosition(at);
        // Read before the step, since this is the goal the fish steers by in that frame.
        const Vector3 goal = manager.GoalActual();
        world.engine.Step(1);
        // NAN equals nothing, itself included, so the marker has to be asked for with isnan. A
        // goal at height 7 seen from 5 would give 2.
        const float expected = std::isnan(c.wantedUp) ? goal.y - c.height : c.wantedUp;
        EXPECT_NEAR(fish.WantedFacing().y, expected, 1e-4f) << c.name;
    }
}

TEST(Shoal, FishCloserThanAUnitSteerAwayFromEachOther) {
    // The push is as long as the gap itself while that is under one unit, so 0.9 pushes harder
    // than 0.5, and at 1.2 there is none.
    struct Case {
        float apart;
        float push;  // what each adds to its heading's x, away from the other
    } cases[] = {{0.5f, 0.5f}, {0.9f, 0.9f}, {1.2f, 0}};
    for (const Case& c : cases) {
        TwoShoals world(2);
        Shoal& left = FishOf(*world.shallow, 0);
        Shoal& right = FishOf(*world.shallow, 1);
        // Height 5 is midwater, where neither surface nor ground takes over the heading.
        left.GetTransform().SetPosition({0, 5, 0});
        right.GetTransform().SetPosition({c.apart, 5, 0});
        left.GetTransform().SetRotation(Quaternion{1, 0, 0, 0});
        right.GetTransform().SetRotation(Quaternion{1, 0, 0, 0});
        const Vector3 goal = world.shallow->GoalActual();
        world.engine.Step(1);
        // Facing +z, a frame's swim leaves x as it was, so the headings read exactly.
        EXPECT_NEAR(left.WantedFacing().x, goal.x - 0 - c.push, 1e-4f) << c.apart;
        EXPECT_NEAR(right.WantedFacing().x, goal.x - c.apart + c.push, 1e-4f) << c.apart;
    }
}

TEST(Shoal, EveryFishingZoneOfTheGameHasAShoalSwimmingUnderItsWater) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    // Twenty seconds of swimming, so that the check covers where the fish go and not only where
    // they were made.
    engine.Step(60 * 20);
    const std::vector<ShoalManager*> shoals = SceneManager::FindObjectsOfType<ShoalManager>();
    GameObject* zones = SceneManager::GetActiveScene()->Find("World/FishingZones");
    ASSERT_NE(zones, nullptr);
    // Without any zones the loop below would pass having checked nothing.
    ASSERT_GT(zones->GetTransform().ChildCount(), 0);
    for (int i = 0; i < zones->GetTransform().ChildCount(); ++i) {
        const Transform* zone = zones->GetTransform().GetChild(i);
        // The scale is taken as the zone's full size, so half of it reaches from the centre to
        // each side: a scale of 20 covers 10 either way.
        const Vector3 centre = zone->Position(), half = zone->LocalScale() * 0.5f;
        const auto inside = [&](const Vector3& p) { return std::abs(p.x - centre.x) <= half.x && std::abs(p.z - centre.z) <= half.z; };
        int fish = 0;
        for (const ShoalManager* shoal : shoals) {
            // A shoal belongs to the zone its manager stands in, wherever its fish have swum;
            // height plays no part.
            if (!inside(shoal->GetTransform().Position())) continue;
            for (const auto& handle : shoal->AllFish()) {
                const Shoal* one = handle.Get();
                ASSERT_NE(one, nullptr);
                EXPECT_LT(one->GetTransform().Position().y, shoal->WaterLevel()) << zone->GetGameObject().Name() << ": under the water";
                ++fish;
            }
        }
        // The fish of all shoals in the zone are counted together.
        EXPECT_GE(fish, 3) << zone->GetGameObject().Name();
    }
}

TEST(Shoal, SwimmingFishLeaveTheGamesRandomNumbersAsTheyWere) {
    // Runs the same number of frames with or without shoals and then draws five numbers. The two
    // lists can only match if each new engine starts the generator from the same state and the
    // fish take nothing from it.
    const auto drawsAfterTwoSeconds = [](bool withShoals) {
        // Only one of the two is filled, and both are gone when the call returns, so the two runs
        // never have an engine alive at the same time.
        std::unique_ptr<TwoShoals> shoals;
        std::unique_ptr<TestEngine> empty;
        if (withShoals)
            shoals = std::make_unique<TwoShoals>();
        else {
            empty = std::make_unique<TestEngine>();
            empty->EmptyScene();
            // Matches the frame that the TwoShoals constructor steps, so both runs come to 121
            // frames.
            empty->Step(1);
        }
        (shoals ? shoals->engine : *empty).Step(120);
        std::vector<float> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(Random::Value());
        return draws;
    };
    EXPECT_EQ(drawsAfterTwoSeconds(true), drawsAfterTwoSeconds(false))
        << "bites, fish and rewards draw what they would without the shoals";
}
