// The testers' two lines over the game: the info line (tutorial step, minigame) and the stats
// line (version and a smoothed frame rate), driven at fixed frame times.
#include <gtest/gtest.h>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "debug/info/ActivateStatsInfoController.h"
#include "debug/info/DebugInfoView.h"
#include "debug/info/StatsInfoView.h"
#include "debug/info/StatsInfoViewController.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "fishing/MiniGameStateModel.h"
#include "tests/quests/QuestsScene.h"

using namespace quests_test;

namespace {

// Loads the quests scene and shows one overlay at a time by its id. Show throws on a null view, so
// the reference it returns can be used directly.
struct OverlaysScene {
    TestEngine engine;
    OverlaysScene() { LoadQuestsScene(engine, "OverlaysScene"); }
    template <class V>
    V& Show(ViewConfigID id) {
        V* view = Model<ViewsSystem>().Show<V>(id);
        if (!view) throw std::runtime_error("the view did not show");
        return *view;
    }
};

// The exact stats line for the running version; the rate is text because the padding of digits is
// part of what is checked.
std::string Stats(const std::string& rate) { return "Version:" + Application::Version() + "  " + rate + "fps"; }

}  // namespace

TEST(InfoOverlays, TheInfoLineShowsTheTutorialStepAndWhetherAMinigameRuns) {
    OverlaysScene scene;
    auto& view = scene.Show<DebugInfoView>(ViewConfigID::DebugInfoConfig);
    Model<TutorialModel>().SetStep(3);
    scene.engine.Step(1);
    EXPECT_EQ(view.TutorialField(), "step: 3");
    EXPECT_EQ(view.GameStateInfoField(), "minigame: false");

    // Both models change before a single frame, and both fields must follow in it.
    Model<MiniGameStateModel>().SetIsMinigame(true);
    Model<TutorialModel>().SetStep(5);
    scene.engine.Step(1);
    EXPECT_EQ(view.TutorialField(), "step: 5");
    EXPECT_EQ(view.GameStateInfoField(), "minigame: true");
}

// The step set after hiding must not reach the text, which keeps the "step: 0" written while the
// view was shown.
TEST(InfoOverlays, TheInfoLineStopsFollowingOnceHidden) {
    OverlaysScene scene;
    auto& view = scene.Show<DebugInfoView>(ViewConfigID::DebugInfoConfig);
    scene.engine.Step(1);
    Model<ViewsSystem>().Hide(&view);
    // Lets the hide take effect before the model changes.
    scene.engine.Step(1);
    Model<TutorialModel>().SetStep(4);
    scene.engine.Step(1);
    EXPECT_EQ(view.TutorialField(), "step: 0");
}

TEST(InfoOverlays, TheStatsLineWaitsItsDelayThenStartsHighAndSettlesOnTheRealFrameRate) {
    OverlaysScene scene;
    auto& view = scene.Show<StatsInfoView>(ViewConfigID::StatsInfo);
    const std::string before = view.InfoText();
    // Were scaled time used, the four frames below would add up to only 0.5 s, still inside the
    // delay, and no rate would appear.
    Time::SetTimeScale(0.5f);  // the real frame time counts, not the game's
    // 0.6 s of delay at 0.25 s a frame: three frames write nothing.
    scene.engine.Step(3, 0.25f);
    EXPECT_EQ(view.InfoText(), before);
    // The average starts from zero: 0.25 × 0.05 = 0.0125 s, shown as 80.
    scene.engine.Step(1, 0.25f);
    EXPECT_EQ(view.InfoText(), Stats("80"));

    // The cases run on one view and add up. Each frame closes 5% of the gap to 1/30 s: after 60
    // frames the average is about 0.03237 s, shown as 31, and after 100 about 0.0332 s, shown as
    // 30.
    struct Case {
        int frames;        // further frames at 30 per second
        double tolerance;  // how far the shown rate may be from 30
    } const cases[] = {{60, 0.05}, {40, 0.01}};
    for (const Case& c : cases) {
        scene.engine.Step(c.frames, 1.0f / 30.0f);
        const std::string text = view.InfoText();
        // A starts-with test; it must hold before the number is cut out of the text.
        ASSERT_EQ(text.rfind("Version:" + Application::Version() + "  ", 0), 0u) << text;
        // Takes what follows the last space, such as "31fps"; stod stops at the "f".
        const double shown = std::stod(text.substr(text.rfind(' ') + 1));
        EXPECT_NEAR(shown, 30.0, 30.0 * c.tolerance) << "after " << c.frames << " more frames: " << text;
    }
    scene.engine.Step(200, 1.0f / 30.0f);
    EXPECT_EQ(view.InfoText(), Stats("30"));
    Time::SetTimeScale(1);
}

