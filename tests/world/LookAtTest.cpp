/*
 * Publishes ray hits to the hub and checks which target LookAtModel settles on, when it reports a
 * change and what it answers once the target is gone. Most tests hand over the hits themselves,
 * and the model decides at once without a frame. Where the engine is stepped, the game's own view
 * ray publishes instead and replaces what was set by hand, so those tests place real objects ahead
 * of the player. The last two load small scenes whose look-at data is wrong and expect an error
 * naming the place.
 */
#include <gtest/gtest.h>

#include "tests/world/HandsTestRig.h"
#include "world/interaction/ILookAtTarget.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/equipment/FPObjectDataProvider.h"
#include "world/player/equipment/RaycastData.h"
#include "engine/app/Application.h"

using namespace game;
using namespace handstest;

namespace {

// Looks at objects through the hub's ray data as the view ray would publish it.
struct LookRig : HandsRig {
    // The HandsRig base is built before this initialiser runs, so the model can already be found.
    LookAtModel* model = &Find<LookAtModel>();
    // The hub is given the address of this one record, so the record has to live as long as the
    // hub may read it.
    RaycastData ray;
    int changes = 0;
    Subscriptions subscriptions;

    LookRig() { subscriptions.Add(model->OnLookAtChanged, [this] { ++changes; }); }

    // The object gets no position: the distance the model judges is the number passed to LookAt,
    // not one measured in the scene. Minable targets get their own component because they also
    // carry the tool they need.
    GameObject* Target(const std::string& name, LookAtObjectType kind) {
        GameObject* object = GameObject::Create(name);
        if (kind == LookAtObjectType::minableObject)
            object->AddComponent<MinableLookAtTarget>()->SetToolID(ToolID::tool_shovel);
        else
            object->AddComponent<GenericLookAtTarget>()->Set(CursorID::None, kind);
        return object;
    }
    void LookAt(GameObject* object, float distance) {
        ray.GameObject.Reset(object);
        ray.HitInfo.distance = distance;
        // Each call publishes the same address with new contents, so comparing pointers could not
        // tell one hit from the next. That is why this forces the value where LookAway can use a
        // plain Set.
        hub->RaycastData.SetForce(&ray);
    }
    void LookAway() { hub->RaycastData.Set(nullptr); }
};

}  // namespace

TEST(LookAt, AMineableWithinItsDistanceIsTheTargetUntilThePlayerLooksAway) {
    LookRig rig;
    GameObject* bush = rig.Target("Bush", LookAtObjectType::minableObject);
    rig.LookAt(bush, 1.0f);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::minableObject);
    MinableLookAtTarget* minable = nullptr;
    ASSERT_TRUE(rig.model->TryGetAsMinableIdentificator(minable));
    EXPECT_EQ(minable, bush->GetComponent<MinableLookAtTarget>());
    EXPECT_EQ(minable->ToolID(), ToolID::tool_shovel);
    // The distance differs from the first hit but the target does not, and a change is counted by
    // target, so the count stays at 1.
    rig.LookAt(bush, 1.1f);
    EXPECT_EQ(rig.changes, 1) << "the same target in consecutive frames";

    LogCapture log;
    rig.LookAway();
    EXPECT_EQ(rig.changes, 2);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::none);
    EXPECT_FALSE(rig.model->TryGetAsMinableIdentificator(minable));
    EXPECT_EQ(log.Count("changed to null"), 1);
    rig.LookAway();
    EXPECT_EQ(log.Count("changed to null"), 1) << "nothing to nothing says nothing";
    EXPECT_EQ(rig.changes, 2);
}

TEST(LookAt, ATargetMustBeStrictlyNearerThanItsKindsDistance) {
    LookRig rig;
    GameObject* trader = rig.Target("Trader", LookAtObjectType::trader);
    // The limit comes from the provider, so the test keeps working when the distance in the data
    // is tuned.
    const float limit = Find<FPObjectDataProvider>()[LookAtObjectType::trader].maxDistance();
    rig.LookAt(trader, limit);
    EXPECT_EQ(rig.model->lookAtTarget(), nullptr) << "exactly at maxDistance";
    rig.LookAt(trader, limit - 0.01f);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::trader);
    // The trader is still the target at this point, so a null result shows that the rock cleared
    // it and not that there was nothing to clear.
    rig.LookAt(GameObject::Create("Rock"), 0.5f);
    EXPECT_EQ(rig.model->lookAtTarget(), nullptr) << "an object without a target clears it";
}

