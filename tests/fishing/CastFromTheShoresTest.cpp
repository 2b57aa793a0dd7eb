// Casting on the shipped islands, driven by pointer input: from anywhere on every shore the
// islands define (its two ends and its middle, at the water's edge against the wall that
// keeps the player on land and at its back), a press of the cast button with the view level
// turns the player toward that shore's water and throws, and the throw holds on that water.
#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ControllersSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fishing/cast/FishingInitController.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/zones/FishingZone.h"
#include "fishing/zones/PlayerFishingZone.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/data/ItemDbModel.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/equipment/PlayerCameras.h"

using namespace playertest;

namespace {

struct Shore {
    const char* shore;
    const char* water;
};

// The ground under a point, from above.
Vector3 GroundBelow(const Vector3& point) {
    RaycastHit hit;
    if (!Physics::Raycast(point + Vector3{0, 5, 0}, Vector3{0, -1, 0}, hit, 20, LayerMask::GetMask({"Ground"})))
        throw std::runtime_error("no ground under the shore");
    return hit.point;
}

}  // namespace

const Shore EveryShore[] = {{"PirateCampShore", "PirateCampWater"},
                            {"SandyBeachShore", "SandyBeachWater"},
                            {"RocksShore", "RocksWater"},
                            {"LakeShore", "LakeWater"},
                            {"BoatDeck", "BoatWater"}};

// One case per shore, so the shores are cast from side by side.
class CastFromEachShore : public ::testing::TestWithParam<Shore> {};

INSTANTIATE_TEST_SUITE_P(CastFromTheShores, CastFromEachShore, ::testing::ValuesIn(EveryShore),
                         [](const ::testing::TestParamInfo<Shore>& info) { return std::string(info.param.shore); });

TEST_P(CastFromEachShore, CastsIntoItsOwnWater) {
    const Shore& s = GetParam();
    struct Spot {
        const char* name;
        float along;  // metres along the water line from the shore's middle
        bool edge;    // at the water's edge, else at the shore's back
    };
    const Spot spots[] = {{"middle, edge", 0, true}, {"one end, edge", -5, true}, {"other end, edge", 5, true},
                          {"one end, back", -5, false}, {"other end, back", 5, false}};
    for (const Spot& spot : spots) {
        const std::string where = std::string(s.shore) + ", " + spot.name;
        TestEngine engine;
        LoadGameScene(engine);
        GameObject* shoreObject = EventSystem::FindByPath(std::string("/World/PlayerFishingZones/") + s.shore);
        GameObject* waterObject = EventSystem::FindByPath(std::string("/World/FishingZones/") + s.water);
        ASSERT_TRUE(shoreObject && waterObject) << where;
        auto* water = waterObject->GetComponent<FishingZone>();
        ASSERT_GT(water->fishCount(), 0) << s.water;

        // On the shore, looking level the way the shore faces. The zone's box is as long as
        // its local X scale and as deep as its Z scale; its front face lies on the wall.
        Transform& player = Hub().GetTransform();
        const Transform& shore = shoreObject->GetTransform();
        constexpr float capsule = 0.35f + 0.05f;
        const float depth = shore.LocalScale().z;
        const float fromMiddle = spot.edge ? depth / 2 - capsule : -(depth / 2 - capsule);
        const Vector3 at = shore.Position() + shore.Right() * spot.along + shore.Forward() * fromMiddle;
        player.SetPosition(GroundBelow(at) + Vector3{0, 0.05f, 0});
        player.SetRotation(shore.Rotation());
        Camera& eye = *Find<PlayerCameras>().CameraWorld();
        eye.GetTransform().SetLocalEulerAngles(Vector3{0, 0, 0});
        Physics::SyncTransforms();
        engine.Step(3);
        ASSERT_EQ(Find<PlayerFishingZoneModel>().CurrentZone(), shoreObject->GetComponent<PlayerFishingZone>()) << where;

        const auto rod = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetItemDataById("rod_regular_1", ItemDataType::Rod));
        Hub().ChangeEquippedItem.Try(rod, true);
        engine.Step(2);
        int throws = 0;
        Subscriptions bag;
        auto& fishing = Find<FishingModel>();
        bag.Add(fishing.OnThrowStart, [&] { ++throws; });
        int tests = 0;
        bag.Add(fishing.OnStartFishing, [&](bool) { ++tests; });

        const Vector2 button = CentreOf<FishingInitView>();
        EventSystem::Down(button);
        EventSystem::Up(button);
        ASSERT_TRUE(engine.StepUntil([&] { return throws == 1; }, 240)) << where << ": no throw";
        RaycastHit hit;
        FishingZone* zone = nullptr;
        auto* cast = dynamic_cast<FishingInitController*>(
            Find<ControllersSystem>().ActiveController(ControllerID::FishingInitController));
        ASSERT_NE(cast, nullptr);
        EXPECT_TRUE(cast->RaycastFishingZone(hit, zone)) << where << ": the aim ended off the water";
        EXPECT_EQ(zone, water) << where;
        ASSERT_TRUE(engine.StepUntil([&] { return tests == 1; }, 240)) << where << ": the throw never ended";
        EXPECT_EQ(fishing.state(), FishingState::biting) << where << ": the throw held";
        EXPECT_EQ(fishing.fishingZone(), water) << where;
    }
}

TEST(CastFromTheShores, TheWallsThatKeepThePlayerOnLandStopNoCast) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& fishing = Find<FishingModel>();
    const LayerMask throwMask{static_cast<std::uint32_t>(fishing.FishingThrowMask())};
    int walls = 0;
    for (const char* shore : {"PirateCampShore", "SandyBeachShore", "RocksShore", "LakeShore", "BoatShore"}) {
        GameObject* group = EventSystem::FindByPath(std::string("/World/Islands/Shores/") + shore);
        ASSERT_NE(group, nullptr) << shore;
        std::vector<Collider*> found;
        group->GetComponentsInChildren(found);
        for (Collider* wall : found) {
            ++walls;
            // A cast ray straight down onto the wall's top passes it.
            Vector3 min, max;
            wall->GetBounds(min, max);
            const Vector3 above{(min.x + max.x) / 2, max.y + 1, (min.z + max.z) / 2};
            RaycastHit hit;
            if (Physics::Raycast(above, Vector3{0, -1, 0}, hit, 10, throwMask, QueryTriggerInteraction::Collide)) {
                EXPECT_NE(hit.collider, wall) << shore << "/" << wall->GetGameObject().Name();
            }
        }
    }
    EXPECT_GT(walls, 20);
}
