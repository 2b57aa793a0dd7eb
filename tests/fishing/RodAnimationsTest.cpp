// The rod through one attempt: its animator states, the throw's pace, the fish on the rod
// until the reward flow ends, the end of fishing as the rod moves back to idle, the fish
// pools behind it, the bait and the sway.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsLayers.h"
#include "engine/pool/PooledObject.h"
#include "fishing/rod/FishesPoolController.h"
#include "inventory/models/InventoryBitesModel.h"
#include "tests/fishing/RodScene.h"

using namespace fishing_test;

namespace {

// The rod's fish pools (the controller is on in every state).
FishesPoolController& Pools(const RodScene& scene) {
    // Throws instead of asserting, because the fatal gtest assertions only work in functions that
    // return void. The exception still fails the test.
    auto* pools = scene.Controller<FishesPoolController>(ControllerID::FishesPoolController);
    if (!pools) throw std::runtime_error("the fish pools are off");
    return *pools;
}

// A hook, then a won pull.
void Land(RodScene& scene) {
    // Runs no frames of its own after the success, so the caller decides how far the catch gets.
    scene.Hook();
    scene.Fishing().FisingSuccessful(3);
}

// Adding the bait does not tell which cell it went to, so the cells are searched for its ID, which
// is the number of the enum value as text. A failed assertion here leaves this helper only, not
// the test that called it.
void SelectBait(BaitID bait) {
    auto& baits = Model<InventoryBitesModel>();
    int left = 0;
    ASSERT_TRUE(baits.TryAddBite(bait, 2, left));
    for (int i = 0; i < baits.ItemsContainer().CellsCount(); ++i) {
        const auto item = baits.ItemsContainer().FindCellAt(i)->Item();
        if (item && item->ID() == std::to_string(static_cast<int>(bait))) baits.SetSelectedCellID(i);
    }
}

// The path starts at the rod and can go through several levels, as in "RodTip/Sway/BiteHolder". A
// missing child throws, so callers can use the reference without a check.
Transform& Child(const FishingRodAnimations& rod, const char* path) {
    Transform* found = rod.GetTransform().Find(path);
    if (!found) throw std::runtime_error(std::string("no ") + path + " on the rod");
    return *found;
}

}  // namespace

TEST(RodAnimations, TheThrowShowsTheLineAtItsClipEventAndEndsAfterThrowTime) {
    TestEngine engine;
    RodScene scene(engine);
    // A time of -1 means that the event has not come yet, which is what the StepUntil conditions
    // wait on. The two vectors below start out different, so they cannot compare equal unless the
    // handler has run.
    float lineShownAt = -1, throwEndedAt = -1;
    Vector3 lineFrom{0}, tipThen{1};
    const float start = Time::TimeF();
    const Transform& tip = Child(scene.Animations(), "RodTip");
    scene.bag.Add(scene.Fishing().OnThrowLineShow, [&](Vector3 from) {
        lineShownAt = Time::TimeF() - start;
        lineFrom = from;
        // The tip has to be read inside the handler: the clip goes on moving it, and a later
        // reading would not match the point the line left from.
        tipThen = tip.Position();
    });
    scene.bag.Add(scene.Fishing().OnThrowAnimationEnd, [&] { throwEndedAt = Time::TimeF() - start; });

    scene.Fishing().ThrowInited(Vector3(30, 1.2f, 30));
    EXPECT_EQ(scene.CurrentState(), RodScene::Hash("Base.Throw"));
    ASSERT_TRUE(engine.StepUntil([&] { return lineShownAt >= 0; }, 200));
    // The clip raises ShowLine 0.55 s in: the line leaves the rod tip with the float.
    EXPECT_NEAR(lineShownAt, 0.55f, 1.5f / 60);
    EXPECT_EQ(lineFrom, tipThen) << "the line leaves from the rod tip";
    EXPECT_FALSE(Child(scene.Animations(), "RodLine").GetGameObject().ActiveSelf()) << "the rod's own line left it";
    EXPECT_TRUE(scene.Line().IsShown());
    EXPECT_TRUE(scene.Float().IsShown());

    // The throw ends throwTime (1.5 s) after it began.
    ASSERT_TRUE(engine.StepUntil([&] { return throwEndedAt >= 0; }, 200));
    // Events are only seen on whole frames, so the times may be off by one and a half frames at 60
    // a second, which is 0.025 s.
    EXPECT_NEAR(throwEndedAt, scene.Fishing().throwTime(), 1.5f / 60);
}