TEST(LookAt, TurningFromOneFishingWaterToAnotherIsFlaggedForThatChangeOnly) {
    LookRig rig;
    GameObject* lake = rig.Target("Lake", LookAtObjectType::fishingZone);
    GameObject* sea = rig.Target("Sea", LookAtObjectType::fishingZone);
    GameObject* trader = rig.Target("Trader", LookAtObjectType::trader);
    bool flagged = false;
    // Keeps what a listener reads during the change itself, which is when the flag has to be
    // right.
    rig.subscriptions.Add(rig.model->OnLookAtChanged, [&] { flagged = rig.model->LookedAtOtherFishZone(); });
    rig.LookAt(lake, 1);
    EXPECT_FALSE(flagged);
    rig.LookAt(sea, 1);
    EXPECT_TRUE(flagged);
    // The same water again raises no change, so the local variable would keep its old true. The
    // model is therefore asked directly.
    rig.LookAt(sea, 1);
    EXPECT_FALSE(rig.model->LookedAtOtherFishZone()) << "the next decision clears it";
    // Leaving water for something else is a change but not one between two waters, so the listener
    // runs and reads false.
    rig.LookAt(trader, 1);
    EXPECT_FALSE(flagged);
    rig.LookAt(lake, 1);
    rig.LookAway();
    EXPECT_FALSE(flagged);
}

TEST(LookAt, ATargetDestroyedWhileLookedAtReadsAsNoneAndItsDeathIsHeardOnce) {
    LookRig rig;
    // In the real view ray's reach, so that it is still the target when it dies.
    GameObject* bush = rig.PlaceAhead(1.0f, "Bush");
    bush->AddComponent<MinableLookAtTarget>();
    rig.engine.Step(1);
    ASSERT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::minableObject);
    ASSERT_EQ(rig.changes, 1);
    // Starts as the old kind, so it can become none only if the listener ran and the model already
    // answered none at that moment.
    LookAtObjectType heard = LookAtObjectType::minableObject;
    rig.subscriptions.Add(rig.model->OnLookAtChanged, [&] { heard = rig.model->LookAtObjectType(); });
    LogCapture log;
    Object::Destroy(bush);
    rig.engine.Step(3);  // gone at the frame's end; the view ray then publishes none
    rig.LookAway();      // and none again, as it would on a later frame
    // The destroyed object must read as no target at all, since a caller would otherwise get a
    // pointer to something that is gone.
    EXPECT_EQ(rig.model->lookAtTarget(), nullptr);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::none);
    MinableLookAtTarget* minable = nullptr;
    EXPECT_FALSE(rig.model->TryGetAsMinableIdentificator(minable));
    // The listeners (the tool selection among them) hear the death as a change to none, once.
    EXPECT_EQ(rig.changes, 2);
    EXPECT_EQ(heard, LookAtObjectType::none);
    EXPECT_EQ(log.Count("changed to null"), 1);
    // A new target after the death is a change like any other.
    rig.LookAt(rig.Target("Other", LookAtObjectType::minableObject), 1);
    // The death took the count to 2, and this target makes it 3. Had the model kept the dead
    // target as its last one, the comparison with a new target could go wrong here.
    EXPECT_EQ(rig.changes, 3);
}

TEST(LookAt, TheRealViewRayFindsAMineableInFront) {
    LookRig rig;
    GameObject* bush = rig.PlaceAhead(1.0f, "Bush");
    bush->AddComponent<MinableLookAtTarget>();
    rig.engine.Step(1);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::minableObject);
    // Lifting the bush five units takes it out of the ray while it still exists, so this covers
    // losing a target by movement and not by destruction.
    bush->GetTransform().SetPosition(bush->GetTransform().Position() + Vector3{0, 5, 0});
    rig.engine.Step(1);
    EXPECT_EQ(rig.model->LookAtObjectType(), LookAtObjectType::none);
}

TEST(LookAt, AKindTheProviderDoesNotKnowStopsTheGame) {
    // Built before the engine, so it is also destroyed after it and covers errors logged up to the
    // engine's end.
    ExpectErrors expected{"assets/FPObjectData.json: no entry for the look-at kind questNPC of /Quester"};
    TestEngine engine;
    // The trader has an entry and the quest giver has none, so the error must pick out the right
    // kind and the path of the object that uses it.
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Models", "components": [ { "type": "FPObjectDataProvider",
            "_data": { "_entries": [ { "kind": "trader", "_maxDistance": 3 } ] } } ] },
        { "name": "Trader", "components": [ { "type": "GenericLookAtTarget", "_lookAtObjectType": "trader" } ] },
        { "name": "Quester", "components": [ { "type": "GenericLookAtTarget", "_lookAtObjectType": "questNPC" } ] } ] })");
    SceneManager::RegisterScene("Quest", scene);
    SceneManager::LoadScene("Quest");
    // The game must have asked to quit by the end of the first frame, without the player looking
    // at the object.
    engine.Step(1);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST(LookAt, ACursorIdOutsideTheTableFailsTheLoad) {
    TestEngine engine;
    Json scene = Json::parse(R"({ "objects": [ { "name": "Board", "components": [
        { "type": "GenericLookAtTarget", "_cursorID": 9, "_lookAtObjectType": "trader" } ] } ] })");
    // No frame is run afterwards, so the bad number has to be refused while the scene loads, with
    // its JSON path in the message.
    ExpectErrors expected{"/objects/0/components/0/_cursorID: 9 is no CursorID member"};
    SceneManager::RegisterScene("Board", scene);
    SceneManager::LoadScene("Board");
}
