/*
 * Plays the player's hands through simulated frames and checks what an observer could notice:
 * which object is out and when, what sounds, what the view ray reports, and what a strike damages
 * and wears. A test builds a fresh rig or engine, asks for an item with Hold, lets time run with
 * Wait or Step, then reads the hands, the hub or the item. Draws, cooldowns and impacts all depend
 * on elapsed time, so the waits are part of what is tested. Events are collected into local lists
 * and counters, subscribed late enough to leave out the set-up.
 */
#include <gtest/gtest.h>

#include "inventory/data/ItemDbModel.h"
#include "inventory/equipment/FPTool.h"
#include "inventory/items/ToolSavableData.h"
#include "engine/app/Assets.h"
#include "inventory/tools/MineToolsModel.h"
#include "tests/world/HandsTestRig.h"
#include "world/input/InputModel.h"
#include "world/player/equipment/FPAnimator.h"
#include "world/player/equipment/RaycastData.h"
#include "world/player/equipment/StaticPlayerWeaponProvider.h"

using namespace game;
using namespace handstest;

namespace {

// Keeps the announcements in order from its construction onward. The callback captures this, so an
// instance has to stay where it was built. Members are destroyed in reverse order, which ends the
// subscriptions before the vector they write to.
struct Equips {
    std::vector<FPObject*> drawn;  // every onChangeEquipedItem, none included
    Subscriptions subscriptions;
    explicit Equips(FPManager& hands) {
        subscriptions.Add(hands.onChangeEquipedItem, [this](FPObject* object) { drawn.push_back(object); });
    }
};

float Durability(const InventoryItemPtr& item) { return item->GetSavedData<ToolSavableData>().Durability(); }

}  // namespace

// Brackets the draw between two waits instead of naming an exact moment. With a tool held, nothing
// new may be out 0.46 s after the request, and the new object must be out by 0.54 s.
TEST(Equipment, DrawHolsterAndReplacementFollowTheirTimes) {
    struct Case {
        const char* name;
        bool holding;          // a tool is in the hands before the request
        float secondRequestAt;  // < 0: no second request
        float notYet;           // seconds after the (last) request: still the old hands
        float drawnBy;          // seconds after the (last) request: the new object is out
    };
    const Case cases[] = {
        {"from empty hands, no holster delay", false, -1, 0, 0.04f},
        {"with a tool held, the holster delay first", true, -1, 0.46f, 0.54f},
        {"a second request within the delay restarts it", true, 0.2f, 0.46f, 0.54f},
    };
    for (const Case& c : cases) {
        HandsRig rig;
        rig.Wait(0.1f);
        if (c.holding) {
            rig.Hold(ToolItem("tool_hook"));
            rig.Wait(0.1f);
            ASSERT_NE(rig.hands->ObjectCurrent(), nullptr) << c.name;
        }
        // Null in the case that starts with empty hands, which then skips both checks on the old
        // object.
        FPObject* before = rig.hands->ObjectCurrent();
        // Subscribed after the first tool came out, so its draw is not in the list and the count
        // of one below belongs to the requests that follow.
        Equips equips(*rig.hands);
        auto bag = ToolItem("tool_bag");
        rig.Hold(bag);
        if (before) {
            EXPECT_FALSE(before->IsEnabled()) << c.name << ": the held tool holsters at once";
        }
        auto last = bag;
        if (c.secondRequestAt >= 0) {
            // The list is next checked 0.2 + 0.46 = 0.66 s after the first request. A delay still
            // running from that first request would have ended by then and put the bag in the
            // list.
            rig.Wait(c.secondRequestAt);
            last = ToolItem("tool_shovel");
            rig.Hold(last);
        }
        // From empty hands there is no delay to prove, so notYet is 0 and just the upper bound of
        // 0.04 s is tested.
        if (c.notYet > 0) {
            rig.Wait(c.notYet);
            EXPECT_TRUE(equips.drawn.empty()) << c.name;
            rig.Wait(c.drawnBy - c.notYet);
        } else {
            rig.Wait(c.drawnBy);
        }
        ASSERT_EQ(equips.drawn.size(), 1u) << c.name << ": only the last request is drawn";
        ASSERT_NE(equips.drawn[0], nullptr) << c.name;
        EXPECT_EQ(equips.drawn[0]->CorrespondingItem(), last) << c.name;
        // The hands and the announced object must agree on the item, compared as the same pointer
        // and not by id.
        EXPECT_EQ(rig.hands->ItemCurrent(), last) << c.name;
        EXPECT_TRUE(rig.hands->ObjectCurrent()->GetGameObject().ActiveSelf()) << c.name;
        if (before) {
            EXPECT_FALSE(before->GetGameObject().ActiveSelf()) << c.name << ": back in the pool";
        }
    }
}

