// The wait for a bite, the bite window, the hook, the minigame flag with its modificator
// and the exit button, at 60 frames a second.
#include <gtest/gtest.h>

#include "fishing/bite/FishingBiteController.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/bite/MiniGameExitViewController.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

// Steps until the first bite opens; the number of frames it took.
int StepUntilBite(MinigameScene& scene, int maxFrames = 2000) {
    // Counting starts at 1, so the result equals the number of engine steps taken. If no bite
    // comes, the -1 fails the caller's lower bound (300 or 60) and the test ends instead of
    // looping on.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        scene.engine.Step(1);
        if (scene.Has("bite")) return frame;
    }
    return -1;
}

}  // namespace

TEST(Bite, TheFirstBiteComesInTheFirstFrameAfterTheWaitAndATapInsideTheWindowHooks) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.SetBiteWait(5);
    scene.Cast();
    EXPECT_TRUE(scene.Minigame().IsMinigame());
    EXPECT_TRUE(scene.Shown(ViewConfigID::FishingBiting));
    // 5 s at 60 Hz is 300 frames: the bite opens in the frame the wait falls below 0, which
    // float steps of 1/60 reach in frame 300 or 301.
    const int frames = StepUntilBite(scene);
    EXPECT_GE(frames, 300);
    EXPECT_LE(frames, 301);
    auto* view = SceneManager::FindObjectOfType<FishingBitingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->AnimatorTrigger(), "Biting");
    // Halfway through the window, a frame of rounding at either edge cannot change the outcome.
    engine.Step(30);  // 0.5 s into the 1 s window
    PointerEventData press;
    // The tap enters through the view's own pointer handler, so the way from the view to the hook
    // is covered too. The later tests call TryHook directly.
    view->OnPointerDown(press);
    EXPECT_EQ(scene.State(), FishingState::pulling);
    EXPECT_TRUE(scene.Has("hooked"));
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingBiting));
    // A hook closes the bite view but keeps the minigame flag up, since the pull belongs to the
    // same minigame. A miss lowers it.
    EXPECT_TRUE(scene.Minigame().IsMinigame());
}

TEST(Bite, ATapAfterTheWindowFallsIntoTheNextWaitAndEndsTheAttempt) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.SetBiteWait(5);
    scene.Cast();
    ASSERT_GE(StepUntilBite(scene), 300);
    // The 1 s window ends after about 60 of these 72 frames. The next bite needs another 5 s, so
    // the tap below lands well inside the fresh wait.
    engine.Step(72);  // 1.2 s: the window closed, a fresh wait runs
    // This proves that the window had closed before the tap. Without it, a miss could not be told
    // from a hook that failed.
    EXPECT_EQ(scene.events.back(), "idle");
    scene.Fishing().TryHook();
    EXPECT_EQ(scene.State(), FishingState::none);
    EXPECT_TRUE(scene.Has("missed"));
    EXPECT_FALSE(scene.Minigame().IsMinigame());
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingBiting));
    EXPECT_FALSE(scene.Shown(ViewConfigID::MiniGameExit));
}

TEST(Bite, AnEndlessBiteStaysOpenUntilTheTap) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.SetBiteWait(1);
    scene.Fishing().SetEndlessBite(true);
    scene.Cast();
    ASSERT_GE(StepUntilBite(scene), 60);
    // Ten seconds, ten times the normal window. The last event is still "bite", so no "idle" has
    // followed it.
    engine.Step(600);
    EXPECT_EQ(scene.events.back(), "bite");
    scene.Fishing().TryHook();
    EXPECT_EQ(scene.State(), FishingState::pulling);
}

TEST(Bite, APaidRetryHooksInTheCallThatStartsFishing) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.Fishing().SetPullAgain(true);
    // No bite wait is set and the test steps no frame after this call, so the pull must already
    // have begun when Cast returns.
    scene.Cast();
    EXPECT_EQ(scene.State(), FishingState::pulling);
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingBiting));
    EXPECT_TRUE(scene.Minigame().IsMinigame());
}

