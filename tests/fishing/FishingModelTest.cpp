// One fishing attempt through the model: the order of its events, its failures and retries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fishing/FishingModel.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/zones/FishingZone.h"
#include "tests/fishing/FishingScene.h"
#include "world/input/InputFacadeModel.h"

using namespace fishing_test;

namespace {

// Records every event of the model by name, with the state each listener found.
struct EventLog {
    // Handlers capture `this`, so a log must stay where it was built while events can still reach
    // it. It records only what is raised after its construction, which is why some tests build it
    // after their setup calls. Flags become part of the recorded name; the line's point and the
    // tension value are dropped.
    explicit EventLog(FishingModel& model) : model(model) {
        Add(model.OnTryThrow, "TryThrow");
        Add(model.OnThrowStart, "ThrowStart");
        Add(model.OnThrowStarted, "ThrowStarted");
        bag.Add(model.OnThrowLineShow, [this](glm::vec3) { Note("ThrowLineShow"); });
        Add(model.OnThrowAnimationEnd, "ThrowAnimationEnd");
        bag.Add(model.OnStartFishing, [this](bool ok) { Note(ok ? "StartFishing(true)" : "StartFishing(false)"); });
        bag.Add(model.OnBiting, [this](bool on) { Note(on ? "Biting(true)" : "Biting(false)"); });
        Add(model.OnTryHook, "TryHook");
        bag.Add(model.OnHookResult, [this](bool ok) { Note(ok ? "HookResult(true)" : "HookResult(false)"); });
        bag.Add(model.OnPull, [this](bool on) { Note(on ? "Pull(true)" : "Pull(false)"); });
        bag.Add(model.OnTension, [this](float) { Note("Tension"); });
        Add(model.OnFishingFailEscape, "FailEscape");
        Add(model.OnFishingFailTorn, "FailTorn");
        Add(model.OnFisingSuccessful, "Successful");
        Add(model.OnEndOfFishing, "EndOfFishing");
        Add(model.OnSlowdown, "Slowdown");
        // The constructor's parameter hides the member of the same name and is not captured, so
        // the member has to be reached through `this`. The state is read while the event is being
        // raised, so the entry shows what a listener finds at that moment.
        bag.Add(model.OnStateChange, [this] { Note("StateChange:" + EnumToString(this->model.state())); });
    }
    // The handler outlives this call, so it keeps its own copy of the name.
    void Add(Event<>& event, std::string name) {
        bag.Add(event, [this, name] { Note(name); });
    }
    void Note(const std::string& name) { names.push_back(name); }
    // Hands over the names and leaves the list empty, so each check covers only the events since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    FishingModel& model;
    std::vector<std::string> names;
    // Declared last and so destroyed first, before the list its handlers write to.
    Subscriptions bag;
};

using Names = std::vector<std::string>;

}  // namespace

TEST(FishingModel, ScriptedSuccessRaisesEveryEventInOrderAndTakesOneFishAfterTheListeners) {
    TestEngine engine;
    LoadFishingScene(Json::parse(R"([{ "name": "Water", "components": [
        { "type": "FishingZone", "_data": { "_uuid": "water-uuid" } } ] }])"));
    auto& model = Model<FishingModel>();
    auto& zone = Model<FishingZone>();
    const int fishBefore = zone.fishCount();
    EventLog log(model);
    int fishSeenBySuccessListener = -1;
    Subscriptions probe;
    // Reads the zone's count from inside the success event. It must still equal `fishBefore`,
    // while the count after the call is one lower: the fish is taken only once the listeners have
    // run.
    probe.Add(model.OnFisingSuccessful, [&] { fishSeenBySuccessListener = zone.fishCount(); });

    model.TryThrow();
    model.Throw();
    model.ThrowInited({1, 0, 5});
    model.ThrowShowLine({0, 1, 0});
    model.ThrowAnimationEnd();
    // The zone is handed over here and not again; the later success call takes its fish from this
    // one.
    model.Fishing(true, {2, 0, 6}, &zone);
    model.Biting(false);
    model.Biting(true);
    model.TryHook();
    model.HookResult(true);
    model.Biting(false);
    model.Pull(true);
    model.SetTension(0.4f);
    model.Slowdown();
    model.Pull(false);
    model.FisingSuccessful(7.5f);
    model.FishingEnd();

    // The comparison is exact, so an extra, missing or swapped event fails. Each change of state
    // comes before the event that belongs to it: a listener of StartFishing(true) already finds
    // the model in `biting`. The Biting and Pull calls add no change of state of their own.
    EXPECT_EQ(log.Take(), (Names{"TryThrow", "ThrowStart", "ThrowStarted", "ThrowLineShow", "ThrowAnimationEnd",
                                 "StateChange:biting", "StartFishing(true)", "Biting(false)", "Biting(true)", "TryHook",
                                 "StateChange:pulling", "HookResult(true)", "Biting(false)", "Pull(true)", "Tension",
                                 "Slowdown", "Pull(false)", "StateChange:reciveFish", "Successful",
                                 "StateChange:none", "EndOfFishing"}));
    EXPECT_EQ(model.fishingPoint(), glm::vec3(2, 0, 6));
    EXPECT_FLOAT_EQ(model.LastFishPullingTime(), 7.5f);
    EXPECT_EQ(fishSeenBySuccessListener, fishBefore);
    EXPECT_EQ(zone.fishCount(), fishBefore - 1);
}