TEST(RodAnimations, AWonAttemptWalksTheStatesAndHoldsTheFishUntilTheCardCloses) {
    TestEngine engine;
    RodScene scene(engine);
    auto& flow = Model<RewardFlowModel>();
    const int fishBefore = scene.FishCount();
    int nextStateAtEnd = 0;
    // The next state is captured while the event is being raised, because the animator may have
    // moved on by the time the loop below returns.
    scene.bag.Add(scene.Fishing().OnEndOfFishing, [&] { nextStateAtEnd = scene.NextState(); });

    scene.Cast();
    EXPECT_TRUE(scene.InOrEntering("Base.Idle_Fishing"));
    scene.Fishing().Fishing(false, Vector3(0), nullptr);
    scene.Hook();
    EXPECT_TRUE(scene.InOrEntering("Base.pull"));
    scene.Fishing().SetTension(0.7f);
    // The tension reaches the animator within the call, with no frame in between.
    EXPECT_FLOAT_EQ(scene.RodAnimator().GetFloat("PullPower"), 0.7f);

    flow.SetRewardFlowActive(true);  // the fish card opens with the catch
    scene.Fishing().FisingSuccessful(3);
    EXPECT_TRUE(scene.InOrEntering("Base.Get_Fish"));
    EXPECT_TRUE(scene.RodAnimator().GetBool("HoldFish"));
    EXPECT_TRUE(Child(scene.Animations(), "FishHolder").GetGameObject().ActiveSelf());

    // However long the card stays open, the rod holds the fish and fishing goes on.
    engine.Step(300);
    EXPECT_TRUE(scene.RodAnimator().GetBool("HoldFish"));
    EXPECT_EQ(scene.State(), FishingState::reciveFish);
    EXPECT_EQ(scene.CurrentState(), RodScene::Hash("Base.Get_Fish"));
    // The catch is not counted while the rod holds it. The count goes up by one when fishing ends,
    // after the flow is switched off.
    EXPECT_EQ(scene.FishCount(), fishBefore);

    flow.SetRewardFlowActive(false);
    ASSERT_TRUE(engine.StepUntil([&] { return scene.State() == FishingState::none; }, 120));
    EXPECT_FALSE(scene.RodAnimator().GetBool("HoldFish"));
    // While the animator blends, its current state is still the one being left, so the start of
    // the move shows in the next state.
    EXPECT_EQ(nextStateAtEnd, RodScene::Hash("Base.Idle")) << "fishing ends as the move into idle begins";
    EXPECT_EQ(scene.FishCount(), fishBefore + 1);
}

TEST(RodAnimations, AFailedPullPlaysTheMissAndGivesTheLineBackToTheRod) {
    // Both ways of losing the fish must look the same on the rod. Each pass builds its own engine
    // and scene, and the printed flag tells which one failed.
    for (const bool torn : {true, false}) {
        TestEngine engine;
        RodScene scene(engine);
        scene.Hook();
        if (torn)
            scene.Fishing().FailTorn();
        else
            scene.Fishing().FailEscape();
        EXPECT_EQ(scene.CurrentState(), RodScene::Hash("Base.Miss")) << torn;
        EXPECT_TRUE(Child(scene.Animations(), "RodLine").GetGameObject().ActiveSelf()) << torn;
        EXPECT_FALSE(scene.Line().IsShown()) << torn;
        engine.Step(60);
        EXPECT_EQ(scene.CurrentState(), RodScene::Hash("Base.Idle")) << torn;
    }
}