TEST(Bite, TheExitButtonShowsWhileBitingAndLeavingEndsTheAttempt) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.SetBiteWait(5);
    scene.Cast();
    ASSERT_TRUE(scene.Shown(ViewConfigID::MiniGameExit));
    // The minigame modificator is in force: the look and move controls are off.
    EXPECT_FALSE(scene.Active(ControllerID::JoystickController));
    EXPECT_FALSE(scene.Active(ControllerID::TouchpadController));
    auto* exit = SceneManager::FindObjectOfType<MiniGameExitViewController>();
    ASSERT_NE(exit, nullptr);
    exit->OnPointerDownHandler();
    // Leaving ends like a missed tap: the attempt is logged as "missed", the flag falls, both
    // views hide, and the two controllers that were off come back.
    EXPECT_EQ(scene.State(), FishingState::none);
    EXPECT_TRUE(scene.Has("missed"));
    EXPECT_FALSE(scene.Minigame().IsMinigame());
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingBiting));
    EXPECT_FALSE(scene.Shown(ViewConfigID::MiniGameExit));
    EXPECT_TRUE(scene.Active(ControllerID::JoystickController));
    EXPECT_TRUE(scene.Active(ControllerID::TouchpadController));
}

TEST(Bite, TheExitButtonHidesOnceThePullBegins) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.Hook();
    EXPECT_EQ(scene.State(), FishingState::pulling);
    EXPECT_FALSE(scene.Shown(ViewConfigID::MiniGameExit));
    // The exit button is gone but the joystick stays off, so a hidden button does not mean that
    // the minigame has ended.
    EXPECT_FALSE(scene.Active(ControllerID::JoystickController));
}

TEST(Bite, ABiteControllerSwitchedOffEndsItsBiteAndHidesItsView) {
    TestEngine engine;
    MinigameScene scene(engine);
    scene.SetBiteWait(1);
    scene.Cast();
    ASSERT_TRUE(scene.Shown(ViewConfigID::FishingBiting));
    auto off = std::make_shared<TutorialModificator>();
    off->name = "BiteOff";
    // The modificator carries a single entry, which names just the bite controller, so whatever
    // changes below follows from that one switch.
    off->modificators.emplace_back(
        std::make_shared<ControllerIDsCollectionNew>("Bite", std::vector<ControllerID>{ControllerID::FishingBiteController}),
        ProcessingType::Deactivate);
    // This falls within the 1 s wait, before any bite has opened and without a tap.
    Model<ControllersModel>().ApplyModificator(off);
    ASSERT_FALSE(scene.Active(ControllerID::FishingBiteController));
    EXPECT_FALSE(scene.Shown(ViewConfigID::FishingBiting));
    EXPECT_EQ(scene.State(), FishingState::none);
    EXPECT_FALSE(scene.Minigame().IsMinigame());
    // No bite opens later with nobody to take it.
    engine.Step(200);
    EXPECT_FALSE(scene.Has("bite"));
}

TEST(MiniGameState, WritingTheSameFlagRaisesNothing) {
    TestEngine engine;
    MinigameScene scene(engine);
    int changes = 0;
    scene.bag.Add(scene.Minigame().OnStateChange, [&](bool) { ++changes; });
    int applied = 0;
    scene.bag.Add(Model<ControllersModel>().OnApplyModificator, [&](const std::shared_ptr<ModificatorBase>&) { ++applied; });
    // Nothing has been cast, so the flag is already false and this write repeats it.
    scene.Minigame().SetIsMinigame(false);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(applied, 0);
    scene.Minigame().SetIsMinigame(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(scene.Minigame().Modificator()->name, "MinigameModificator");
    scene.Minigame().SetIsMinigame(false);
    // With the flag down the modificator lists nothing, so no controller is held off by it.
    EXPECT_TRUE(scene.Minigame().Modificator()->modificators.empty());
}