// Each object coming into the hands, the rod and every tool, sounds its draw; one going
// away, or empty hands, sound nothing.
TEST(Equipment, EachObjectDrawnSoundsItsDrawOnceEveryTimeItComesOut) {
    HandsRig rig;
    rig.Wait(0.1f);
    std::vector<AudioID> played;
    Subscriptions subscriptions;
    subscriptions.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { played.push_back(id); });
    // Counts afresh from the whole list at each call, so it can be compared with a running total.
    const auto draws = [&] { return std::count(played.begin(), played.end(), AudioID::Draw); };
    const auto rod = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetItemDataById("rod_regular_1", ItemDataType::Rod));
    // The rod stands first and last as the same item. Its second draw brings out an object that
    // was already used, which has to sound again like a new one.
    const InventoryItemPtr items[] = {rod, ToolItem("tool_hook"), ToolItem("tool_bag"), ToolItem("tool_shovel"),
                                      ToolItem("tool_hatchet"), rod};
    long expected = 0;
    for (const InventoryItemPtr& item : items) {
        rig.Hold(item, true);
        rig.Wait(0.6f);
        ASSERT_NE(rig.hands->ObjectCurrent(), nullptr) << item->ID();
        // The total rises by exactly one per item, so a missing or a doubled sound fails at the
        // item that caused it.
        EXPECT_EQ(draws(), ++expected) << item->ID() << " drawn, the last one back from the pool";
    }
    rig.Hold(nullptr, true);
    rig.Wait(0.6f);
    EXPECT_EQ(draws(), expected) << "putting the rod away is silent";
}

// Measures from the object's own LastDrawTime and not from the request, so a delay before the draw
// cannot blur the limits.
TEST(Equipment, AWeaponAttacksOnlyOnceItsDrawTimeHasPassed) {
    HandsRig rig;
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.1f);
    const float drawnAt = rig.hands->ObjectCurrent()->LastDrawTime();
    // Tries again at each 0.02 s step. The success at the end therefore also shows that refused
    // attempts do not push the permitted moment further away.
    while (static_cast<float>(Time::TimeSinceStart()) < drawnAt + 0.68f) {
        EXPECT_FALSE(rig.hub->AttackOnce.Try()) << "at " << Time::TimeSinceStart() - drawnAt;
        rig.engine.Step(1, 0.02f);
    }
    // The loop ends between 0.68 and 0.70 s after the draw, so this brings the last attempt to
    // about 0.74 to 0.76 s.
    rig.Wait(0.06f);
    EXPECT_TRUE(rig.hub->AttackOnce.Try());
}

TEST(Equipment, TheSameItemChangesNothingAndANewItemOfTheKindReusesItsObject) {
    HandsRig rig;
    auto hook = ToolItem("tool_hook");
    rig.Hold(hook);
    rig.Wait(0.1f);
    FPObject* first = rig.hands->ObjectCurrent();
    int tries = 0;
    Subscriptions subscriptions;
    // Subscribed after the first draw: the repeated hook must leave the counter at 0, and the bag
    // and the second hook then bring it to 2.
    subscriptions.Add(rig.hands->onTryChangeEquipItem, [&] { ++tries; });
    rig.Hold(hook);
    EXPECT_EQ(tries, 0);
    EXPECT_TRUE(first->IsEnabled());

    rig.Hold(ToolItem("tool_bag"));
    rig.Wait(0.6f);
    auto again = ToolItem("tool_hook");
    rig.Hold(again);
    rig.Wait(0.6f);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(rig.hands->ObjectCurrent(), first) << "the pooled instance";
    // The object is reused but must now point to the new item; otherwise wear would go to the hook
    // held earlier.
    EXPECT_EQ(first->CorrespondingItem(), again);
    // One entry for the hook and one for the bag. A second object made for the new hook would give
    // three.
    EXPECT_EQ(rig.hands->WeaponPool().size(), 2u);
}

