// The tension and slider pulls, scripted at 60 frames a second from a real bite and hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fishing/pull/FishingCraftModel.h"
#include "fishing/pull/FishingCraftPullController.h"
#include "fishing/pull/FishingPullController.h"
#include "fishing/pull/FishingCraftPullView.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

// Null unless the tension pull is the active controller, which is the case only after the pull has
// begun; tests call it after Hook().
FishingPullController* Tension(const MinigameScene& scene) {
    return scene.Controller<FishingPullController>(ControllerID::FishingPullController);
}
FishingCraftPullController* SliderPull(const MinigameScene& scene) {
    return scene.Controller<FishingCraftPullController>(ControllerID::FishingCraftPullController);
}

// Steps until the attempt leaves the pull; the frames it took, or -1.
int StepUntilPullEnds(MinigameScene& scene, int maxFrames = 3000) {
    // The state is read after each step, so a pull that ends in the very first frame returns 1.
    // The default limit of 3000 frames is 50 s of play, and the -1 after it fails the callers'
    // "greater than 0" checks.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        scene.engine.Step(1);
        if (scene.State() != FishingState::pulling) return frame;
    }
    return -1;
}

int SelectedBaitCount() {
    const auto item = Model<InventoryBitesModel>().SelectedBaitItem();
    // With no bait selected the count is 0.
    return item ? item->Count() : 0;
}

void SelectBait(BaitID bait, int count) {
    auto& baits = Model<InventoryBitesModel>();
    int left = 0;
    // A failed ASSERT leaves only this helper; the calling test goes on, which is why it checks
    // the bait count itself.
    ASSERT_TRUE(baits.TryAddBite(bait, count, left));
    for (int i = 0; i < baits.ItemsContainer().CellsCount(); ++i) {
        const auto item = baits.ItemsContainer().FindCellAt(i)->Item();
        // An item's ID is the decimal text of the bait's enum value, so the two are compared as
        // strings.
        if (item && item->ID() == std::to_string(static_cast<int>(bait))) baits.SetSelectedCellID(i);
    }
}

}  // namespace

// Left alone the marker sinks to the low end and the fish escapes; held, it climbs to the high end
// and the line tears. Each case gets its own engine and scene, so neither inherits state from the
// other.
TEST(TensionPull, LeftAloneTheFishEscapesAndHeldTheLineTears) {
    struct Case {
        bool held;
        const char* result;
    };
    for (const Case c : {Case{false, "escape"}, Case{true, "torn"}}) {
        TestEngine engine;
        MinigameScene scene(engine);
        scene.Hook();
        ASSERT_EQ(scene.State(), FishingState::pulling) << c.result;
        ASSERT_TRUE(scene.Shown(ViewConfigID::FishingPulling));
        scene.Fishing().Pull(c.held);
        EXPECT_GT(StepUntilPullEnds(scene), 0) << c.result;
        // The last entry is compared because the list already holds the bite and the hook.
        EXPECT_EQ(scene.events.back(), c.result);
        EXPECT_FALSE(scene.Shown(ViewConfigID::FishingPulling));
        // The finish clears the flag from the next frame on, the reward flow being closed.
        engine.Step(1);
        EXPECT_FALSE(scene.Minigame().IsMinigame()) << c.result;
    }
}

// The two multipliers always add up to 2, so a climb of 1.3 goes with a fall of 0.7. Keeping the
// climb between 1 and 1.5 therefore keeps the fall between 0.5 and 1.
TEST(TensionPull, TheClimbIsNeverSlowerThanTheFall) {
    for (int run = 0; run < 20; ++run) {
        TestEngine engine;
        // Seeded before the scene is built, so each of the 20 runs draws the same numbers every
        // time and a failure can be repeated.
        Random::InitState(static_cast<std::uint64_t>(run + 1));
        MinigameScene scene(engine);
        scene.Hook();
        const FishingPullController* pull = Tension(scene);
        ASSERT_NE(pull, nullptr);
        EXPECT_GE(pull->AddMultiplier(), 1.0f);
        EXPECT_LE(pull->AddMultiplier(), 1.5f);
        EXPECT_FLOAT_EQ(pull->AddMultiplier() + pull->ReduceMultiplier(), 2.0f);
    }
}