TEST(RodAnimations, PuttingTheRodAwayWhileTheFishComesInStillGivesItAndEndsFishing) {
    // The catch must be settled whether or not the reward flow is still on, so putting the rod
    // away may not wait for the card.
    for (const bool cardOpen : {true, false}) {
        TestEngine engine;
        RodScene scene(engine);
        const int fishBefore = scene.FishCount();
        Model<RewardFlowModel>().SetRewardFlowActive(cardOpen);
        Land(scene);
        engine.Step(2);
        // Makes sure that the fish is still coming in after the two frames. Otherwise the change
        // of tool would interrupt nothing.
        ASSERT_EQ(scene.State(), FishingState::reciveFish) << cardOpen;

        scene.Hold("tool_hook");
        // No frame runs after the change of tool, so the fish has to be given and fishing ended
        // before Hold returns.
        EXPECT_EQ(scene.State(), FishingState::none) << cardOpen;
        EXPECT_EQ(scene.FishCount(), fishBefore + 1) << cardOpen;
        EXPECT_FALSE(scene.Animations().CatchPending()) << cardOpen;
        // Drawn again, the rod does not end a fishing that is already over.
        scene.Hold("rod");
        scene.Wire();
        // The frames leave time for a late end of fishing, which would give the fish again and
        // make the count fishBefore + 2.
        engine.Step(120);
        EXPECT_EQ(scene.FishCount(), fishBefore + 1) << cardOpen;
    }
}

TEST(RodAnimations, TheCaughtFishHangsFromItsPoolAndGoesBackToIt) {
    TestEngine engine;
    RodScene scene(engine);
    const auto& fish = *Model<GivingFishModel>().PredefinedFish();
    // The pools are keyed by fish ID, and at() throws if this fish has none.
    ObjectPool& pool = *Pools(scene).Pools().at(fish.ID());
    Transform& holder = Child(scene.Animations(), "FishHolder");

    Land(scene);
    GameObject* first = scene.Animations().FishObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<PooledObject>()->PoolName(), fish.ID());
    EXPECT_EQ(first->GetTransform().Parent(), &holder);
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_FALSE(holder.Find("DefaultFish")->GetGameObject().ActiveSelf());

    // A second catch while the first fish still hangs there: the first goes back first.
    scene.Fishing().FisingSuccessful(2);
    // With one object in the pool, taking the second fish before returning the first would have
    // forced the pool to create another and raised the total to 2.
    EXPECT_EQ(pool.TotalCount(), 1) << "the pool never had to grow";
    EXPECT_EQ(holder.ChildCount(), 2) << "the stand-by fish and one caught fish";

    // Putting the rod away gives the fish object back.
    scene.Hold("tool_hook");
    EXPECT_EQ(scene.Animations().FishObject(), nullptr);
    // Waiting equals total only when no object is out. The one child left in the holder is
    // DefaultFish, which does not come from the pool.
    EXPECT_EQ(pool.WaitingCount(), pool.TotalCount());
    EXPECT_EQ(holder.ChildCount(), 1);
}

TEST(RodAnimations, AFishWithoutAModelOfItsOwnHangsAsTheStandInFish) {
    TestEngine engine;
    RodScene scene(engine);
    // The data is copied before its prefab is cleared, so the shared record of the predefined fish
    // stays as it was.
    auto plain = std::make_shared<FishItemData>(*Model<GivingFishModel>().PredefinedFish());
    plain->prefab.clear();
    Model<GivingFishModel>().SetPredefinedFish(plain);
    Land(scene);
    // Null here means that nothing was taken from a pool. The fish on view is the holder's own
    // child, switched on instead.
    EXPECT_EQ(scene.Animations().FishObject(), nullptr);
    EXPECT_TRUE(Child(scene.Animations(), "FishHolder/DefaultFish").GetGameObject().ActiveSelf());
}

