/*
 * Feeds hand-made raycast results to the hands rig's hub and checks which cursor view comes up,
 * the dot or the pickup cursor. A look is made by building an object, pointing the rig's one ray
 * at it and publishing that ray; the view system is then asked at once, with frames stepped only
 * where the cursor has to recover by itself. The last test does without the rig and follows button
 * presses from a small scene into the view's two events.
 */
#include <gtest/gtest.h>

#include "core/controllers/ControllersSystem.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Button.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/cursor/CursorController.h"
#include "tests/world/HandsTestRig.h"
#include "world/interaction/ILookAtTarget.h"
#include "world/player/equipment/RaycastData.h"

using namespace game;
using namespace handstest;

namespace {

struct CursorRig : HandsRig {
    RaycastData ray;
    ViewsSystem& views = Find<ViewsSystem>();

    GameObject* Object(const std::string& name, CursorID cursor, bool collectable) {
        GameObject* object = GameObject::Create(name);
        // None stands for an object with no look-at target at all, not for a target that carries
        // None. The object type is bait throughout, so only the cursor id and the collectable
        // vary.
        if (cursor != CursorID::None) object->AddComponent<GenericLookAtTarget>()->Set(cursor, LookAtObjectType::bait);
        if (collectable) object->AddComponent<CollectableItem>();
        return object;
    }
    void LookAt(GameObject* object, float distance) {
        ray.GameObject.Reset(object);
        ray.HitInfo.distance = distance;
        // The same address is published for every look and only its contents change, so comparing
        // old and new pointers could not reveal a new look; hence the forced set.
        hub->RaycastData.SetForce(&ray);
    }
    bool Shows(ViewConfigID id) const { return views.IsShow(id); }
};

}  // namespace

TEST(Cursor, ThePickupCursorOnlyOverACollectableThatAsksForItWithinReach) {
    struct Case {
        const char* name;
        CursorID cursor;
        bool collectable;
        float distance;
        bool pickup;
    };
    // Cursor id, collectable and reach must all hold. Reach includes its limit: 3 still shows the
    // pickup cursor, 3.01 does not. The digging spot is a collectable too, yet its own cursor id
    // keeps it on the dot.
    const Case cases[] = {
        {"a collectable asking for the pickup cursor", CursorID::ItemPickupCursor, true, 2, true},
        {"the same exactly at cursorMaxDistance", CursorID::ItemPickupCursor, true, 3, true},
        {"the same beyond it", CursorID::ItemPickupCursor, true, 3.01f, false},
        {"the pickup cursor id on something that is no collectable", CursorID::ItemPickupCursor, false, 1, false},
        {"a collectable without a look-at target", CursorID::None, true, 1, false},
        {"fishing water", CursorID::FishingPlaceCursor, false, 1, false},
        {"a trader", CursorID::TraderCursor, false, 1, false},
        {"a quest giver", CursorID::QuestNPCCursor, false, 1, false},
        {"a zone board", CursorID::ZoneUnlockerCursor, false, 1, false},
        {"a spot to dig", CursorID::ShovelCursor, true, 1, false},
    };
    for (const Case& c : cases) {
        CursorRig rig;
        rig.engine.Step(1);
        EXPECT_TRUE(rig.Shows(ViewConfigID::Dot)) << c.name << ": the dot at least";
        rig.LookAt(rig.Object("Thing", c.cursor, c.collectable), c.distance);
        EXPECT_EQ(rig.Shows(ViewConfigID::PickupCursorConfig), c.pickup) << c.name;
        EXPECT_EQ(rig.Shows(ViewConfigID::Dot), !c.pickup) << c.name;
    }
}

TEST(Cursor, AChangeOfLookedAtObjectShowsTheCursorAgain) {
    CursorRig rig;
    int dotShows = 0;
    // Counts shows rather than asking for visibility: rock, tree and nothing all end at the dot,
    // so only a new show reveals that the cursor was refreshed.
    rig.views.OnBeginShow().AddListener(ViewConfigID::Dot, [&] { ++dotShows; });
    GameObject* rock = rig.Object("Rock", CursorID::None, false);
    GameObject* tree = rig.Object("Tree", CursorID::TraderCursor, false);
    rig.LookAt(rock, 1);
    rig.LookAt(rock, 1.2f);
    EXPECT_EQ(dotShows, 1) << "the same object keeps its cursor";
    rig.LookAt(tree, 1);
    EXPECT_EQ(dotShows, 2) << "another object: hidden and shown again";
    // Going from the tree to nothing counts as a change and brings the third show; the second null
    // changes nothing.
    rig.hub->RaycastData.Set(nullptr);
    EXPECT_EQ(dotShows, 3);
    rig.hub->RaycastData.Set(nullptr);
    EXPECT_EQ(dotShows, 3);
    EXPECT_TRUE(rig.Shows(ViewConfigID::Dot));
}

TEST(Cursor, AfterHideAllAFreshCursorComesAtTheNextUpdate) {
    CursorRig rig;
    rig.engine.Step(1);
    rig.views.HideAll();
    EXPECT_FALSE(rig.Shows(ViewConfigID::Dot));
    rig.engine.Step(1);
    EXPECT_TRUE(rig.Shows(ViewConfigID::Dot));
}

TEST(Cursor, ALookedAtCollectableDestroyedFallsBackToTheDot) {
    CursorRig rig;
    GameObject* bait = rig.Object("Bait", CursorID::ItemPickupCursor, true);
    rig.LookAt(bait, 1);
    ASSERT_TRUE(rig.Shows(ViewConfigID::PickupCursorConfig));
    // No new ray is published after this, so the fall back to the dot must follow from the
    // object's end alone.
    Object::Destroy(bait);
    rig.engine.Step(2);
    EXPECT_TRUE(rig.Shows(ViewConfigID::Dot));
    EXPECT_FALSE(rig.Shows(ViewConfigID::PickupCursorConfig));
}

// A cursor template's controls reach both of its operations: the main interaction and the
// alternative one, each raising only its own event.
TEST(Cursor, ACursorTemplatesButtonsReachTheInteractionAndItsAlternative) {
    TestEngine engine;
    SceneManager::RegisterScene("Cursors", Json::parse(R"({ "objects": [
        { "name": "Dot", "components": [ { "type": "DotView" } ], "children": [
          { "name": "Main", "components": [ { "type": "Button",
              "_onClick": [ { "target": { "ref": "/Dot", "component": "DotView" }, "operation": "Interact" } ] } ] },
          { "name": "Other", "components": [ { "type": "Button",
              "_onClick": [ { "target": { "ref": "/Dot", "component": "DotView" }, "operation": "InteractAlternative" } ] } ] } ] } ] })"));
    SceneManager::LoadScene("Cursors");
    engine.Step(1);
    auto* dot = SceneManager::FindObjectOfType<DotView>();
    ASSERT_NE(dot, nullptr);
    int main = 0, other = 0;
    // Declared after the counters its handlers write to, so it is destroyed before them.
    Subscriptions bag;
    bag.Add(dot->OnInteract, [&] { ++main; });
    bag.Add(dot->OnInteractAlternative, [&] { ++other; });
    // The alternative goes first, while both counts are 0, so a press that raised both events
    // would show in `main`.
    dot->GetTransform().Find("Other")->GetGameObject().GetComponent<Button>()->Press();
    EXPECT_EQ(main, 0);
    EXPECT_EQ(other, 1);
    dot->GetTransform().Find("Main")->GetGameObject().GetComponent<Button>()->Press();
    EXPECT_EQ(main, 1);
    EXPECT_EQ(other, 1);
}
