// The HUD with its quests button and the quests window, drawn offscreen at the two landscape
// phone sizes and kept for a person to look at (output/screens/): the HUD as a new game starts
// it, the button lit once a reward waits, and the window with a quest ready to be taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "inventory/currency/PearlsModel.h"
#include "quests/window/QuestsButtonView.h"
#include "tests/quests/QuestsWindowScene.h"

using namespace queststest;

namespace {

struct Size {
    int width, height;
};
const Size Sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};

std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

class QuestsScreenshots : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const Size size = GetParam();
        TestEngine::Options options;
        options.headless = false;
        options.screenWidth = size.width;
        options.screenHeight = size.height;
        engine = std::make_unique<TestEngine>(options);
        WindowSettings settings;
        settings.width = size.width;
        settings.height = size.height;
        std::string error;
        if (!window.Open(settings, error)) GTEST_SKIP() << "no offscreen window: " << error;
        queststest::LoadGameScene(*engine);
    }

    // Steps and draws a few frames and keeps the last one; answers the colour at a screen
    // point (x from the left, y from the top) of it.
    std::vector<std::uint8_t> Take(const std::string& name, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine->Step(1);
            window.Render();
            if (i + 1 < frames) window.Present();
        }
        const int width = window.DrawableWidth(), height = window.DrawableHeight();
        std::vector<std::uint8_t> rgba = Screenshot::ReadPixels(width, height);
        const Size size = GetParam();
        const auto file = OutputFolder() / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        EXPECT_TRUE(Screenshot::WritePng(file, width, height, rgba)) << file;
        window.Present();
        return rgba;
    }

    std::unique_ptr<TestEngine> engine;
    GameWindow window;
};

}  // namespace

TEST_P(QuestsScreenshots, TheHudsQuestsButtonAndTheQuestsWindow) {
    Find<PearlsModel>().SetPearls(50);
    ASSERT_NE(playertest::Shown<QuestsButtonView>(), nullptr);
    const auto hud = Take("quests-hud");
    MakeTakeable(QuestType::ReceiveRodCards);
    const auto lit = Take("quests-hud-lit");
    EXPECT_NE(hud, lit) << "the button's highlight is drawn";
    Open(*engine);
    const auto open = Take("quests-window", 40);
    EXPECT_NE(open, lit) << "the window is drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuestsScreenshots, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
