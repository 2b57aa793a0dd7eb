/*
 * Drives the views system with a state controller attached and checks the counts of open windows
 * and popups and the blocked flag derived from them; the last two tests cover the input-blocking
 * and camera-fade models on their own. StateScene joins one state model to one controller but
 * leaves it switched off, so each test decides what happens before Enable. Each change of the
 * blocked flag is copied into announced, which lets a test check how often the flag was announced
 * as well as its value.
 */
#include <gtest/gtest.h>

#include "core/views/ViewsInputModel.h"
#include "core/views/ViewsStateController.h"
#include "core/views/ViewsSystemCameraModel.h"
#include "tests/core/ViewsTestScene.h"

using namespace views_test;

namespace {

// The base scene is built first, so views and its mapper already exist when this constructor wires
// them in. The mapper is the scene's own, so the test rows decide which layer a configuration
// counts for. The callback captures this, so a StateScene has to stay at one address.
struct StateScene : ViewsScene {
    StateScene() {
        state = views->GetGameObject().AddComponent<ViewsStateModel>();
        state->OnScreenIsBlockedChanged.Subscribe([this] { announced.push_back(state->ScreenIsBlocked()); });
        controller.viewsStateModel.Assign(state);
        controller.viewsSystem.Assign(views);
        controller.viewsMapper.Assign(views->GetViewsMapper());
    }
    ViewsStateModel* state = nullptr;
    ViewsStateController controller;
    std::vector<bool> announced;
};

}  // namespace

TEST(ViewsState, CountedConfigurationsComeFromTheTableLayers) {
    ViewsStateController controller;  // no mapper in the scene: the fixed table
    const std::vector<ViewConfigID> windows{ViewConfigID::DebugOptionsConfig, ViewConfigID::FishInfoConfig,
                                            ViewConfigID::QuestsConfig,       ViewConfigID::FishJournalConfig,
                                            ViewConfigID::ZoneUnlockConfig,   ViewConfigID::SettingsConfig};
    // Vector equality compares order too, so moving a row within its layer fails here just as
    // adding or dropping one would.
    EXPECT_EQ(controller.GetWindowsConfigs(), windows);
    const std::vector<ViewConfigID> popups{ViewConfigID::LootBoxConfig,       ViewConfigID::TutorialDarkConfig,
                                           ViewConfigID::TaskMessageConfig,   ViewConfigID::AnimatedCoinsConfig,
                                           ViewConfigID::TestSwipeConfig,     ViewConfigID::StoreConfig};
    EXPECT_EQ(controller.GetPopupsConfigs(), popups);
}

TEST(ViewsState, TwoWindowsCountTwoAndAnnounceBlockedOnceAndFreeOnce) {
    StateScene scene;
    scene.controller.Enable();
    IView* a = scene.views->Show(ViewConfigID::FishInfoConfig);
    // The same configuration shown twice gives two views, and each counts. The flag turns true on
    // the step from 0 to 1 and is not announced again on the step from 1 to 2.
    IView* b = scene.views->Show(ViewConfigID::FishInfoConfig);
    EXPECT_EQ(scene.state->OpenWindowsCount(), 2);
    EXPECT_TRUE(scene.state->ScreenIsBlocked());
    EXPECT_EQ(scene.announced, (std::vector<bool>{true}));
    scene.views->Hide(a);
    scene.views->Hide(b);
    EXPECT_EQ(scene.state->OpenWindowsCount(), 0);
    EXPECT_FALSE(scene.state->ScreenIsBlocked());
    EXPECT_EQ(scene.announced, (std::vector<bool>{true, false}));
}