TEST(TensionPull, WithNoWayToLoseTheMarkerBouncesAtBothEnds) {
    TestEngine engine;
    MinigameScene scene(engine);
    // Both settings come before Hook(), because the pull begins inside it.
    Model<FishingDifficultyModel>().SetImpossibleToLose(true);
    Model<FishingDifficultyModel>().SetPredefinedDifficulty(PullDifficulty::Easy);
    scene.Hook();
    FishingPullController* pull = Tension(scene);
    ASSERT_NE(pull, nullptr);
    // Comparing floats exactly works because the marker is put right on the end when it gets
    // there. The wait stops in that same frame, when its speed has just been turned round.
    ASSERT_TRUE(engine.StepUntil([&] { return pull->CurrentPosition() == 0.0f; }, 300));
    EXPECT_FLOAT_EQ(pull->CurrentMoveSpeed(), FishingPullController::BounceSpeed);
    EXPECT_EQ(scene.State(), FishingState::pulling);
    scene.Fishing().Pull(true);
    ASSERT_TRUE(engine.StepUntil([&] { return pull->CurrentPosition() == 1.0f; }, 300));
    EXPECT_FLOAT_EQ(pull->CurrentMoveSpeed(), -FishingPullController::BounceSpeed);
    EXPECT_EQ(scene.State(), FishingState::pulling);
}

// With losing switched off, only the clock can end the pull. The row's 5 s at 60 frames a second
// are 300 frames; the fast time of 2 s is 120, whatever the row says.
TEST(TensionPull, InTimeModeThePullLastsItsRowsTimeOrTheFastTime) {
    struct Case {
        bool fast;
        int frames;
    };
    for (const Case c : {Case{false, 300}, Case{true, 120}}) {
        TestEngine engine;
        MinigameScene scene(engine);
        Model<FishingDifficultyModel>().SetImpossibleToLose(true);
        Model<FishingDifficultyModel>().SetPredefinedDifficulty(PullDifficulty::Easy);  // lureTime 5
        Model<FishingModeModel>().SetFastFishingModeEnabled(c.fast);
        scene.Hook();
        const int frames = StepUntilPullEnds(scene);
        // A float count-down of 1/60 steps may need one frame more than the exact share.
        EXPECT_GE(frames, c.frames) << c.fast;
        EXPECT_LE(frames, c.frames + 1) << c.fast;
        EXPECT_EQ(scene.events.back(), "success");
        EXPECT_NEAR(scene.Fishing().LastFishPullingTime(), c.frames / 60.0f, 0.05f);
    }
}

// Losing is switched off too, so the marker can't end the pull at either end. The time runs out as
// it would for a win, and that win is turned into an escape.
TEST(TensionPull, WithNoWayToWinTheWinEndsAsAnEscape) {
    TestEngine engine;
    MinigameScene scene(engine);
    auto& difficulty = Model<FishingDifficultyModel>();
    difficulty.SetImpossibleToLose(true);
    difficulty.SetImpossibleToWin(true);
    difficulty.SetPredefinedDifficulty(PullDifficulty::Easy);
    scene.Hook();
    EXPECT_GT(StepUntilPullEnds(scene), 0);
    EXPECT_EQ(scene.events.back(), "escape");
    EXPECT_FALSE(scene.Has("success"));
}

// Damage falls evenly from the full attack at 0.5 to nothing at both ends. At 0.375 the marker is
// a quarter of the way out, so 10 becomes 7.5 and is rounded up to 8; at 0.25 it is 5. Stable
// damage ignores the position and deals the full 10.
TEST(TensionPull, AHitIsStrongestAtTheMiddleAndRoundedUp) {
    struct Case {
        float position;
        bool stable;
        int damage;
    };
    for (const Case c : {Case{0.5f, false, 10}, Case{0.375f, false, 8}, Case{0.25f, false, 5}, Case{0.0f, false, 0},
                         Case{1.0f, false, 0}, Case{0.0f, true, 10}, Case{0.25f, true, 10}})
        EXPECT_EQ(FishingPullController::HitDamage(c.position, 10, c.stable), c.damage) << c.position << " " << c.stable;
}