// A null item, an item without a definition and an unknown id must all end the same way: one
// announcement carrying null, no current object, and attacks refused. Listeners can thus rely on
// the null to clear what they show.
TEST(Equipment, HandsThatBecomeEmptyAlwaysSayNone) {
    struct Case {
        const char* name;
        InventoryItemPtr item;
        const char* error;  // expected error text, or empty
    };
    auto unknown = ToolItem("spoon");
    const Case cases[] = {
        {"no item", nullptr, ""},
        {"an item without a definition", std::make_shared<InventoryItem>(), ""},
        {"an id that names no held object", unknown, "cannot hold spoon"},
    };
    for (const Case& c : cases) {
        // Declared before the rig, so it is destroyed after it and covers the rig's whole life. It
        // stays null in the cases that expect no error text.
        std::unique_ptr<ExpectErrors> expected;
        if (*c.error) expected = std::make_unique<ExpectErrors>(std::initializer_list<std::string>{c.error});
        HandsRig rig;
        rig.Hold(ToolItem("tool_hook"));
        rig.Wait(0.1f);
        Equips equips(*rig.hands);
        rig.Hold(c.item);
        rig.Wait(0.7f);
        ASSERT_EQ(equips.drawn.size(), 1u) << c.name;
        EXPECT_EQ(equips.drawn[0], nullptr) << c.name;
        EXPECT_EQ(rig.hands->ObjectCurrent(), nullptr) << c.name;
        EXPECT_FALSE(rig.hub->AttackOnce.Try()) << c.name;
    }
}

// Runs the same draws with no weapon camera, with the world camera given as the weapon camera, and
// with a separate one. The world camera must stay at 60 in all three; just the separate camera
// takes the held object's TargetFOV.
TEST(Equipment, TheHeldObjectsViewGoesToTheWeaponCameraAndTheWorldKeepsTheScenes) {
    enum class WeaponCamera { None, TheWorldCamera, OfItsOwn };
    for (const WeaponCamera weaponCamera : {WeaponCamera::None, WeaponCamera::TheWorldCamera, WeaponCamera::OfItsOwn}) {
        const int name = static_cast<int>(weaponCamera);
        HandsRig rig;
        LogCapture log;
        ASSERT_EQ(rig.camera->FieldOfView(), 60.0f) << name;
        // Stays null in the first two set-ups, which therefore skip the check on the weapon
        // camera's field of view.
        Camera* own = nullptr;
        if (weaponCamera == WeaponCamera::TheWorldCamera) rig.hands->SetFPCamera(rig.camera);
        if (weaponCamera == WeaponCamera::OfItsOwn) {
            own = GameObject::Create("Weapon Camera")->AddComponent<Camera>();
            own->SetFieldOfView(60);
            rig.hands->SetFPCamera(own);
        }
        // Two tools in turn, so the separate camera has to take over the second tool's value and
        // not merely keep the first.
        for (const char* tool : {"tool_hatchet", "tool_hook"}) {
            rig.Hold(ToolItem(tool));
            rig.Wait(0.8f);
            ASSERT_NE(rig.hands->ObjectCurrent(), nullptr) << name << " " << tool;
            EXPECT_EQ(rig.camera->FieldOfView(), 60.0f) << name << " " << tool;
            if (own) {
                EXPECT_EQ(own->FieldOfView(), static_cast<float>(rig.hands->ObjectCurrent()->TargetFOV())) << tool;
            }
        }
        rig.Hold(nullptr);
        rig.Wait(0.8f);
        EXPECT_EQ(rig.camera->FieldOfView(), 60.0f) << name << " with empty hands";
        EXPECT_TRUE(log.Contains("equip time: "));
    }
}

