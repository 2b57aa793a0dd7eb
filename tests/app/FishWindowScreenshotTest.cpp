// The fish window drawn offscreen by the game itself: a tap on the HUD fish button opens it,
// and the screenshot shows the window's panel, its cells and its add-cell button where the
// window's layout puts them at 1280x720 (the canvas is 1080 units high, the window 588 x 470
// at the bottom centre, 24 up; its cells 104 wide with 8 between, from 14 in; its buttons 80
// high, 16 up).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/app/GameProcess.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/ReturningPlayerSave.h"

using namespace app_test;

namespace {

constexpr float kScale = 720.0f / 1080.0f;  // canvas units to pixels at 1280 x 720

float Px(float units) { return units * kScale; }

int Brightness(const std::array<int, 3>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

}  // namespace

TEST(FishWindowScreenshot, ATapOnTheFishButtonShowsTheWindowWithItsCellsAndButtonWhereTheLayoutSays) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TemporaryFolder folder("fish-window-shot");
    // The fish button's centre: 460 in and 30 down from the top left, 210 x 100.
    const float buttonX = Px(460 + 105), buttonY = 720 - Px(30 + 50);
    WriteText(folder / "tap.json", "[{\"time\": 0.6, \"type\": \"down\", \"x\": " + std::to_string(buttonX) +
                                       ", \"y\": " + std::to_string(buttonY) + "}, {\"time\": 0.65, \"type\": \"up\", \"x\": " +
                                       std::to_string(buttonX) + ", \"y\": " + std::to_string(buttonY) + "}]");
    // No advert to give: the pearl cell button shows, not the video one.
    std::filesystem::create_directories(folder / "data");
    WriteText(folder / "data" / "ads-service.json", "{\"fill\": false}");
    testsupport::WriteReturningPlayerSave(folder / "data");  // not about the first session
    const GameRun run = RunGame({"--screenshot", (folder / "shot.png").string(), "--frames", "90", "--width", "1280",
                                 "--height", "720", "--input", (folder / "tap.json").string(), "--data-dir",
                                 (folder / "data").string()},
                                120);
    ASSERT_TRUE(run.exited && run.status == 0) << run.Describe();
    const TestImage shot = LoadTestPng(folder / "shot.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    const float left = 640 - Px(588 / 2.0f), bottom = Px(24), top = Px(24 + 470);
    // The panel, in the empty third row of the grid (six starting cells fill one row and one cell).
    const auto panel = shot.At(640 + Px(100), top - Px(14 + 2 * 112 + 52));
    // The first cell's background, at its top left corner, away from its icon.
    const auto cell = shot.At(left + Px(14 + 6), top - Px(14 + 6));
    // Past the window's right edge: the world.
    const auto outside = shot.At(640 + Px(588 / 2.0f + 30), top - Px(200));
    EXPECT_TRUE(Near(panel, Bytes(0.05f, 0.1f, 0.16f), 40)) << panel[0] << "," << panel[1] << "," << panel[2];
    EXPECT_TRUE(Near(cell, Bytes(0.16f, 0.24f, 0.33f), 30)) << cell[0] << "," << cell[1] << "," << cell[2];
    EXPECT_GT(Brightness(cell), Brightness(panel) + 30) << "the cells stand out of the panel";
    EXPECT_FALSE(Near(outside, panel, 40)) << "the window ends at its right edge";
    // The pearl add-cell button at the row's left, 272 x 80, blue; sampled at its left end, off its label.
    const auto addCell = shot.At(left + Px(14 + 6), bottom + Px(16 + 40));
    EXPECT_TRUE(Near(addCell, Bytes(0.2f, 0.45f, 0.7f), 20)) << addCell[0] << "," << addCell[1] << "," << addCell[2];
    // No sell button outside trading: the row's right end is the panel.
    const auto sellPlace = shot.At(left + Px(588 - 14 - 6), bottom + Px(16 + 40));
    EXPECT_TRUE(Near(sellPlace, panel, 20)) << sellPlace[0] << "," << sellPlace[1] << "," << sellPlace[2];
}