TEST(TensionPull, FastModeHitsTenTimesHarder) {
    for (const bool fast : {false, true}) {
        TestEngine engine;
        MinigameScene scene(engine);
        Model<FishingModeModel>().SetHealthModeEnabled(true);
        Model<FishingModeModel>().SetFastFishingModeEnabled(fast);
        // Stable damage takes the marker's position out of the result, so the first hit is exactly
        // the attack, or ten times it.
        Model<FishHealthModeModel>().SetStableDamage(true);
        Model<FishingDifficultyModel>().SetImpossibleToLose(true);
        std::vector<int> hits;
        scene.bag.Add(Model<FishHealthModeModel>().OnDamage, [&](int damage, DamageType type) {
            // Damage from other sources is left out, since only the rod's hits are compared.
            if (type == DamageType::Rod) hits.push_back(damage);
        });
        scene.Hook();
        const int attack = Model<FishingRodsModel>().RodAttack();
        ASSERT_GT(attack, 0);
        // One second of frames and one more, as adding up 1/60 in floats may need an extra frame
        // before the first hit.
        engine.Step(61);
        ASSERT_FALSE(hits.empty()) << fast;
        EXPECT_EQ(hits.front(), attack * (fast ? 10 : 1)) << fast;
    }
}

// Follows one booster through its stages: the jump to the middle, 2 s at a tenth of the speed, a
// return over 0.5 s, then free movement. The steps add up to about 3.5 s, inside the row's 7 s, so
// the pull is still running at the end.
TEST(TensionPull, ABoosterRecentresTheMarkerSlowsItForTwoSecondsThenTheSpeedReturns) {
    TestEngine engine;
    MinigameScene scene(engine);
    Model<FishingDifficultyModel>().SetImpossibleToLose(true);
    Model<FishingDifficultyModel>().SetPredefinedDifficulty(PullDifficulty::Hard);  // lureTime 7
    scene.Hook();
    FishingPullController* pull = Tension(scene);
    ASSERT_NE(pull, nullptr);
    engine.Step(20);
    // Released, the marker's speed falls by about this much every frame.
    const float before = pull->CurrentMoveSpeed();
    engine.Step(1);
    // The change per frame is measured, not written down, because it depends on the tuning and on
    // the random multipliers. The limits below are all expressed in it.
    const float perFrame = before - pull->CurrentMoveSpeed();
    ASSERT_GT(perFrame, 0.0f);
    const float speedAtBooster = pull->CurrentMoveSpeed();

    scene.Fishing().Slowdown();
    EXPECT_FLOAT_EQ(pull->CurrentPosition(), 0.5f);
    EXPECT_FLOAT_EQ(pull->CurrentMoveSpeed(), speedAtBooster) << "the marker jumps back; its speed stays";
    EXPECT_TRUE(pull->IsSlowdown());
    EXPECT_FLOAT_EQ(pull->SlowdownSpeed(), 0.1f);
    // The first slowed frame scales the whole speed, the frame's change included, by 0.1.
    engine.Step(1);
    // Had the speed been -20 times the frame's change, the next frame would make it -21 and the
    // slowdown -2.1.
    EXPECT_NEAR(pull->CurrentMoveSpeed(), 0.1f * (speedAtBooster - perFrame), 0.02f * perFrame);
    // From then on the speed stays near the frame's own change and the marker near the middle.
    float fastest = 0;
    for (int frame = 0; frame < 110; ++frame) {  // inside the 2 s delay
        engine.Step(1);
        // The first frame is skipped because it may still carry some of the old speed. After that,
        // scaling every frame settles the speed near a ninth of the frame's change, well under the
        // limit of a half; scaling it only once would let it grow by a full change each frame.
        if (frame >= 1) fastest = std::max(fastest, std::abs(pull->CurrentMoveSpeed()));
    }
    EXPECT_FLOAT_EQ(pull->SlowdownSpeed(), 0.1f);
    EXPECT_LT(fastest, 0.5f * perFrame) << "the slowdown must scale the marker's speed every frame";
    EXPECT_NEAR(pull->CurrentPosition(), 0.5f, 0.01f);
    // 111 slowed frames and these 20 make about 2.2 s, between the end of the 2 s delay and the
    // end of the return at 2.5 s.
    engine.Step(20);  // the return over 0.5 s has begun
    EXPECT_GT(pull->SlowdownSpeed(), 0.1f);
    EXPECT_LT(pull->SlowdownSpeed(), 1.0f);
    // Now 156 frames, or 2.6 s, have passed since the booster, so the return is complete.
    engine.Step(25);
    EXPECT_FALSE(pull->IsSlowdown());
    EXPECT_FLOAT_EQ(pull->SlowdownSpeed(), 1.0f);
    // Free again, the marker picks up speed as before the booster.
    const float freed = pull->CurrentMoveSpeed();
    engine.Step(30);
    // 30 free frames would lower the speed by about 30 changes; asking for 25 leaves room for
    // small differences between frames.
    EXPECT_LT(pull->CurrentMoveSpeed(), freed - 25 * perFrame);
}

