// The sea at its plain level and at the level with its reflection, drawn offscreen from the
// shore over the water toward the island across it, kept as pictures in output/screens/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/graphics/GraphicsQualityModel.h"
#include "engine/render/Camera.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "tests/world/PlayerTestScene.h"
#include "world/water/WaterReflectionController.h"

using namespace game;
using playertest::Find;

namespace {

std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

struct SeaShots : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        TestEngine::Options options;
        options.headless = false;
        options.screenWidth = 1280;
        options.screenHeight = 720;
        engine = std::make_unique<TestEngine>(options);
        WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        std::string error;
        if (!window.Open(settings, error)) GTEST_SKIP() << "no offscreen window: " << error;
        playertest::LoadGameScene(*engine);
    }

    // Draws a few frames from the spot and keeps the last as a picture (rows top first).
    std::vector<std::uint8_t> Take(const std::string& name) {
        for (int i = 0; i < 12; ++i) {
            window.PumpEvents();
            engine->Step(1);
            window.Render();
            if (i + 1 < 12) window.Present();
        }
        const int width = window.DrawableWidth(), height = window.DrawableHeight();
        std::vector<std::uint8_t> rgba = Screenshot::ReadPixels(width, height);
        EXPECT_TRUE(Screenshot::WritePng(OutputFolder() / (name + ".png"), width, height, rgba));
        window.Present();
        return rgba;
    }

    std::unique_ptr<TestEngine> engine;
    GameWindow window;
};

}  // namespace

TEST_F(SeaShots, TheHighLevelMirrorsTheIslandInTheSea) {
    // On the beach looking over the water at the boat.
    auto& hub = playertest::Hub();
    const float yaw = glm::radians(255.0f);
    hub.GetTransform().SetPosition({68.0f, 2.05f, 27.0f});
    hub.GetTransform().SetRotation(Math::LookRotation({std::sin(yaw), 0, std::cos(yaw)}));
    engine->Step(2);
    WaterQualityModel& quality = *Find<GraphicsQualityModel>().GetWaterQualityModel();
    quality.SetWaterQualitySettingsID(WaterQualitySettingsID::Low);
    const std::vector<std::uint8_t> plain = Take("sea-low");
    quality.SetWaterQualitySettingsID(WaterQualitySettingsID::High);
    const std::vector<std::uint8_t> mirrored = Take("sea-high");
    auto& reflection = Find<WaterReflectionController>();
    ASSERT_NE(reflection.ReflectionTexture(), nullptr);
    // Two renders a frame: the background, then the mirrored view.
    EXPECT_EQ(reflection.ReflectionTexture()->RenderCount() % 2, 0u);
    EXPECT_GE(reflection.ReflectionTexture()->RenderCount(), 20u);
    EXPECT_NE(plain, mirrored);
}