TEST(ViewRay, PublishesEveryFrameTheSameRecordOnAHitAndNoneOtherwise) {
    HandsRig rig;
    int changes = 0;
    Subscriptions subscriptions;
    subscriptions.Add(rig.hub->RaycastData.OnChange(), [&] { ++changes; });
    rig.engine.Step(3);
    // Three frames give three notifications although the value is null throughout: listeners hear
    // of each frame, not just of a change in value.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(rig.hub->RaycastData.Value(), nullptr);

    GameObject* wall = rig.PlaceAhead(1.0f);
    rig.engine.Step(1);
    const RaycastData* first = rig.hub->RaycastData.Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->HitObject(), wall);
    EXPECT_NEAR(first->HitInfo.distance, 1.0f, 0.02f);
    rig.engine.Step(1);
    EXPECT_EQ(rig.hub->RaycastData.Value(), first) << "one reused record";
    // The three empty frames plus two with the wall in view.
    EXPECT_EQ(changes, 5);

    wall->GetTransform().SetPosition(rig.Eye() + Vector3{0, 0, 1.6f});  // past the ray's 1.5
    rig.engine.Step(1);
    EXPECT_EQ(rig.hub->RaycastData.Value(), nullptr);
    wall->GetTransform().SetPosition(rig.Eye() + Vector3{0, 0, 1.0f});
    rig.engine.Step(1);
    // After a miss the same record comes back, so a kept pointer shows the newest hit and not the
    // one it was taken for.
    ASSERT_EQ(rig.hub->RaycastData.Value(), first);
    Object::Destroy(wall);  // at the end of the frame, after this frame's ray
    rig.engine.Step(1);
    // The ray ran before the wall was destroyed, so the record was still filled in this frame.
    // What it hit has to be asked again when it is used, because it can be gone by then.
    EXPECT_EQ(first->HitObject(), nullptr) << "a destroyed object reads as none";
    rig.engine.Step(1);
    EXPECT_EQ(rig.hub->RaycastData.Value(), nullptr);
}

// Places a target on either side of the reach: 0.4 is hit and 0.6 is not, though both are in view
// of the ray. A hit costs the target 15 and the hook 5 durability, 100 to 95; a miss costs
// nothing.
TEST(Strikes, AStrikeHitsWithinReachAndWearsTheHook) {
    struct Case {
        float distance;
        bool hit;
    };
    for (const Case c : {Case{0.4f, true}, Case{0.6f, false}}) {
        HandsRig rig;
        auto hook = rig.HookInInventory();
        ASSERT_EQ(Durability(hook), 100.0f);
        rig.Hold(hook);
        rig.Wait(0.8f);
        GameObject* target = rig.PlaceAhead(c.distance);
        auto* damageable = target->AddComponent<StandInDamageable>();
        auto* tool = dynamic_cast<FPTool*>(rig.hands->ObjectCurrent());
        ASSERT_NE(tool, nullptr);
        std::vector<bool> strikes;
        // Called once per strike whether it hits or misses, with the outcome as its argument, so
        // the list must hold one entry in both cases.
        tool->m_MeleeAttack.AddListener([&](bool hit) { strikes.push_back(hit); });
        // Gives the view ray a frame to find the new target before the strike asks what is ahead.
        rig.engine.Step(1);
        // Goes in through the input model, unlike the tests that call AttackOnce.Try themselves,
        // so the path from the player's action to the strike is covered too.
        Find<InputModel>().Input(PlayerActions::AttackOnce);
        rig.Wait(0.8f);
        ASSERT_EQ(strikes.size(), 1u) << c.distance;
        EXPECT_EQ(strikes[0], c.hit) << c.distance;
        EXPECT_EQ(damageable->taken, c.hit ? 15.0f : 0.0f) << c.distance;
        EXPECT_EQ(damageable->lastSource, c.hit ? &rig.hub->GetGameObject() : nullptr) << c.distance;
        EXPECT_EQ(Durability(hook), c.hit ? 95.0f : 100.0f) << c.distance;
    }
}

TEST(Strikes, TheCooldownHoldsAndSurvivesHolstering) {
    HandsRig rig;
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.8f);
    EXPECT_TRUE(rig.hub->AttackOnce.Try());
    rig.Wait(0.4f);
    EXPECT_FALSE(rig.hub->AttackOnce.Try()) << "0.4 s after the strike";
    auto* tool = dynamic_cast<FPMelee*>(rig.hands->ObjectCurrent());
    // The time at which the next use is allowed, read before the tool is put away. Finding the
    // same value after the redraw means that swapping tools neither shortens nor restarts the
    // cooldown.
    const float next = tool->NextUseTime();
    rig.Hold(ToolItem("tool_bag"), true);
    rig.Wait(0.1f);
    rig.Hold(rig.HookInInventory(), true);
    rig.Wait(0.1f);
    EXPECT_EQ(rig.hands->ObjectCurrent(), tool);
    EXPECT_EQ(tool->NextUseTime(), next) << "drawn again, the cooldown is kept";
}

