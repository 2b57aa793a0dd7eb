// The islands at four hours of game time, drawn offscreen at 1280x720 and kept in the tests'
// output folder (output/screens/daynight-HHMM.png): the spawn's view in the warm morning, at
// bright noon, at an orange dusk and at night under the moon and the stars.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "tests/world/PlayerTestScene.h"
#include "world/time/GameTimeModel.h"
#include "world/time/StartTimeOfDay.h"

using namespace game;

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    std::array<int, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The mean colour of a rectangle, top-left first.
    std::array<double, 3> Mean(int x0, int y0, int x1, int y1) const {
        std::array<double, 3> sum{};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto pixel = At(x, y);
                for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += pixel[static_cast<std::size_t>(c)];
            }
        const double count = static_cast<double>((x1 - x0) * (y1 - y0));
        return {sum[0] / count, sum[1] / count, sum[2] / count};
    }
    int CountWhite(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto pixel = At(x, y);
                if (pixel[0] > 225 && pixel[1] > 225 && pixel[2] > 215) ++count;
            }
        return count;
    }
};

double Brightness(const std::array<double, 3>& rgb) { return rgb[0] + rgb[1] + rgb[2]; }

}  // namespace

TEST(DayNightScreenshots, TheSpawnAtEightThirteenTwentyAndOneOClockShowsTheLightOfTheDay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestEngine::Options options;
    options.headless = false;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    TestEngine engine(options);
    GameWindow window;
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    if (!window.Open(settings, error)) GTEST_SKIP() << "no offscreen window: " << error;
    playertest::LoadGameScene(engine);
    const std::filesystem::path folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);

    auto take = [&](int hours) {
        engine.Get().GetSystem<StartTimeOfDay>().Request(hours * 60);
        Shot shot;
        for (int i = 0; i < 10; ++i) {
            window.PumpEvents();
            engine.Step(1);
            window.Render();
            if (i + 1 < 10) window.Present();
        }
        EXPECT_EQ(playertest::Find<GameTimeModel>().Hours(), static_cast<std::uint64_t>(hours));
        shot.width = window.DrawableWidth();
        shot.height = window.DrawableHeight();
        shot.rgba = Screenshot::ReadPixels(shot.width, shot.height);
        const std::string name = std::string("daynight-") + (hours < 10 ? "0" : "") + std::to_string(hours) + "00.png";
        EXPECT_TRUE(Screenshot::WritePng(folder / name, shot.width, shot.height, shot.rgba)) << name;
        window.Present();
        return shot;
    };
    const Shot morning = take(8), noon = take(13), dusk = take(20), night = take(1);
    ASSERT_EQ(noon.width, 1280);

    // The sky between the HUD's corners, above the horizon, and the ground before the player.
    auto sky = [](const Shot& s) { return s.Mean(480, 10, 880, 120); };
    auto ground = [](const Shot& s) { return s.Mean(400, 620, 880, 700); };
    EXPECT_GT(Brightness(sky(noon)), Brightness(sky(morning)));
    EXPECT_GT(Brightness(sky(morning)), Brightness(sky(dusk)));
    EXPECT_GT(Brightness(sky(dusk)), Brightness(sky(night)));
    EXPECT_GT(Brightness(ground(noon)), Brightness(ground(dusk)));
    EXPECT_GT(Brightness(ground(dusk)), Brightness(ground(night)));
    // Noon's sky is blue, dusk's orange, the night's a dark blue.
    EXPECT_GT(sky(noon)[2], sky(noon)[0]);
    EXPECT_GT(sky(dusk)[0], 1.3 * sky(dusk)[2]);
    EXPECT_GT(sky(night)[2], sky(night)[0]);
    EXPECT_LT(Brightness(sky(night)), 0.25 * Brightness(sky(noon)));
    // The moon is up at night only: a white disk in the upper sky, beside the HUD's white
    // that every picture shares.
    EXPECT_GT(night.CountWhite(300, 0, 980, 250), dusk.CountWhite(300, 0, 980, 250) + 400);
}
