// The pirate camp's shore bait taken as a player takes it, on the shipped main scene with the
// game's own tool selection: standing on the camp's shore with the rod, the player turns to
// the bait, the hands empty while it is looked at, the pickup cursor takes it, and the rod
// and the cast button come back without the player leaving the shore.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/islands/BaitSpawener.h"
#include "inventory/models/InventoryBitesModel.h"
#include "core/views/ViewsSystem.h"
#include "tests/world/PlayerTestScene.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/equipment/PlayerCameras.h"

using namespace playertest;

namespace {

std::string HeldId() {
    const InventoryItemPtr& held = Find<FPManager>().ItemCurrent();
    return held && held->itemData() ? held->ID() : "";
}

int BaitsInInventory() {
    int count = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell->Item()) count += cell->Item()->Count();
    return count;
}

}  // namespace

TEST(ShoreBait, TakingTheCampsShoreBaitGivesTheRodAndTheCastButtonBack) {
    TestEngine engine;
    LoadGameScene(engine);
    // On the camp's shore, by its Point3: the bait lies on the shore, and with the player in
    // the camp's zone the spawner puts it out.
    BaitSpawener* point = nullptr;
    for (BaitSpawener* spawner : SceneManager::FindObjectsOfType<BaitSpawener>(true))
        if (spawner->GetGameObject().Name() == "Point3" && spawner->GetZone() == ZoneID::PirateCamp) point = spawner;
    ASSERT_NE(point, nullptr);
    GameObject* shore = EventSystem::FindByPath("/World/PlayerFishingZones/PirateCampShore");
    ASSERT_NE(shore, nullptr);
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(shore->GetTransform().Position() + Vector3{0, 5, 0}, Vector3{0, -1, 0}, ground, 20,
                                 LayerMask::GetMask({"Ground"})));
    Hub().GetTransform().SetPosition(ground.point + Vector3{0, 0.05f, 0});
    Physics::SyncTransforms();
    engine.Step(120);
    Handle<CollectableItem> bait;
    for (CollectableItem* item : SceneManager::FindObjectsOfType<CollectableItem>())
        if (glm::distance(item->GetTransform().Position(), point->GetTransform().Position()) < 1) bait.Reset(item);
    ASSERT_TRUE(bait) << "no bait at the camp's Point3";
    ASSERT_TRUE(Find<PlayerFishingZoneModel>().IsInZone()) << "the camp's Point3 lies off its shore";
    const std::string rod = Find<FishingRodsModel>().RodData()->ID();
    ASSERT_EQ(HeldId(), rod);

    // Right by the bait (the view ray reaches 1.5 units), the view turned down onto it; the
    // camera sits off the player's axis and follows it in the frame, so the player is moved
    // and turned by where the camera ends up.
    Camera& eye = *Find<PlayerCameras>().CameraWorld();
    const Vector3 baitAt = bait->GetTransform().Position() + Vector3{0, 0.25f, 0};
    for (int turn = 0; turn < 3; ++turn) {
        Vector3 toBait = baitAt - eye.GetTransform().Position();
        toBait.y = 0;
        const Vector3 eyeAt = baitAt - glm::normalize(toBait) * 0.5f;
        Vector3 shift = eyeAt - eye.GetTransform().Position();
        shift.y = 0;
        Hub().GetTransform().SetPosition(PlayerPosition() + shift);
        Physics::SyncTransforms();
        engine.Step(1);  // the camera follows the player in the frame
        toBait = baitAt - eye.GetTransform().Position();
        Hub().GetTransform().SetRotation(Quaternion(Vector3{0, std::atan2(toBait.x, toBait.z), 0}));
        engine.Step(1);
    }
    const Vector3 toBait = baitAt - eye.GetTransform().Position();
    const float pitch = std::atan2(-toBait.y, glm::length(Vector2{toBait.x, toBait.z}));
    eye.GetTransform().SetLocalEulerAngles(Vector3{pitch * Math::Rad2Deg, 0, 0});
    Physics::SyncTransforms();
    const int baitsBefore = BaitsInInventory();
    engine.Step(5);
    ASSERT_TRUE(Find<PlayerFishingZoneModel>().IsInZone()) << "the bait lies off the shore";
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::bait);
    // A bait needs no tool: the hands go empty and the cast button goes while it is looked at.
    EXPECT_TRUE(engine.StepUntil([] { return HeldId().empty(); }, 60));
    EXPECT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::FishingInit));

    // Looked at long enough, the pickup cursor takes it; then it is gone from under the view.
    ASSERT_TRUE(engine.StepUntil([&] { return BaitsInInventory() == baitsBefore + 1; }, 300)) << "the bait was not taken";
    EXPECT_TRUE(engine.StepUntil([&] { return !bait; }, 120)) << "the taken bait stayed";
    engine.Step(60);
    EXPECT_TRUE(Find<PlayerFishingZoneModel>().IsInZone());
    EXPECT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::none);
    EXPECT_EQ(HeldId(), rod) << "the rod did not come back";
    EXPECT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::FishingInit)) << "the cast button did not come back";
}