TEST(Strikes, TheImpactDamagesWhatTheRayShowsAtThatMoment) {
    HandsRig rig;
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.8f);
    GameObject* first = rig.PlaceAhead(0.4f, "First");
    auto* firstDamage = first->AddComponent<StandInDamageable>();
    rig.engine.Step(1);
    ASSERT_TRUE(rig.hub->AttackOnce.Try());
    // Before the impact the player turns to another damageable object.
    first->GetTransform().SetPosition(first->GetTransform().Position() + Vector3{5, 0, 0});
    // A distance of 1.2 is outside the strike's reach, which already refuses 0.6, but inside the
    // ray's 1.5. Damage here can only come from reading the ray again at the impact without a
    // second test of reach.
    GameObject* second = rig.PlaceAhead(1.2f, "Second");
    auto* secondDamage = second->AddComponent<StandInDamageable>();
    rig.Wait(0.6f);
    EXPECT_EQ(firstDamage->strikes, 0);
    EXPECT_EQ(secondDamage->strikes, 1) << "reach is only tested at the strike's start";
}

// The target is within reach when the strike starts and gone when the impact comes. The impact
// must then neither send its hit message nor wear the hook.
TEST(Strikes, AnImpactWithNothingInViewDoesNothing) {
    HandsRig rig;
    auto hook = rig.HookInInventory();
    rig.Hold(hook);
    rig.Wait(0.8f);
    GameObject* target = rig.PlaceAhead(0.4f);
    target->AddComponent<StandInDamageable>();
    rig.engine.Step(1);
    int hitMessages = 0;
    auto* tool = dynamic_cast<FPMelee*>(rig.hands->ObjectCurrent());
    tool->m_Hit.AddListener([&] { ++hitMessages; });
    ASSERT_TRUE(rig.hub->AttackOnce.Try());
    Object::Destroy(target);  // gone before the impact
    rig.Wait(0.6f);
    EXPECT_EQ(hitMessages, 0);
    EXPECT_EQ(Durability(hook), 100.0f);
}

TEST(Strikes, ToolWearTakesTheFirstToolOfItsKindAndEmptiesAStackOfOne) {
    struct Case {
        float durability;
        int count;
        float durabilityAfter;
        int countAfter;
    };
    // A hit takes 5. From 5 nothing is left, so the stack of one drops to 0 and durability returns
    // to 100. From 12 it leaves 7 and the count stays. From 3 the first of two tools is used up
    // and the next starts at a full 100, not at 98.
    for (const Case c : {Case{5, 1, 100, 0}, Case{12, 1, 7, 1}, Case{3, 2, 100, 1}}) {
        HandsRig rig;
        auto hook = rig.HookInInventory();
        hook->GetSavedData<ToolSavableData>().SetDurability(c.durability);
        hook->SetCount(c.count);
        rig.Hold(hook);
        rig.Wait(0.8f);
        rig.PlaceAhead(0.3f)->AddComponent<StandInDamageable>();
        rig.engine.Step(1);
        ASSERT_TRUE(rig.hub->AttackOnce.Try()) << c.durability;
        rig.Wait(0.6f);
        EXPECT_EQ(Durability(hook), c.durabilityAfter) << c.durability;
        EXPECT_EQ(hook->Count(), c.countAfter) << c.durability;
    }
}