TEST(TensionPull, TheBaitIsSpentOnceWhenThePullBeginsAndNeverOnAPaidRetry) {
    TestEngine engine;
    MinigameScene scene(engine);
    SelectBait(BaitID::worms_1, 3);
    ASSERT_EQ(SelectedBaitCount(), 3);
    scene.Hook();
    // Already one fewer right after the hook, before the pull has any result, so a lost fish costs
    // the bait too.
    EXPECT_EQ(SelectedBaitCount(), 2);
    ASSERT_GT(StepUntilPullEnds(scene), 0);
    engine.Step(2);
    // A retry paid for after the failure hooks the same fish without a bait.
    scene.Fishing().SetPullAgain(true);
    scene.Cast();
    // The cast alone leads straight into the pull; no step, bite or tap comes between.
    ASSERT_EQ(scene.State(), FishingState::pulling);
    EXPECT_EQ(SelectedBaitCount(), 2);
}

// The controller in charge belongs to the mode, so changing the mode must end its pull at once:
// the state is none before another frame runs. Neither a success nor a failure may be reported.
TEST(TensionPull, AModeChangeMidPullStopsItWithoutAResult) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.Hook();
    ASSERT_EQ(scene.State(), FishingState::pulling);
    // Drops the bite and hook entries, so the list is empty at the end only if the stopped pull
    // reported nothing.
    scene.events.clear();
    Model<FishingModeModel>().SetFishingMode(FishingMode::New);
    EXPECT_EQ(scene.State(), FishingState::none);
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingPulling));
    engine.Step(3);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FALSE(scene.Minigame().IsMinigame());
}

TEST(TensionPull, LeavingTheMinigameWhilePullingTearsTheLine) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.Hook();
    scene.Minigame().SetIsMinigame(false);
    // No step comes between, so the loss is reported inside the call that leaves the minigame.
    EXPECT_EQ(scene.events.back(), "torn");
    EXPECT_EQ(scene.State(), FishingState::none);
}

namespace {

// The slider pull with a still fish and a still player slider at the given places.
void StillSliders(float player, float fish) {
    Model<FishingModeModel>().SetFishingMode(FishingMode::New);
    Model<FishingDifficultyModel>().SetPredefinedDifficulty(PullDifficulty::Easy);
    // Every row is changed in place in the model, so the result doesn't depend on which difficulty
    // is picked.
    for (auto& entry : Model<FishingCraftModel>().Rows().difficultyDataDictionary) {
        entry.value.fishSpeed = 0;
        entry.value.playerSpeed = 0;
        entry.value.maxDelta = 0.125f;  // exact in binary, so the edge case is exact too
        entry.value.winTime = 3;
        entry.value.loseTime = 3;
    }
    Model<FishingCraftModel>().SetPlayerSlider(player);
    Model<FishingCraftModel>().SetFishSlider(fish);
}

}  // namespace