TEST(ViewsState, WindowAndPopupBlockTheScreenUntilBothAreClosed) {
    StateScene scene;
    scene.controller.Enable();
    IView* window = scene.views->Show(ViewConfigID::FishInfoConfig);
    auto* popup = scene.views->Show<ViewsTAnimatedView>(ViewConfigID::LootBoxConfig);
    EXPECT_TRUE(scene.state->WindowOpened());
    EXPECT_TRUE(scene.state->PopupOpened());
    EXPECT_TRUE(scene.state->ScreenIsBlocked());
    scene.views->Hide(window);
    EXPECT_TRUE(scene.state->ScreenIsBlocked());  // the popup still counts
    scene.views->Hide(popup);                     // counts from begin-hide, before its animation ends
    EXPECT_EQ(scene.state->OpenPopupsCount(), 0);
    EXPECT_FALSE(scene.state->ScreenIsBlocked());
}

TEST(ViewsState, IgnoredViewsNeverCount) {
    StateScene scene;
    // The ignore list takes view IDs, not configuration IDs; the row of FishInfoConfig carries
    // ViewID::FishInfo, which is why it matches.
    scene.state->SetCanShowOverViews({ViewID::FishInfo});
    scene.controller.Enable();
    scene.views->Show(ViewConfigID::FishInfoConfig);
    EXPECT_EQ(scene.state->OpenWindowsCount(), 0);
    EXPECT_TRUE(scene.announced.empty());
}

TEST(ViewsState, WindowShownWhileSwitchedOffNeverDrivesTheCountNegative) {
    StateScene scene;
    IView* early = scene.views->Show(ViewConfigID::FishInfoConfig);
    scene.controller.Enable();
    // This view was shown before Enable and never counted, so its hide arrives with the count at 0
    // and must leave it there instead of at -1.
    scene.views->Hide(early);
    EXPECT_EQ(scene.state->OpenWindowsCount(), 0);
    scene.controller.Disable();
    scene.views->Show(ViewConfigID::FishInfoConfig);
    EXPECT_EQ(scene.state->OpenWindowsCount(), 0);  // switched off: nothing counts
}

TEST(ViewsInputModel, BlockAndUnblockLeaveBothCanvasesTakingTouches) {
    ViewsScene scene;
    auto* defaultCanvas = GameObject::Create("Default")->AddComponent<CanvasGroup>();
    auto* popupCanvas = GameObject::Create("Popup")->AddComponent<CanvasGroup>();
    auto* input = GameObject::Create("Input")->AddComponent<ViewsInputModel>();
    input->SetCanvases(defaultCanvas, popupCanvas);
    input->BlockInput(true);
    EXPECT_TRUE(input->InputBlocked());
    EXPECT_FALSE(defaultCanvas->BlocksRaycasts());
    EXPECT_FALSE(popupCanvas->Interactable());
    input->BlockInput(false);
    EXPECT_FALSE(input->InputBlocked());
    for (CanvasGroup* group : {defaultCanvas, popupCanvas}) {
        EXPECT_TRUE(group->BlocksRaycasts());
        EXPECT_TRUE(group->Interactable());
    }
}

TEST(ViewsSystemCameraModel, HideAtOnceThenFadeBackInOverTwoSeconds) {
    ViewsScene scene;
    auto* canvas = GameObject::Create("Default")->AddComponent<CanvasGroup>();
    auto* camera = GameObject::Create("UiCamera")->AddComponent<ViewsSystemCameraModel>();
    // The second canvas may be null: hiding and fading then work on the first one alone.
    camera->SetCanvases(canvas, nullptr);
    camera->Hide();
    EXPECT_EQ(canvas->Alpha(), 0.0f);
    camera->FadeInShow();
    EXPECT_EQ(canvas->Alpha(), 0.0f);
    // Sixty steps of 1/60 s make one second, half of the fade, so the alpha must lie strictly
    // between its ends.
    scene.engine.Step(60, 1.0f / 60.0f);
    EXPECT_GT(canvas->Alpha(), 0.0f);
    EXPECT_LT(canvas->Alpha(), 1.0f);
    // The total is now 121 steps, one more than two seconds need. The spare frame absorbs rounding
    // in the summed frame times before the exact comparison with 1.
    scene.engine.Step(61, 1.0f / 60.0f);
    EXPECT_EQ(canvas->Alpha(), 1.0f);
}
