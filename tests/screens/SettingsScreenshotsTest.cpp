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
#include "quests/settings/SettingsView.h"
#include "services/settings/SettingsButtonView.h"
#include "services/settings/SettingsViewModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/screens/OffscreenShots.h"

using namespace game;
using playertest::Find;

using namespace offscreen_shots;

namespace {

class SettingsScreenshots : public OffscreenShots {
protected:
    void SetUp() override {
        std::string error;
        if (!OpenWindow(error)) GTEST_SKIP() << "no offscreen window: " << error;
        playertest::LoadGameScene(*engine);
    }

    std::vector<std::uint8_t> Take(const std::string& name, int frames = 30) {
        return OffscreenShots::Take(name, frames);
    }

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

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsScreenshots, ::testing::ValuesIn(Sizes), SizeName);