TEST(RodAnimations, TheSelectedBaitHangsOnTheRodAndUnderTheFloat) {
    TestEngine engine;
    RodScene scene(engine);
    Transform& rodHolder = Child(scene.Animations(), "RodTip/Sway/BiteHolder");
    Transform& floatHolder = *scene.Float().BiteHolder();
    const int weapon = PhysicsLayers::NameToLayer("Weapon");
    // An unknown layer name gives a negative index, and the layer checks below would then mean
    // nothing.
    ASSERT_GE(weapon, 0);

    SelectBait(BaitID::worms_1);
    engine.Step(1);
    ASSERT_EQ(rodHolder.ChildCount(), 1);
    ASSERT_EQ(floatHolder.ChildCount(), 1);
    GameObject& onRod = rodHolder.GetChild(0)->GetGameObject();
    GameObject& onFloat = floatHolder.GetChild(0)->GetGameObject();
    EXPECT_EQ(onRod.Name(), "Bait_worms_1");
    EXPECT_EQ(onRod.Layer(), weapon);
    EXPECT_EQ(onRod.Children().at(0)->Layer(), weapon) << "the rod's copy is on the layer all through";
    EXPECT_EQ(onFloat.Layer(), weapon);
    EXPECT_NE(onFloat.Children().at(0)->Layer(), weapon) << "the float's copy only itself";

    // No frame is run after this choice, so the old bait has to leave both holders within the
    // selection call, not at the end of the frame.
    SelectBait(BaitID::bugs_2);
    ASSERT_EQ(rodHolder.ChildCount(), 1) << "replaced, not added";
    EXPECT_EQ(rodHolder.GetChild(0)->GetGameObject().Name(), "Bait_bugs_2");
    EXPECT_EQ(floatHolder.GetChild(0)->GetGameObject().Name(), "Bait_bugs_2");

    // -1 selects no cell, which has to empty both holders.
    Model<InventoryBitesModel>().SetSelectedCellID(-1);
    EXPECT_EQ(rodHolder.ChildCount(), 0);
    EXPECT_EQ(floatHolder.ChildCount(), 0);
}

TEST(RodAnimations, TheSwaySpringFollowsMovesOnlyWhileNothingIsFishing) {
    TestEngine engine;
    RodScene scene(engine);
    Transform& player = Model<FPManager>().GetTransform();
    const Transform& marker = Child(scene.Animations(), "RodTip/Sway");

    scene.Cast();
    engine.Step(1);
    player.Translate(Vector3(0.5f, 0, 0));
    engine.Step(5);
    // An exact zero is expected: while the bite is on, the move must not reach the spring at all,
    // not even weakly.
    EXPECT_EQ(scene.Animations().SwayPosition(), Vector3(0)) << "still while biting";

    // Ends the biting. The same move of 0.5 as before now has to show in the spring after a single
    // frame, and in the marker that carries it.
    scene.Fishing().Fishing(false, Vector3(0), nullptr);
    engine.Step(1);
    player.Translate(Vector3(0.5f, 0, 0));
    engine.Step(1);
    EXPECT_GT(glm::length(scene.Animations().SwayPosition()), 0.01f);
    EXPECT_GT(glm::length(marker.LocalPosition()), 0.01f);
    engine.Step(600);
    EXPECT_LT(glm::length(scene.Animations().SwayPosition()), 1e-3f) << "it settles back";
}

TEST(RodAnimations, TheSwaySpringStaysCalmAtALowFrameRate) {
    TestEngine engine;
    RodScene scene(engine);
    Transform& player = Model<FPManager>().GetTransform();
    for (int frame = 0; frame < 40; ++frame) {
        // The player moves 0.3 a frame for ten frames, 3 units in all, and then stands still for
        // thirty frames, which at 0.2 s each gives the spring 6 seconds to settle.
        player.Translate(Vector3(frame < 10 ? 0.3f : 0.0f, 0, 0));
        // Long steps are the hard case for a spring: if one step carries it past its rest point by
        // more than it started with, the swings grow from frame to frame.
        engine.Step(1, 0.2f);
    }
    const Vector3 sway = scene.Animations().SwayPosition();
    // A spring that has run away ends in infinity or NaN, so each axis is checked before the
    // length is judged.
    EXPECT_TRUE(std::isfinite(sway.x) && std::isfinite(sway.y) && std::isfinite(sway.z));
    EXPECT_LT(glm::length(sway), 0.05f) << "settled, not thrown about by five frames a second";
    const float moveX = scene.RodAnimator().GetFloat("moveX");
    // The movement parameter has to stay within -1 and 1 at this frame length too.
    EXPECT_TRUE(moveX >= -1 && moveX <= 1);
}