// 3 s at 60 frames a second are 180 frames, and a float count may need one more. The gaps are 0,
// 0.125 and 1 against a limit of 0.125, so the first two catch from the start and the last one
// never does.
TEST(SliderPull, ThreeSecondsOnTheFishWinAndThreeAwayTearTheLine) {
    struct Case {
        float player, fish;
        const char* result;
    };
    // A gap of exactly maxDelta still catches.
    for (const Case c : {Case{0.5f, 0.5f, "success"}, Case{0.25f, 0.375f, "success"}, Case{1.0f, 0.0f, "torn"}}) {
        TestEngine engine;
        MinigameScene scene(engine);
        StillSliders(c.player, c.fish);
        scene.Hook();
        ASSERT_TRUE(scene.Shown(ViewConfigID::FishingCraftPull));
        const int frames = StepUntilPullEnds(scene);
        EXPECT_GE(frames, 180) << c.result;
        EXPECT_LE(frames, 181) << c.result;
        EXPECT_EQ(scene.events.back(), c.result);
        if (std::string(c.result) == "success") {
            // The slider pull leaves the pulling time at 0, unlike the tension pull, which reports
            // how long it lasted.
            EXPECT_FLOAT_EQ(scene.Fishing().LastFishPullingTime(), 0);
        }
    }
}

// The sliders keep their normal speeds here. The fish starts near the low end and must go up
// first; the player's slider starts at 0 with nothing pressed and must not go below it.
TEST(SliderPull, TheFishSliderTurnsUpwardFirstAndThePlayerSliderIsClamped) {
    TestEngine engine;
    MinigameScene scene(engine);
    Model<FishingModeModel>().SetFishingMode(FishingMode::New);
    Model<FishingCraftModel>().SetPlayerSlider(0);
    Model<FishingCraftModel>().SetFishSlider(0.1f);
    scene.Hook();
    const FishingCraftPullController* pull = SliderPull(scene);
    ASSERT_NE(pull, nullptr);
    engine.Step(1);
    EXPECT_TRUE(pull->MoveRight());
    EXPECT_GT(Model<FishingCraftModel>().FishSlider(), 0.1f);
    EXPECT_FLOAT_EQ(Model<FishingCraftModel>().PlayerSlider(), 0);
    auto* view = SceneManager::FindObjectOfType<FishingCraftPullView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->HintText(), nullptr);
    EXPECT_EQ(view->HintText()->GetText(), "Press button to move slider");
}

// The mode is set before the hook, and the very first step of the pull already wins, so no time is
// counted.
TEST(SliderPull, InstantWinWinsInTheFirstFrame) {
    TestEngine engine;
    MinigameScene scene(engine);
    Model<FishingModeModel>().SetFishingMode(FishingMode::InstantWin);
    scene.Hook();
    EXPECT_EQ(StepUntilPullEnds(scene), 1);
    EXPECT_EQ(scene.events.back(), "success");
    EXPECT_FLOAT_EQ(scene.Fishing().LastFishPullingTime(), 0);
}

// Both sliders stand at 0.5, so the fish is being caught in every frame and no hit is lost.
TEST(SliderPull, InHealthModeTheRodHitsOncePerDelayWhileCatching) {
    TestEngine engine;
    MinigameScene scene(engine);
    StillSliders(0.5f, 0.5f);
    Model<FishingModeModel>().SetHealthModeEnabled(true);
    scene.Hook();
    const int attack = Model<FishingRodsModel>().RodAttack();
    ASSERT_GT(attack, 0);
    // Exactly three hits' worth of health. It is set after Hook(), once the pull is under way, so
    // this value is the one the hits count down from.
    Model<FishHealthModeModel>().SetFishHealth(3 * attack);
    const int frames = StepUntilPullEnds(scene);
    // Three hits a second apart; float steps of 1/60 may add a frame to each delay.
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 184);
    EXPECT_EQ(scene.events.back(), "success");
}

// The same rule as for the tension pull, in the other direction: going from the slider mode to the
// tension mode closes the slider pull at once and reports no result.
TEST(SliderPull, AModeChangeMidPullStopsItWithoutAResult) {
    TestEngine engine;
    MinigameScene scene(engine);
    StillSliders(0.5f, 0.5f);
    scene.Hook();
    ASSERT_EQ(scene.State(), FishingState::pulling);
    scene.events.clear();
    Model<FishingModeModel>().SetFishingMode(FishingMode::Tessmoor);
    EXPECT_EQ(scene.State(), FishingState::none);
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingCraftPull));
    engine.Step(3);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FALSE(scene.Minigame().IsMinigame());
}
