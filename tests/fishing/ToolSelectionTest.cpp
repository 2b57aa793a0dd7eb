// What the player holds: the current rod on a shore while the rod may be drawn, empty hands
// off it, a mineable's tool when the player has one, and nothing asked again for what is held.
#include <gtest/gtest.h>

#include "fishing/tools/ToolSelectionController.h"
#include "inventory/models/InventoryToolsModel.h"
#include "engine/physics/PhysicsLayers.h"
#include "inventory/rods/FishingRodsModel.h"
#include "world/interaction/ILookAtTarget.h"
#include "world/interaction/LookAtModel.h"
#include "tests/fishing/CastScene.h"

using namespace fishing_test;

namespace {

std::string HeldId() {
    const InventoryItemPtr& held = Model<FPManager>().ItemCurrent();
    return held && held->itemData() ? held->ID() : "";
}

// The cast scene leaves the hands to its tests; these switch the selection back on.
void SelectTools(CastScene& scene) {
    Model<ControllersSystem>().Activation(ControllerID::ToolSelectionController);
    scene.engine.Step(60);  // a second: long enough to put away and draw
}

int EquipRequests(CastScene& scene, const std::function<void()>& action) {
    int requests = 0;
    Subscriptions bag;
    bag.Add(Model<FPManager>().onTryChangeEquipItem, [&] { ++requests; });
    action();
    scene.engine.Step(2);
    return requests;
}

}  // namespace

TEST(ToolSelection, OnAShoreThePlayerHoldsTheCurrentRodAndTheCastButtonShows) {
    TestEngine engine;
    CastScene scene(engine);
    SelectTools(scene);
    ASSERT_TRUE(Model<PlayerFishingZoneModel>().IsInZone());
    EXPECT_EQ(HeldId(), Model<FishingRodsModel>().RodData()->ID());
    EXPECT_EQ(FPManager::GetPlayerWeaponID(*Model<FPManager>().ItemCurrent()), PlayerWeaponID::rod);
    EXPECT_TRUE(scene.ButtonShown());
}

TEST(ToolSelection, LeavingTheShoreOrLockingTheRodEmptiesTheHands) {
    TestEngine engine;
    CastScene scene(engine, 0, false);
    SelectTools(scene);
    EXPECT_EQ(HeldId(), "") << "off every shore the hands are empty";
    EXPECT_FALSE(scene.ButtonShown());

    scene.Hub().GetTransform().SetPosition(Vector3{0, 0.05f, 0});
    Physics::SyncTransforms();
    engine.Step(60);
    ASSERT_TRUE(Model<PlayerFishingZoneModel>().IsInZone());
    EXPECT_EQ(HeldId(), Model<FishingRodsModel>().RodData()->ID()) << "stepping onto the shore draws the rod";

    auto& tools = Model<InventoryToolsModel>();
    tools.SetCanEquipFishingRod(false);
    tools.ForceToolsRefresh();
    engine.Step(60);
    EXPECT_EQ(HeldId(), "") << "a locked rod is put away on the next refresh";
}

TEST(ToolSelection, WhatIsHeldAlreadyIsNotAskedForAgain) {
    TestEngine engine;
    CastScene scene(engine);
    SelectTools(scene);
    ASSERT_NE(HeldId(), "");
    EXPECT_EQ(EquipRequests(scene, [] { Model<InventoryToolsModel>().ForceToolsRefresh(); }), 0);
}

TEST(ToolSelection, TakingABaitLookedAtOnTheShoreGivesTheRodBack) {
    TestEngine engine;
    CastScene scene(engine);
    SelectTools(scene);
    ASSERT_EQ(HeldId(), Model<FishingRodsModel>().RodData()->ID());

    // A bait lying on the shore, within reach ahead in the view.
    GameObject* bait = GameObject::Create("Bait");
    bait->SetLayer(PhysicsLayers::NameToLayer("Collectable"));
    bait->GetTransform().SetPosition(scene.Eye().GetTransform().Position() + Vector3{0, 0, 1});
    bait->AddComponent<BoxCollider>()->SetSize(Vector3{0.6f, 0.6f, 0.1f});
    bait->AddComponent<GenericLookAtTarget>()->Set(CursorID::ItemPickupCursor, LookAtObjectType::bait);
    Physics::SyncTransforms();
    engine.Step(60);
    ASSERT_EQ(Model<LookAtModel>().LookAtObjectType(), LookAtObjectType::bait);
    EXPECT_EQ(HeldId(), "") << "a bait needs no tool: the hands empty while it is looked at";
    EXPECT_FALSE(scene.ButtonShown());

    // Taken, the bait is gone from under the view.
    Object::Destroy(bait);
    engine.Step(60);
    EXPECT_EQ(Model<LookAtModel>().LookAtObjectType(), LookAtObjectType::none);
    EXPECT_EQ(HeldId(), Model<FishingRodsModel>().RodData()->ID()) << "the rod comes back on the shore";
    EXPECT_TRUE(scene.ButtonShown());
}
