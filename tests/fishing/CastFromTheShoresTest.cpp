// Casting on the shipped islands, driven by pointer input: from every shore the islands
// define, a press of the cast button with the view level turns the player toward that
// shore's water and throws, and the throw holds on that water.
#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ControllersSystem.h"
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

TEST(CastFromTheShores, EveryShoreOfTheIslandsCastsIntoItsOwnWater) {
    const Shore shores[] = {{"PirateCampShore", "PirateCampWater"},
                            {"SandyBeachShore", "SandyBeachWater"},
                            {"RocksShore", "RocksWater"},
                            {"LakeShore", "LakeWater"},
                            {"BoatDeck", "BoatWater"}};
    for (const Shore& s : shores) {
        TestEngine engine;
        LoadGameScene(engine);
        GameObject* shoreObject = EventSystem::FindByPath(std::string("/World/PlayerFishingZones/") + s.shore);
        GameObject* waterObject = EventSystem::FindByPath(std::string("/World/FishingZones/") + s.water);
        ASSERT_TRUE(shoreObject && waterObject) << s.shore;
        auto* water = waterObject->GetComponent<FishingZone>();
        ASSERT_GT(water->fishCount(), 0) << s.water;

        // On the shore, looking level the way the shore faces.
        Transform& player = Hub().GetTransform();
        const Transform& shore = shoreObject->GetTransform();
        player.SetPosition(GroundBelow(shore.Position()) + Vector3{0, 0.05f, 0});
        player.SetRotation(shore.Rotation());
        Camera& eye = *Find<PlayerCameras>().CameraWorld();
        eye.GetTransform().SetLocalEulerAngles(Vector3{0, 0, 0});
        Physics::SyncTransforms();
        engine.Step(3);
        ASSERT_EQ(Find<PlayerFishingZoneModel>().CurrentZone(), shoreObject->GetComponent<PlayerFishingZone>()) << s.shore;

        const auto rod = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetItemDataById("rod_regular_1", ItemDataType::Rod));
        Hub().ChangeEquippedItem.Try(rod, true);
        engine.Step(2);
        int throws = 0;
        Subscriptions bag;
        auto& fishing = Find<FishingModel>();
        bag.Add(fishing.OnThrowStart, [&] { ++throws; });

        const Vector2 button = CentreOf<FishingInitView>();
        EventSystem::Down(button);
        EventSystem::Up(button);
        ASSERT_TRUE(engine.StepUntil([&] { return throws == 1; }, 240)) << s.shore << ": no throw";
        RaycastHit hit;
        FishingZone* zone = nullptr;
        auto* cast = dynamic_cast<FishingInitController*>(
            Find<ControllersSystem>().ActiveController(ControllerID::FishingInitController));
        ASSERT_NE(cast, nullptr);
        EXPECT_TRUE(cast->RaycastFishingZone(hit, zone)) << s.shore << ": the aim ended off the water";
        EXPECT_EQ(zone, water) << s.shore;
    }
}