TEST(Strikes, WearGoesToTheStackTheMiningToolIsAndNotToAnEmptiedOneBeforeIt) {
    // A save from before tools stacked: an emptied hook stack sits ahead of a usable one.
    HandsRig rig;
    auto& container = Find<InventoryToolsModel>().ItemsContainer();
    ASSERT_GE(container.CellsCount(), 2);
    InventoryItemPtr emptied = ToolItem("tool_hook");
    emptied->SetCount(0);
    emptied->GetSavedData<ToolSavableData>().SetDurability(40);
    InventoryItemPtr usable = ToolItem("tool_hook");
    usable->GetSavedData<ToolSavableData>().SetDurability(100);
    // The order matters: a search by kind that ignored the count would meet the emptied stack
    // first.
    container.FindCellAt(0)->SetItem(emptied);
    container.FindCellAt(1)->SetItem(usable);
    // The mining lookup has to skip the stack with a count of 0, and the strike below must wear
    // the same item that this lookup returns.
    ASSERT_EQ(Find<MineToolsModel>().GetToolInventoryItem(ToolID::tool_hook), usable);

    rig.Hold(usable);
    rig.Wait(0.8f);
    rig.PlaceAhead(0.3f)->AddComponent<StandInDamageable>();
    rig.engine.Step(1);
    ASSERT_TRUE(rig.hub->AttackOnce.Try());
    rig.Wait(0.6f);
    EXPECT_EQ(Durability(usable), 95.0f);
    EXPECT_EQ(Durability(emptied), 40.0f);
    EXPECT_EQ(emptied->Count(), 0);
}

TEST(Strikes, TheSwingSoundComesATenthAfterTheStrikeUnlessTheToolIsPutAway) {
    for (const bool putAway : {false, true}) {
        HandsRig rig;
        rig.Hold(rig.HookInInventory());
        rig.Wait(0.8f);
        std::vector<AudioID> played;
        Subscriptions subscriptions;
        // Subscribed once the tool is already out, so its draw sound is not in the list.
        subscriptions.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { played.push_back(id); });
        ASSERT_TRUE(rig.hub->AttackOnce.Try());
        // Four steps of 0.02 s make 0.08 s, just before the sound is due. The wait below brings
        // the total to 0.18 s, well past it.
        rig.engine.Step(4, 0.02f);
        EXPECT_TRUE(played.empty()) << putAway;
        // Puts the tool away while the sound is still pending, which must cancel it and not just
        // delay it.
        if (putAway) rig.Hold(nullptr, true);
        rig.Wait(0.1f);
        const bool whooshed = std::find(played.begin(), played.end(), AudioID::Whoosh) != played.end();
        EXPECT_EQ(whooshed, !putAway) << putAway;
    }
}

// Adds a plain FPObject where the animator needs a melee one. The animator must report this once
// it runs, and the step must then pass without using the missing script.
TEST(Strikes, AMeleeAnimatorWithoutAMeleeSaysSoAndStaysInert) {
    ExpectErrors expected{"The animator is of type Melee, but no Melee script found on this game object!"};
    TestEngine engine;
    engine.EmptyScene();
    GameObject* object = GameObject::Create("Rod");
    object->AddComponent<FPObject>();
    object->AddComponent<FPMeleeAnimator>();
    engine.Step(1);
}

// The held-objects list: the rod's slot holds a template with an FPObject, each tool's slot one
// whose root carries an FPTool, so a tool drawn from the bar can strike and wear.
TEST(Equipment, TheHeldObjectsListRefusesATemplateThatDoesNotFitItsSlot) {
    TestEngine engine;
    const auto read = [](const Json& json) {
        PlayerWeaponTemplates templates;
        // The name given here is what the error text carries, also for the lists built in this
        // test and not read from disk.
        ReadContext context("PlayerWeapons.json");
        ReadJson(templates, json, context);
    };
    EXPECT_NO_THROW(read(Assets::LoadJson("assets/PlayerWeapons.json"))) << "the shipped list fits";
    struct Case {
        const char* name;
        Json templates;
        const char* problem;
    };
    // The number in the expected path is the slot, counted from 0. The rod's template is accepted
    // in slot 0 and refused elsewhere, and the second case shows that the check reaches the last
    // slot.
    const Case cases[] = {
        {"the rod in a tool's slot",
         {"player/FP_Rod", "player/FP_Rod", "player/FP_Bag", "player/FP_Shovel", "player/FP_Hatchet"},
         "/_templates/1: templates/player/FP_Rod.json has no FPTool"},
        {"a tool in the last slot only",
         {"player/FP_Rod", "player/FP_Hook", "player/FP_Bag", "player/FP_Shovel", "player/FP_Rod"},
         "/_templates/4: templates/player/FP_Rod.json has no FPTool"},
    };
    for (const Case& c : cases) {
        try {
            read(Json{{"_templates", c.templates}});
            // Reached just when reading did not throw, so an accepted list fails the test instead
            // of passing unnoticed.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("PlayerWeapons.json"), std::string::npos) << c.name;
        }
    }
}
