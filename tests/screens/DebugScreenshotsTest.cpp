// The developer's switch, mini buttons, cheat panel (with its selector) and options window in a
// development build, drawn offscreen at the three landscape sizes and kept for a person to look
// at (output/screens/).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/options/DebugOptionsView.h"
#include "debug/panel/DebugMiniButtonView.h"
#include "debug/panel/DebugSwitchButtonView.h"
#include "debug/panel/DebugView.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/screens/OffscreenShots.h"

using namespace game;
using namespace offscreen_shots;

namespace {

// Walks the developer tools in one fixed sequence at each size: every tap acts on a view the
// earlier taps left shown, and the shots between them are compared to prove that something new was
// drawn. The order of taps therefore matters, and a tap inserted midway changes all later
// pictures.
class DebugScreenshots : public OffscreenShots {
protected:
    void SetUp() override {
        std::string error;
        // The true asks for a development build. A skip returns from here before the scene loads,
        // and the test body does not run.
        if (!OpenWindow(error, true)) GTEST_SKIP() << "no offscreen window: " << error;
        playertest::LoadGameScene(*engine);
    }
    template <class V>
    void TapOn(const char* path) {
        V* view = playertest::Shown<V>();
        // A failed assert leaves only this helper, so the test body still goes on to its next tap.
        ASSERT_NE(view, nullptr) << path;
        playertest::TapChild(*view, path);
        engine->Step(1);
    }
};

}  // namespace

TEST_P(DebugScreenshots, TheSwitchThePanelAndTheOptions) {
    const auto hud = Take("debug-switch", 20);
    TapOn<DebugSwitchButtonView>("SwitchButton");
    const auto mini = Take("debug-mini-buttons", 10);
    // Whole pixel buffers are compared, so a single differing byte is enough to pass.
    EXPECT_NE(mini, hud) << "the mini buttons are drawn";
    TapOn<DebugMiniButtonView>("MainButton");
    const auto panel = Take("debug-panel", 10);
    EXPECT_NE(panel, mini) << "the panel is drawn";
    TapOn<DebugView>("Panel/AddBait");
    Take("debug-panel-selector", 10);
    TapOn<DebugView>("Panel/Selector/CloseSelector");
    TapOn<DebugMiniButtonView>("MainButton");
    TapOn<DebugMiniButtonView>("RightButton");
    const auto options = Take("debug-options", 10);
    // Compared with the picture taken before the panel was opened, not with the panel's own.
    EXPECT_NE(options, mini) << "the options window is drawn";
    TapOn<DebugOptionsView>("Window/MinigameDropdown");
    Take("debug-options-dropdown", 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DebugScreenshots, ::testing::ValuesIn(Sizes), SizeName);
