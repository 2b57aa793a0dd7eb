// The pick-up cursor over a bait lying in reach: its ring fills and takes the bait after
// half a second of looking at it, or at once when tapped.
#include <gtest/gtest.h>

#include <cmath>

#include "core/views/ViewsSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "inventory/cursor/CursorViews.h"
#include "inventory/models/InventoryBitesModel.h"
#include "services/warnings/WarningModel.h"
#include "tests/world/HandsTestRig.h"

using namespace game;
using namespace handstest;

namespace {

// Adds a single worm bait to the hands rig, 0.8 in front of the hub's feet along z, and the means
// to look at it, look away and count what was taken.
struct PickupRig : HandsRig {
    GameObject* bait = nullptr;

    PickupRig() {
        engine.Step(1);
        const Vector3 feet = hub->GetTransform().Position();
        auto& collectables = Find<CollectableObjectsModel>();
        Subscriptions spawned;
        // The new object is handed out through this event, so the listener has to be in place
        // before the spawn call; the tests use bait as soon as the rig is built.
        spawned.Add(collectables.OnSpawnedCollectable, [this](GameObject& made) { bait = &made; });
        collectables.SpawnAtPosition(1, feet + Vector3{0, 0, 0.8f}, feet, 0, CollectableItemType::PickupBait,
                                     BaitID::worms_1);
        Physics::SyncTransforms();
    }
    // Turns the view onto a point (or well away from it).
    void Look(const Vector3& point) {
        const Vector3 to = point - Eye();
        // Yaw turns the whole hub and pitch only the camera. With x first in atan2, a point
        // straight along +z gives 0 degrees and one along +x gives 90.
        hub->GetTransform().SetRotation(Math::EulerToQuaternion({0, std::atan2(to.x, to.z) * Math::Rad2Deg, 0}));
        // Positive pitch looks down, hence the minus: a point one below and one ahead gives 45
        // degrees.
        const float pitch = std::atan2(-to.y, std::hypot(to.x, to.z)) * Math::Rad2Deg;
        camera->GetTransform().SetLocalEulerAngles({pitch, 0, 0});
    }
    void LookAtBait() { Look(bait->GetTransform().Position() + Vector3{0, 0.25f, 0}); }
    void LookAway() { Look(Eye() + Vector3{5, 0, -5}); }
    // Adds up the counts over all cells, so it does not matter how the worms are stacked. Item
    // data keeps its ID as text, so the enum's number is turned into a string to compare.
    int Worms() {
        int count = 0;
        for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
            if (cell && cell->Item() && cell->Item()->itemData() &&
                cell->Item()->itemData()->ID() == std::to_string(static_cast<int>(BaitID::worms_1)))
                count += cell->Item()->Count();
        return count;
    }
    // Gives null unless the views system reports the cursor as shown, so a test can use the
    // pointer as the test for visibility.
    PickupCursorView* Cursor() {
        return Find<ViewsSystem>().IsShow(ViewConfigID::PickupCursorConfig) ? SceneManager::FindObjectOfType<PickupCursorView>()
                                                                          : nullptr;
    }
};

}  // namespace

TEST(PickupCursor, LookingAtABaitForHalfASecondTakesItAndLookingAwayEarlierLeavesIt) {
    PickupRig rig;
    const int before = rig.Worms();
    rig.LookAtBait();
    rig.Wait(0.3f);
    ASSERT_NE(rig.Cursor(), nullptr) << "the bait is in view and in reach";
    // 0.3 s of the half second is a fill of 0.6; the tolerance of 0.05 stands for 0.025 s.
    EXPECT_NEAR(rig.Cursor()->AutopickupFiller()->FillAmount(), 0.6f, 0.05f) << "the ring fills";
    rig.LookAway();
    // Together with the 0.3 s before, this passes the half second, so a fill that went on while
    // looking away would take the bait here.
    rig.Wait(0.5f);
    EXPECT_EQ(rig.Worms(), before) << "looked away after 0.3 s";
    EXPECT_FALSE(rig.bait->GetComponentInChildren<CollectableItem>()->IsCollected());

    rig.LookAtBait();
    rig.Wait(0.3f);
    ASSERT_NE(rig.Cursor(), nullptr);
    EXPECT_NEAR(rig.Cursor()->AutopickupFiller()->FillAmount(), 0.6f, 0.05f) << "the fill starts over";
    EXPECT_EQ(rig.Worms(), before);
    // Brings the second look to 0.56 s, just past the half second.
    rig.Wait(0.26f);
    EXPECT_EQ(rig.Worms(), before + 1) << "taken once, without a tap";
    rig.Wait(1.0f);
    EXPECT_EQ(rig.Worms(), before + 1);
}

TEST(PickupCursor, ATapOnTheCursorTakesTheBaitAtOnce) {
    PickupRig rig;
    const int before = rig.Worms();
    rig.LookAtBait();
    rig.engine.Step(2);
    ASSERT_NE(rig.Cursor(), nullptr);
    const Vector2 centre{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
    EventSystem::Down(centre);
    EventSystem::Up(centre);
    // No frame runs between the release and this count, so the tap itself has to take the bait.
    EXPECT_EQ(rig.Worms(), before + 1);
}

TEST(PickupCursor, AFullInventoryWarnsOnceWhileTheCursorStaysAndAgainWhenItReturns) {
    PickupRig rig;
    auto& baits = Find<InventoryBitesModel>();
    // Fills the inventory with another kind of bait until it refuses one more, which leaves no
    // room for the worm.
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
    int warnings = 0;
    Find<WarningModel>().OnShowWarning.Subscribe([&](const std::string&) { ++warnings; });
    rig.LookAtBait();
    // Four times the fill time, so an attempt repeated at each full ring would raise more than one
    // warning.
    rig.Wait(2.0f);
    EXPECT_EQ(warnings, 1) << "one automatic attempt while the cursor stays";
    EXPECT_FALSE(rig.bait->GetComponentInChildren<CollectableItem>()->IsCollected()) << "the bait stays in the world";
    rig.LookAway();
    rig.Wait(0.1f);
    rig.LookAtBait();
    rig.Wait(0.7f);
    EXPECT_EQ(warnings, 2) << "shown again, it tries again";
}
