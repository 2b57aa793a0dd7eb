// The settings button on the HUD and the settings window, drawn offscreen at the three
// landscape sizes and kept for a person to look at (output/screens/); the world drawn at the
// Low preset's share of the pixels is not the picture drawn at High.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/graphics/GraphicsQualityModel.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "quests/settings/SettingsView.h"
#include "services/settings/SettingsButtonView.h"
#include "services/settings/SettingsViewModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace game;
using playertest::Find;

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

class SettingsScreenshots : public ::testing::TestWithParam<Size> {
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
        playertest::LoadGameScene(*engine);
    }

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

TEST_P(SettingsScreenshots, TheButtonTheWindowAndThePresetsPicture) {
    ASSERT_NE(playertest::Shown<SettingsButtonView>(), nullptr);
    Find<GraphicsQualityModel>().SetQualityPreset(GraphicsQualityPreset::Hight);
    const auto high = Take("settings-hud-high");
    playertest::TapChild(*playertest::Shown<SettingsButtonView>(), "Button");
    const auto open = Take("settings-window", 20);
    EXPECT_NE(open, high) << "the window is drawn";
    auto* view = playertest::Shown<SettingsView>();
    ASSERT_NE(view, nullptr);
    playertest::TapChild(*view, "Window/GraphicsBack");
    playertest::TapChild(*view, "Window/GraphicsBack");
    EXPECT_EQ(Find<GraphicsQualityModel>().QualityPreset(), GraphicsQualityPreset::Low);
    Take("settings-window-low", 10);
    playertest::TapChild(*view, "Window/CloseButton");
    const auto low = Take("settings-hud-low");
    EXPECT_LT(engine::QualitySettings::RenderScale(), 1.0f);
    EXPECT_NE(low, high) << "the world drawn at fewer pixels looks different";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsScreenshots, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
