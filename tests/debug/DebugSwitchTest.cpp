// The developer's switch and mini buttons: the switch shows only in a development build, it
// brings the mini buttons out and in without touching the windows it opened, and each mini
// button does its one thing.
#include <gtest/gtest.h>

#include "core/settings/EditorGameSettings.h"
#include "debug/panel/ActivateDebugSwitchButtonView.h"
#include "debug/options/DebugOptionsViewModel.h"
#include "debug/panel/DebugMiniViewModel.h"
#include "debug/panel/DebugSwitchButtonViewModel.h"
#include "debug/panel/DebugViewModel.h"
#include "tests/debug/DebugPanelScene.h"

using namespace game;
using debugtest::DebugPanelScene;
using playertest::Find;

TEST(DebugSwitch, ShowsOnlyInADevelopmentBuild) {
    struct Case {
        const char* name;
        bool development;
        bool shown;
    };
    const Case cases[] = {{"development build", true, true}, {"release build", false, false}};
    for (const Case& c : cases) {
        DebugPanelScene scene(c.development);
        EXPECT_EQ(scene.Switch() != nullptr, c.shown) << c.name;
        // Nothing else of the panel is out at start.
        EXPECT_EQ(scene.MiniButtons(), nullptr) << c.name;
        EXPECT_EQ(scene.Panel(), nullptr) << c.name;
        EXPECT_EQ(scene.Options(), nullptr) << c.name;
    }
}

// The switch's own guard, whatever the controller lists say: its controller, switched on in a
// release build, shows nothing; in a development build it shows the switch.
TEST(DebugSwitch, ItsControllerChecksTheBuildItself) {
    for (const bool development : {false, true}) {
        DebugPanelScene scene(development);
        auto& views = Find<ViewsSystem>();
        views.HideAll();
        scene.engine.Step(1);
        ActivateDebugSwitchButtonView controller;
        controller.viewsSystem.Assign(&views);
        controller.Enable();
        scene.engine.Step(1);
        EXPECT_EQ(views.IsShow(ViewConfigID::DebugSwitchConfig), development) << (development ? "development" : "release");
        controller.Disable();
        scene.engine.Step(1);
        EXPECT_FALSE(views.IsShow(ViewConfigID::DebugSwitchConfig));
    }
}

// A development build whose settings asset switches the debug lists off runs the regular
// lists: no debug controller shows the switch.
TEST(DebugSwitch, StaysAwayWhenTheSettingsAssetTurnsTheDebugListsOff) {
    TestEngine engine(debugtest::Development());
    EditorGameSettings::Instance()._debugControllersSettings = false;
    playertest::LoadGameScene(engine);
    EXPECT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::DebugSwitchConfig));
    EditorGameSettings::Reset();
}

TEST(DebugSwitch, TwoTapsHideTheMiniButtonsAndLeaveTheWindowsOpen) {
    DebugPanelScene scene;
    scene.TapSwitch();
    ASSERT_NE(scene.MiniButtons(), nullptr);
    EXPECT_TRUE(Find<DebugSwitchButtonViewModel>().SwitchOn());
    scene.TapMini("MainButton");
    scene.TapMini("RightButton");
    ASSERT_NE(scene.Panel(), nullptr);
    ASSERT_NE(scene.Options(), nullptr);

    scene.TapSwitch();
    EXPECT_EQ(scene.MiniButtons(), nullptr);
    EXPECT_FALSE(Find<DebugSwitchButtonViewModel>().SwitchOn());
    EXPECT_TRUE(Find<DebugViewModel>().Show());
    EXPECT_TRUE(Find<DebugOptionsViewModel>().Show());
    EXPECT_NE(scene.Panel(), nullptr);
    EXPECT_NE(scene.Options(), nullptr);
}

TEST(DebugSwitch, TheMiddleAndRightMiniButtonsOpenAndCloseTheirWindows) {
    DebugPanelScene scene;
    scene.TapSwitch();
    scene.TapMini("MainButton");
    EXPECT_NE(scene.Panel(), nullptr);
    EXPECT_EQ(scene.Options(), nullptr);
    scene.TapMini("MainButton");
    EXPECT_EQ(scene.Panel(), nullptr);
    EXPECT_FALSE(Find<DebugViewModel>().Show());

    scene.TapMini("RightButton");
    EXPECT_NE(scene.Options(), nullptr);
    EXPECT_EQ(scene.Panel(), nullptr);
    scene.TapMini("RightButton");
    EXPECT_EQ(scene.Options(), nullptr);
    EXPECT_FALSE(Find<DebugOptionsViewModel>().Show());
}

TEST(DebugSwitch, TheLeftMiniButtonFlipsThePerformanceFlag) {
    DebugPanelScene scene;
    auto& mini = Find<DebugMiniViewModel>();
    EXPECT_TRUE(mini.ShowPerfomance());
    scene.TapSwitch();
    scene.TapMini("LeftButton");
    EXPECT_FALSE(mini.ShowPerfomance());
    scene.TapMini("LeftButton");
    EXPECT_TRUE(mini.ShowPerfomance());
    // The game draws no performance graph: the search finds none, and finds none again.
    EXPECT_EQ(mini.GetPerfomanceView(), nullptr);
    EXPECT_EQ(mini.GetPerfomanceView(), nullptr);
}

TEST(DebugSwitch, TheOptionsWindowOpensTheCheatPanelWhileTheMiniButtonsAreHidden) {
    DebugPanelScene scene;
    scene.OpenOptions();
    scene.TapSwitch();
    ASSERT_EQ(scene.MiniButtons(), nullptr);
    scene.Tap(scene.Options(), "Window/CheatsButton");
    EXPECT_TRUE(Find<DebugViewModel>().Show());
    EXPECT_NE(scene.Panel(), nullptr);
    // The same button closes it again (called directly: the open panel lies over the window).
    scene.Options()->SwitchDebugButtons();
    scene.engine.Step(1);
    EXPECT_EQ(scene.Panel(), nullptr);
}