// Feeds the formatter directly. The rate is 1 / sample rounded to a whole number and padded to two
// digits: 59.6 gives 60, 7 gives 07, 0.4 gives 00, and the exact half 0.5 goes up to 01.
TEST(InfoOverlays, TheRateIsWrittenWithAtLeastTwoDigits) {
    struct Case {
        float deltaSample;
        const char* rate;
    } const cases[] = {{1.0f / 30, "30"}, {1.0f / 7, "07"}, {1.0f / 144, "144"}, {1.0f / 59.6f, "60"}, {2.5f, "00"}, {2.0f, "01"}};
    for (const Case& c : cases)
        EXPECT_EQ(StatsInfoViewController::StatsText("1.2.3", c.deltaSample), std::string("Version:1.2.3  ") + c.rate + "fps")
            << c.deltaSample;
}

// While the average is zero there is no rate to divide out, so the line stays empty until a frame
// with real time arrives.
TEST(InfoOverlays, AZeroFrameTimeNeverShowsAnInfiniteRate) {
    OverlaysScene scene;
    auto& view = scene.Show<StatsInfoView>(ViewConfigID::StatsInfo);
    scene.engine.Step(3, 0.25f);  // the delay
    scene.engine.Step(1, 0.0f);   // the average is still zero
    EXPECT_EQ(view.InfoText().find("inf"), std::string::npos) << view.InfoText();
    EXPECT_EQ(view.InfoText(), "");
    // The zero frame left no trace: the average again starts from 0 and reaches 0.0125 s.
    scene.engine.Step(1, 0.25f);
    EXPECT_EQ(view.InfoText(), Stats("80"));
    // Zero, a value too small to give a sensible rate and a negative one, passed straight to the
    // formatter.
    for (float tiny : {0.0f, 1e-30f, -1.0f})
        EXPECT_EQ(StatsInfoViewController::StatsText("1", tiny).find("inf"), std::string::npos) << tiny;
}

// Activation alone opens nothing; Startup opens the view, and Deactivation has to close it again.
TEST(InfoOverlays, TheStatsControllerOpensItsViewOnStartAndClosesItWhenSwitchedOff) {
    OverlaysScene scene;
    auto& controllers = Model<ControllersSystem>();
    controllers.Activation(ControllerID::ActivateStatsInfoController);
    auto* controller = dynamic_cast<ActivateStatsInfoController*>(controllers.ActiveController(ControllerID::ActivateStatsInfoController));
    // Stops here if the active controller is missing or of another type, since it is dereferenced
    // next.
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->View(), nullptr);  // Enable does nothing
    controllers.Startup(ControllerID::ActivateStatsInfoController);
    scene.engine.Step(1);
    ASSERT_NE(controller->View(), nullptr);
    EXPECT_TRUE(Model<ViewsSystem>().IsShow(ViewConfigID::StatsInfo));
    controllers.Deactivation(ControllerID::ActivateStatsInfoController);
    scene.engine.Step(1);
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::StatsInfo));
}

// Unlike the stats controller, this one needs only Activation to show its view; no Startup call is
// made.
TEST(InfoOverlays, TheInfoControllerShowsItsLineWhileSwitchedOn) {
    OverlaysScene scene;
    auto& controllers = Model<ControllersSystem>();
    controllers.Activation(ControllerID::ActivateDebugInfoViewController);
    scene.engine.Step(1);
    EXPECT_TRUE(Model<ViewsSystem>().IsShow(ViewConfigID::DebugInfoConfig));
    controllers.Deactivation(ControllerID::ActivateDebugInfoViewController);
    scene.engine.Step(1);
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::DebugInfoConfig));
}

TEST(InfoOverlays, ShownAgainTheStatsLineWritesAtOnceAndGoesOnWithItsAverage) {
    OverlaysScene scene;
    auto* view = &scene.Show<StatsInfoView>(ViewConfigID::StatsInfo);
    // Three frames use up the delay and the fourth writes the first rate.
    scene.engine.Step(4, 0.25f);  // the delay, then 0.0125 s
    ASSERT_EQ(view->InfoText(), Stats("80"));
    Model<ViewsSystem>().Hide(view);
    // A frame spent hidden must not feed the average, or the 41 below would come out differently.
    scene.engine.Step(1);
    view = &scene.Show<StatsInfoView>(ViewConfigID::StatsInfo);
    // Clears the text so that a leftover "80" cannot pass for a new line. If the delay ran again,
    // the text would still be empty after the next frame.
    view->SetInfoText("");
    scene.engine.Step(1, 0.25f);  // 0.0125 + (0.25 - 0.0125) × 0.05 = 0.024375 s
    EXPECT_EQ(view->InfoText(), Stats("41"));
}