TEST(FishingModel, EachFailureEndsWithItsEventAndTheStateNone) {
    struct Case {
        const char* name;
        void (FishingModel::*fail)();
        const char* event;
    };
    // Each case gets its own engine and scene, so no state or listener carries over from the one
    // before.
    for (const Case& c : {Case{"escape", &FishingModel::FailEscape, "FailEscape"},
                          Case{"torn", &FishingModel::FailTorn, "FailTorn"}}) {
        TestEngine engine;
        LoadFishingScene();
        auto& model = Model<FishingModel>();
        EventLog log(model);
        // Brings the model to `pulling` first, so that the failure has a state to leave; the
        // events of this setup are then thrown away.
        model.Fishing(true, {}, nullptr);
        model.HookResult(true);
        log.Take();
        (model.*c.fail)();
        EXPECT_EQ(log.Take(), (Names{"StateChange:none", c.event})) << c.name;
        // Once more in state none: its own event without a change of state.
        (model.*c.fail)();
        EXPECT_EQ(log.Take(), (Names{c.event})) << c.name;
    }
    TestEngine engine;
    LoadFishingScene();
    auto& model = Model<FishingModel>();
    EventLog log(model);
    model.Fishing(true, {}, nullptr);
    // A missed hook leaves `biting` for `none`, and the state changes before the result is
    // announced.
    model.HookResult(false);
    EXPECT_EQ(log.Take(), (Names{"StateChange:biting", "StartFishing(true)", "StateChange:none", "HookResult(false)"}));
    // A cast that fails raises its event without a change of state, and its point is not stored:
    // (9, 9, 9) must not show up in `fishingPoint`.
    model.Fishing(false, {9, 9, 9}, nullptr);
    EXPECT_EQ(log.Take(), (Names{"StartFishing(false)"}));
    EXPECT_EQ(model.fishingPoint(), glm::vec3(0, 0, 0));
}

TEST(FishingModel, HookResultWhilePullingAndTryAgainChangeNoState) {
    TestEngine engine;
    LoadFishingScene();
    auto& model = Model<FishingModel>();
    model.Fishing(true, {}, nullptr);
    model.HookResult(true);
    // Built once the model is already pulling, so the list below holds the repeated hook result
    // alone.
    EventLog log(model);
    model.HookResult(true);
    EXPECT_EQ(log.Take(), (Names{"HookResult(true)"}));
    model.FailTorn();
    log.Take();
    // A retry starts again at ThrowStart, without a new TryThrow. It only marks the retry as
    // pending; the state stays `none` until the next cast.
    model.TryAgain();
    EXPECT_EQ(log.Take(), (Names{"ThrowStart"}));
    EXPECT_TRUE(model.PullAgain());
    EXPECT_EQ(model.state(), FishingState::none);
}

// Runs the retry with both outcomes of the cast, because a pending retry must reach `pulling` even
// when the cast reports false.
TEST(FishingModel, PaidRetryHooksAtOnceAndPullsInsideTheMinigame) {
    for (const bool castHeld : {true, false}) {
        TestEngine engine;
        LoadFishingScene();
        auto& model = Model<FishingModel>();
        auto& minigame = Model<MiniGameStateModel>();
        EventLog log(model);
        // A bite controller's answer: a pending retry always hooks.
        Subscriptions biteController;
        bool pullAgainSeenByHook = false;
        bool minigameSeenByHook = false;
        // The model raises TryHook from within `Fishing`, and this listener answers inside that
        // event. The whole way to `pulling` is therefore done when `Fishing` returns. The two
        // flags are copied here because the pending retry is already cleared by then.
        biteController.Add(model.OnTryHook, [&] {
            pullAgainSeenByHook = model.PullAgain();
            minigameSeenByHook = minigame.IsMinigame();
            model.HookResult(true);
        });
        // A failed pull: its finish clears the minigame flag, then coins pay for a retry.
        minigame.SetIsMinigame(true);
        model.Fishing(true, {}, nullptr);
        model.HookResult(true);
        model.FailEscape();
        // With the flag cleared here, the listener can find it true only if the model has set it
        // again before raising TryHook.
        minigame.SetIsMinigame(false);
        model.TryAgain();

        log.Take();
        model.Fishing(castHeld, {}, nullptr);
        // With the cast held, the state goes from `none` through `biting` to `pulling`. Without
        // it, `biting` is skipped and StartFishing(false) is still raised, but the hook follows
        // all the same.
        const Names expected = castHeld ? Names{"StateChange:biting", "StartFishing(true)", "TryHook",
                                                "StateChange:pulling", "HookResult(true)"}
                                        : Names{"StartFishing(false)", "TryHook", "StateChange:pulling",
                                                "HookResult(true)"};
        EXPECT_EQ(log.Take(), expected) << "cast held: " << castHeld;
        EXPECT_TRUE(pullAgainSeenByHook);
        EXPECT_TRUE(minigameSeenByHook) << "cast held: " << castHeld;
        // The retry is used up by the hook, so it does not carry over to a later cast.
        EXPECT_FALSE(model.PullAgain());
        EXPECT_EQ(model.state(), FishingState::pulling);
    }
}

