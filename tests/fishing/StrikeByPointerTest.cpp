// The camp's bush mined as a new player mines it, by pointer input alone: the joystick walks
// the player from the spawn to the bush, a drag of the view puts it under the centre dot, the
// hook comes to hand by itself and two presses of the use-tool button mine it; its bait flies
// into the bait inventory.
#include <gtest/gtest.h>

#include "inventory/islands/MineableObject.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/tools/UseToolView.h"
#include "tests/fishing/PointerWalk.h"
#include "tests/world/IslandsTestScene.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/equipment/RaycastData.h"

using namespace playertest;

TEST(StrikeByPointer, TheCampBushIsWalkedToLookedAtAndMinedWithTheUseToolButton) {
    TestEngine engine;
    LoadGameScene(engine);
    MineableObject& bush = islandstest::Mineable("PirateCamp", "Bush1");
    const Vector3 at = bush.GetTransform().Position();
    std::string where;
    ASSERT_TRUE(WalkThrough(engine, {{at.x - 1.5f, at.z - 2}, {at.x - 1.5f, at.z}}, where)) << where;
    WalkUntilStopped(engine, {1, 0});  // up against it: a strike reaches half a metre
    // The view dragged onto the bush until the use-tool button is up and the bush within a strike's reach.
    auto inReach = [] {
        const RaycastData* ray = Hub().RaycastData.Value();
        return Shown<UseToolView>() && ray && ray->HitInfo.distance < 0.45f;
    };
    ASSERT_TRUE(DragViewOnto(engine, at + Vector3{0, 1.0f, 0}, inReach)) << "the bush never came within reach";
    engine.Step(60);  // the hook is drawn
    EXPECT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::minableObject);
    const int baits = ItemsIn(Find<InventoryBitesModel>());

    // Each strike's kick may nudge the view: it is brought back onto the bush before each press.
    int presses = 0;
    for (; presses < 4 && bush.State() != MineableObject::MineState::End; ++presses) {
        ASSERT_TRUE(DragViewOnto(engine, at + Vector3{0, 1.0f, 0}, inReach)) << "press " << presses;
        Tap(EventSystem::ScreenCenterOf(Shown<UseToolView>()->GetGameObject()));
        engine.Step(60);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(bush.State(), MineableObject::MineState::End) << "two strikes of the hook mine the bush";
    ASSERT_TRUE(engine.StepUntil([&] { return ItemsIn(Find<InventoryBitesModel>()) == baits + 1; }, 240))
        << "its bait never came in";
    EXPECT_FALSE(Shown<UseToolView>()) << "the mined bush takes no more strikes";
}
