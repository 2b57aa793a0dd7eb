/*
 * Exercises the animation state machine, its clip events, curves and clip sampling at chosen frame
 * times. The state machine tests register kRodGraph, build an object with MakeRod, set parameters
 * or call Play, then step time; states are read from the Animator and event calls from RodProbe.
 * The load tests damage a copy of the graph and expect a DataError naming the place. MakeFastLoop
 * assembles a controller in code, for lengths and speeds the loader refuses.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Receives the clip events of the rod graph below.
class RodProbe : public Behaviour {
public:
    // One entry per ShowLine call, so its size counts the calls and its values say when they came.
    std::vector<double> shownAt;
    int landed = 0;
    void ShowLine() { shownAt.push_back(Time::TimeSinceStart()); }
    // Adds the event's argument; the graph passes 1, so the sum equals the number of calls only if
    // the argument arrives.
    void Land(int count) { landed += count; }
};

// The graph shared by most of the rod tests. The load tests address it by index, such as states/3
// for pull, transitions/1 for the exit-time one and parameters/4 for Tier, so reordering entries
// changes what they damage. Transitions without a duration switch at once; those with one blend.
const Json kRodGraph = Json::parse(R"({
  "parameters": [
    {"name": "Throw", "type": "Trigger"}, {"name": "Miss", "type": "Trigger"},
    {"name": "HoldFish", "type": "Bool"}, {"name": "PullPower", "type": "Float"}, {"name": "Tier", "type": "Int", "default": 2}
  ],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "IdleLoop"},
      {"name": "Throw", "clip": "ThrowClip"},
      {"name": "Idle_Fishing", "clip": "IdleLoop"},
      {"name": "pull", "clip": "IdleLoop", "speed": 2},
      {"name": "Miss"},
      {"name": "Get_Fish"}
    ],
    "transitions": [
      {"from": "Idle", "to": "Throw", "conditions": [{"parameter": "Throw", "mode": "If"}]},
      {"from": "Throw", "to": "Idle_Fishing", "hasExitTime": true, "exitTime": 1, "duration": 0.25},
      {"from": "Idle_Fishing", "to": "pull", "conditions": [{"parameter": "PullPower", "mode": "Greater", "threshold": 0.5}], "duration": 0.5},
      {"from": "Get_Fish", "to": "Idle", "conditions": [{"parameter": "HoldFish", "mode": "IfNot"}], "duration": 0.3},
      {"from": "Any", "to": "Miss", "conditions": [{"parameter": "Miss", "mode": "If"}]}
    ]
  }],
  "clips": {
    "IdleLoop": {"length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Land", "argument": 1}]},
    "ThrowClip": {"length": 1.0, "events": [{"time": 0.4, "function": "ShowLine"}],
                  "tracks": [{"path": "Stick", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}]}
  }
})");

// Handles to one test object; nothing here owns it.
struct Rod {
    GameObject* object;
    Animator* animator;
    RodProbe* probe;
};

// The controller is registered before SetController asks for it by name. The Stick child is the
// target of the position track in ThrowClip, and the probe sits on the same object as the animator
// to receive its events.
Rod MakeRod() {
    AnimatorLibrary::Current().RegisterController("Rod", kRodGraph);
    auto* object = GameObject::Create("Rod");
    GameObject::Create("Stick", &object->GetTransform());
    auto* probe = object->AddComponent<RodProbe>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController("Rod");
    return {object, animator, probe};
}

// Compares full paths, layer name included, so "Base.Idle" is needed and not "Idle".
bool InState(const Animator& animator, const char* path) {
    return animator.GetCurrentAnimatorStateInfo(0).fullPathHash == Animator::StringToHash(path);
}

}  // namespace

// Clip events name their functions as text; these entries make the two methods reachable by name.
REGISTER_COMPONENT(RodProbe, OPERATION(RodProbe, ShowLine), OPERATION(RodProbe, Land))

TEST(Animator, TriggerMovesThroughStatesAndTheClipEventFiresAtItsTime) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    test.Step();
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle"));

    const double thrownAt = Time::TimeSinceStart();
    rod.animator->SetTrigger("Throw");
    // This transition has no duration, so a single frame is enough to be in Throw.
    test.Step(1, 0.05f);
    EXPECT_TRUE(InState(*rod.animator, "Base.Throw"));
    EXPECT_FALSE(rod.animator->GetBool(Animator::StringToHash("HoldFish")));

    test.Step(20, 0.05f);  // one second into the throw
    ASSERT_EQ(rod.probe->shownAt.size(), 1u);
    // The first 0.05 s frame only enters Throw, so the event is due about 0.45 s after the
    // trigger, give or take one frame.
    EXPECT_NEAR(rod.probe->shownAt[0] - thrownAt, 0.05 + 0.4, 0.051) << "the event fires in the frame that passes 0.4 s";
    // The clip moved the stick with it.
    EXPECT_NEAR(rod.object->GetTransform().Find("Stick")->LocalPosition().y, 2 * 0.95f, 0.11f);

    // Exit time 1 lets the clip play to its end before the blend starts. During the blend Throw is
    // still the current state and Idle_Fishing is the next one.
    test.StepUntil([&] { return rod.animator->IsInTransition(0); }, 10, 0.05f);
    EXPECT_TRUE(InState(*rod.animator, "Base.Throw"));
    EXPECT_EQ(rod.animator->GetNextAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base.Idle_Fishing"));
    // Six frames make 0.3 s, enough to finish the 0.25 s blend.
    test.Step(6, 0.05f);
    EXPECT_FALSE(rod.animator->IsInTransition(0));
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle_Fishing"));
    EXPECT_EQ(rod.probe->shownAt.size(), 1u) << "a clip that does not loop fires once";
}

TEST(Animator, TriggerStaysSetUntilATransitionTakesItOrItIsReset) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    rod.animator->Play("Base.Idle_Fishing");
    rod.animator->SetTrigger("Throw");  // Idle_Fishing has no Throw transition: the trigger waits
    test.Step(5);
    // Back in Idle, where a Throw transition exists, the trigger set earlier is taken in the next
    // frame.
    rod.animator->Play("Base.Idle");
    test.Step();
    EXPECT_TRUE(InState(*rod.animator, "Base.Throw"));

    // The trigger was used up by the transition above, so it has to be set anew; resetting it
    // before a frame runs leaves nothing to take.
    rod.animator->Play("Base.Idle");
    rod.animator->SetTrigger("Throw");
    rod.animator->ResetTrigger("Throw");
    test.Step(3);
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle"));
}

TEST(Animator, AnyStateFloatAndBoolConditions) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    rod.animator->Play("Base.Idle_Fishing");
    // The condition is "greater than 0.5": 0.4 keeps the state and 0.9 starts the blend to pull.
    rod.animator->SetFloat("PullPower", 0.4f);
    test.Step(3);
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle_Fishing"));
    rod.animator->SetFloat("PullPower", 0.9f);
    test.Step();
    EXPECT_EQ(rod.animator->GetNextAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base.pull"));

    // Set while the blend to pull is still running. The trigger is kept, and the transition from
    // Any takes it afterwards.
    rod.animator->SetTrigger("Miss");
    test.Step(60);
    EXPECT_TRUE(InState(*rod.animator, "Base.Miss")) << "any state answers once the blend is over";
    // Nothing sets Tier, so this is the default from the graph.
    EXPECT_EQ(rod.animator->GetInteger("Tier"), 2);

    rod.animator->SetBool("HoldFish", true);
    // Get_Fish has no transition leading to it in the graph; Play enters it directly, here by
    // hash. Its only way out asks for HoldFish to be false.
    rod.animator->Play(Animator::StringToHash("Base.Get_Fish"));
    test.Step(10);
    EXPECT_TRUE(InState(*rod.animator, "Base.Get_Fish")) << "held while HoldFish is true";
    rod.animator->SetBool("HoldFish", false);
    test.Step();
    // The way out blends for 0.3 s, so after one frame Idle is still the next state, not the
    // current one.
    EXPECT_EQ(rod.animator->GetNextAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base.Idle"));
}

TEST(Animator, CrossFadeReportsTheNextStateDuringTheBlend) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    test.Step();
    // The graph has no transition from Idle to pull, so the fade comes from this call alone. It
    // counts as a transition at once, before any frame.
    rod.animator->CrossFadeInFixedTime(Animator::StringToHash("Base.pull"), 0.5f, 0);
    EXPECT_TRUE(rod.animator->IsInTransition(0));
    test.Step(5, 0.05f);
    const AnimatorStateInfo next = rod.animator->GetNextAnimatorStateInfo(0);
    EXPECT_EQ(next.fullPathHash, Animator::StringToHash("Base.pull"));
    EXPECT_TRUE(next.IsName("pull"));
    // Five frames are 0.25 s; at speed 2 that is 0.5 s of clip, one full pass, so the normalized
    // time is 1.
    EXPECT_NEAR(next.normalizedTime, 0.25f * 2 / 0.5f, 1e-3f) << "pull runs at speed 2 on a 0.5 s clip";
    // The reported length takes the speed into account: 0.5 s at speed 2 lasts 0.25 s.
    EXPECT_NEAR(next.length, 0.25f, 1e-5f);
    // Progress of the blend itself: 0.25 s out of 0.5 s.
    EXPECT_NEAR(rod.animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-3f);
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle"));
    // Brings the total to 0.55 s, past the end of the blend.
    test.Step(6, 0.05f);
    EXPECT_FALSE(rod.animator->IsInTransition(0));
    EXPECT_TRUE(InState(*rod.animator, "Base.pull"));
    // Outside a transition there is no next state, and its hash reads 0.
    EXPECT_EQ(rod.animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST(Animator, LoopingClipFiresItsEventEveryLoopWithItsArgument) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    test.Step(100, 0.01f);  // one second of a 0.5 s loop with an event at 0.25 s
    // The event is passed at 0.25 s and again at 0.75 s.
    EXPECT_EQ(rod.probe->landed, 2);
    rod.animator->Tick(10.0f);  // one long step over twenty loops: one pass of the events, not twenty
    EXPECT_EQ(rod.probe->landed, 3);
}

namespace {

// A looping clip with an event, built in code past the load's checks.
Rod MakeFastLoop(float length, float speed) {
    // Setting the fields directly avoids the range checks that reading from Json applies.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Tick";
    clip->length = length;
    clip->loop = true;
    AnimationEvent event;
    // At the very start of the clip, so each new loop passes it.
    event.time = 0;
    event.function = "ShowLine";
    clip->events.push_back(event);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Fast";
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState state;
    state.name = "Spin";
    // Both hashes are filled in by hand; they are what Play and the state queries go by.
    state.shortNameHash = AnimatorHash("Spin");
    state.fullPathHash = AnimatorHash("Base.Spin");
    state.clip = clip;
    state.speed = speed;
    layer.states.push_back(state);
    // One empty entry for the one state: nothing leads out of Spin.
    layer.transitionsFrom.resize(1);
    controller->layers.push_back(layer);
    auto* object = GameObject::Create("Spinner");
    auto* probe = object->AddComponent<RodProbe>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    return {object, animator, probe};
}

}  // namespace

// However many loops a frame spans, a clip's events fire at most once each in it, and a time
// far past where a float can count single loops still ends the frame.
TEST(Animator, AFrameFiresAtMostOnePassOfALoopingClipsEvents) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeFastLoop(0.001f, 1);
    test.Step(1, 1.0f / 60.0f);  // about 17 loops
    EXPECT_EQ(rod.probe->shownAt.size(), 1u);
    test.Step(10, 1.0f / 60.0f);
    EXPECT_EQ(rod.probe->shownAt.size(), 11u) << "one pass per frame";
    // A float holds each whole number only up to 16,777,216; at thirty million neighbouring values
    // are 2 apart. Counting loops one at a time could stall there, yet each of the two ticks still
    // ends and fires once, taking the count from 11 to 13.
    rod.animator->Play("Spin", 0, 3.0e7f);  // thirty million loops in: past a float's whole numbers
    rod.animator->Tick(1.0f / 60.0f);
    rod.animator->Tick(1.0f / 60.0f);
    EXPECT_EQ(rod.probe->shownAt.size(), 13u);
    // One frame at this speed covers about 1.7e28 loops. The check asks only that no tick fires
    // more than once, so fewer calls are accepted too.
    Rod fast = MakeFastLoop(1.0f, 1e30f);
    fast.animator->Tick(1.0f / 60.0f);
    fast.animator->Tick(1.0f / 60.0f);
    EXPECT_LE(fast.probe->shownAt.size(), 2u);
}

// Lengths and speeds that no clip plays sensibly are data errors at load, named by their path.
TEST(Animator, AClipLengthOrStateSpeedOutOfRangeIsADataError) {
    TestEngine test;
    struct Case {
        const char* path;
        Json value;
    };
    // Values beyond both ends of the allowed length, and a huge speed in either direction.
    const Case cases[] = {
        {"/clips/IdleLoop/length", 1e-6},
        {"/clips/IdleLoop/length", 1e9},
        {"/layers/0/states/3/speed", 1e30},
        {"/layers/0/states/3/speed", -1e30},
    };
    for (const auto& c : cases) {
        // A fresh copy for every case, so that one fault never hides another.
        Json broken = kRodGraph;
        broken[Json::json_pointer(c.path)] = c.value;
        try {
            AnimatorLibrary::Current().RegisterController("Broken", broken);
            ADD_FAILURE() << c.path << " = " << c.value << " was accepted";
        } catch (const DataError& error) {
            // Takes the last part of the path, such as "/length", and looks for it followed by a
            // colon, which ties the message to the damaged field.
            const std::string leaf = std::string(c.path).substr(std::string(c.path).rfind('/'));
            EXPECT_NE(std::string(error.what()).find(leaf + ": "), std::string::npos) << c.path << ": " << error.what();
        }
    }
}

// Covers two things: a time scale of 0 freezes the clip, and switching the object off and on
// returns it from Throw to the default state.
TEST(Animator, StopsWithTheGameTimeAndStartsOverWhenEnabledAgain) {
    TestEngine test;
    test.EmptyScene();
    Rod rod = MakeRod();
    rod.animator->SetTrigger("Throw");
    test.Step();
    Time::SetTimeScale(0);
    // Worth 2.5 s of frames, far past the event at 0.4 s, but no game time passes.
    test.Step(50, 0.05f);
    EXPECT_TRUE(rod.probe->shownAt.empty());
    Time::SetTimeScale(1);
    rod.object->SetActive(false);
    rod.object->SetActive(true);
    EXPECT_TRUE(InState(*rod.animator, "Base.Idle"));
    // Enabling again must not enter the animator a second time.
    EXPECT_EQ(AnimatorSystem::Current().Count(), 1u);
}

// A controller file is read through field declarations like scenes: what is wrong names its JSON path.
TEST(Animator, ABrokenControllerFileNamesTheJsonPathOfTheFault) {
    TestEngine test;
    struct Case {
        const char* path;
        Json value;
        const char* expected;
    };
    // One fault of each kind: wrong type for a number, an integer and a boolean, an unknown field,
    // and a clip name that does not exist. The expected text holds the whole path as well as the
    // reason.
    const std::array<Case, 5> cases{{
        {"/layers/0/states/1/speed", "fast", "/layers/0/states/1/speed: expected a number, got a string"},
        {"/layers/0/transitions/0/weight", 1, "/layers/0/transitions/0/weight: unknown field"},
        {"/parameters/4/default", "two", "/parameters/4/default: expected an integer, got a string"},
        {"/layers/0/transitions/1/hasExitTime", 1, "/layers/0/transitions/1/hasExitTime: expected a boolean"},
        {"/layers/0/states/0/clip", "NoSuchClip", "/layers/0/states/0/clip: no clip NoSuchClip"},
    }};
    for (const auto& c : cases) {
        Json broken = kRodGraph;
        broken[Json::json_pointer(c.path)] = c.value;
        try {
            AnimatorLibrary::Current().RegisterController("Broken", broken);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.path << ": " << error.what();
        }
    }
}

// A graph that is refused throws at registration, whereas a missing controller, receiver or
// parameter only logs and lets the frames go on.
TEST(Animator, MissingReceiversAndBrokenGraphsAreLoggedNotFatal) {
    // Declared before the engine, so it is destroyed after it and still covers errors logged
    // during shutdown.
    ExpectErrors expected{
        "Animator controller NoSuchController not loaded",
        "Animation event ShowLine on /Lonely has no receiver",
        "Animation event Land on /Lonely has no receiver"};
    TestEngine test;
    test.EmptyScene();
    LogCapture log;
    Json broken = kRodGraph;
    // Points a transition at a state that does not exist.
    broken["layers"][0]["transitions"][0]["to"] = "Nowhere";
    EXPECT_THROW(AnimatorLibrary::Current().RegisterController("Broken", broken), DataError);

    auto* object = GameObject::Create("Lonely");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController("NoSuchController");
    EXPECT_TRUE(log.Contains("NoSuchController"));
    animator->SetTrigger("Throw");
    test.Step(3);
    // With no controller there is no state to report, so the hash is 0 and stepping does no harm.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);

    AnimatorLibrary::Current().RegisterController("Rod", kRodGraph);
    animator->SetController("Rod");  // no RodProbe on this object
    animator->SetTrigger("Throw");
    // Two seconds cover the throw with its ShowLine, the blend, and more than one pass of Land in
    // Idle_Fishing, so the count of 2 shows that repeats stay silent.
    test.Step(40, 0.05f);
    EXPECT_EQ(log.Count("has no receiver"), 2) << "once for ShowLine and once for Land, however often they fire";
    animator->SetFloat("NotAParameter", 1);
    animator->SetFloat("NotAParameter", 1);
    // The same unknown name is reported once, not on each call.
    EXPECT_EQ(log.Count("no parameter"), 1);
}

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Each key is time, value, incoming and outgoing tangent. The infinite tangents between the
    // keys make a step: 1 is held until time 1, then the value is 5.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time, expected;
        const char* label;
    };
    // The ease curve is flat at both ends and follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125
    // = 0.15625. Times outside the keys take the nearest end's value, and a time that is not a
    // number gives 0. A null pointer stands for the empty curve.
    const std::array<Case, 9> cases{{
        {&linear, 1, 5, "linear middle"},
        {&linear, -1, 0, "before the first key"},
        {&linear, 3, 10, "after the last key"},
        {&ease, 0.5f, 0.5f, "ease middle"},
        {&ease, 0.25f, 0.15625f, "ease starts slow"},
        {&step, 0.99f, 1, "a step holds"},
        {&step, 1, 5, "a step lands"},
        {&linear, NAN, 0, "not a time"},
        {nullptr, 0, 0, "empty"},
    }};
    const AnimationCurve empty;
    for (const auto& c : cases)
        EXPECT_NEAR((c.curve ? *c.curve : empty).Evaluate(c.time), c.expected, 1e-5f) << c.label;
}

TEST(AnimationClip, SamplesTransformKeysAtANormalizedTime) {
    TestEngine test;
    test.EmptyScene();
    ReadContext context("clip");
    // An empty track path means the sampled object itself; "Tip" is looked up below it.
    const AnimationClip clip = AnimationClip::Read("Swing", Json::parse(R"({"length": 2, "tracks": [
        {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 2, "value": [3, 3, 3]}]},
        {"path": "Tip", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 90, 0]}]}]})"),
                                                   context);
    auto* root = GameObject::Create("Root");
    auto* tip = GameObject::Create("Tip", &root->GetTransform());
    // Half of a 2 s clip is 1 s, midway between the keys: scale 1 to 3 gives 2, and 0 to 90
    // degrees gives 45.
    clip.SampleAt(*root, 0.5f);
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 2, 1e-5f);
    EXPECT_NEAR(tip->GetTransform().LocalEulerAngles().y, 45, 1e-3f);
    clip.SampleAt(*root, 7);  // a clip that does not loop holds its end
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 3, 1e-5f);
}