TEST(FishingModel, DelayedSuccessChangesNothingUntilTheNextFrame) {
    TestEngine engine;
    LoadFishingScene();
    auto& model = Model<FishingModel>();
    model.Fishing(true, {}, nullptr);
    model.HookResult(true);
    model.FailEscape();
    // A value other than zero, so that the 0 read after the step can be told from a time that was
    // never touched.
    model.SetLastFishPullingTime(4);
    EventLog log(model);

    model.FishingSuccessfulWithDelay();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(model.state(), FishingState::none);
    EXPECT_FLOAT_EQ(model.LastFishPullingTime(), 4);

    engine.Step(1);
    EXPECT_EQ(log.Take(), (Names{"StateChange:reciveFish", "Successful"}));
    EXPECT_FLOAT_EQ(model.LastFishPullingTime(), 0);
    // Two more frames bring nothing: the delayed success fires once and does not repeat.
    engine.Step(2);
    EXPECT_TRUE(log.Take().empty());
}

TEST(FishingModel, SuccessWithoutZoneChangesNoZoneAndAnEmptyZoneStaysAtZero) {
    TestEngine engine;
    // Both the count and its maximum are 0, so taking a fish without a lower limit would show as
    // -1.
    LoadFishingScene(Json::parse(R"([{ "name": "Water", "components": [
        { "type": "FishingZone", "_data": { "_uuid": "water-uuid", "_fishCount": 0 }, "maxFishCount": 0 } ] }])"));
    auto& model = Model<FishingModel>();
    auto& zone = Model<FishingZone>();
    // No cast has named a zone yet, so success has to cope with having none. The second call below
    // has the empty zone and must stop at 0.
    model.FisingSuccessful(1);
    EXPECT_EQ(zone.fishCount(), 0);
    model.Fishing(true, {}, &zone);
    model.FisingSuccessful(1);
    EXPECT_EQ(zone.fishCount(), 0);
}

TEST(FishingModel, TuningComesFromTheShippedAsset) {
    TestEngine engine;
    LoadFishingScene();
    auto& model = Model<FishingModel>();
    // These numbers repeat the shipped tuning, so a deliberate change to the asset has to be made
    // here as well.
    EXPECT_FLOAT_EQ(model.startFishingDistance(), 10);
    EXPECT_FLOAT_EQ(model.FishingMinDepth(), 0.5f);
    EXPECT_FLOAT_EQ(model.biteMinimalWaitTime(), 5);
    EXPECT_FLOAT_EQ(model.biteMaximalWaitTime(), 30);
    EXPECT_FLOAT_EQ(model.throwTime(), 1.5f);
    EXPECT_FLOAT_EQ(model.FastLureTime(), 2);
    EXPECT_NE(model.FishingThrowMask(), 0);
    EXPECT_FLOAT_EQ(model.GetPullDifficultyConfig().normaDifficultyTime, 8);
    EXPECT_FLOAT_EQ(model.GetPullDifficultyConfig().hardDifficultyTime, 20);
    // Goes through the enum's values instead of naming them, so a difficulty added without its
    // data fails here.
    for (const PullDifficulty difficulty : EnumsHelper::GetValues<PullDifficulty>())
        EXPECT_NE(model.GetPullDifficultyData(difficulty), nullptr) << EnumToString(difficulty);
}

TEST(FishingModel, ACastRequestCountsAsThePlayerActingWhileTheInputFacadeIsOn) {
    TestEngine engine;
    LoadFishingScene();
    auto& facade = Model<InputFacadeModel>();
    int acted = 0;
    Subscriptions bag;
    bag.Add(facade.OnPlayerInput, [&] { ++acted; });
    Model<FishingModel>().TryThrow();
    EXPECT_EQ(acted, 1);

    // The request itself is still made while the facade is off; only the count of player actions
    // must stay at 1.
    facade.SetEnabled(false);
    Model<FishingModel>().TryThrow();
    EXPECT_EQ(acted, 1) << "switched off, the facade hears nothing";
    facade.SetEnabled(true);
    Model<FishingModel>().TryThrow();
    // If switching on added a second listener beside the first, this one request would count twice
    // and give 3.
    EXPECT_EQ(acted, 2) << "switched on again, it listens once, not twice";
}
