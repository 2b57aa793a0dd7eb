// The coin and pearl counters as the game's window draws them, offscreen: the coin and the
// pearl, their amounts and the pearl add button show where the HUD's layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/counters/PearlsView.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/world/PlayerTestScene.h"

using namespace app_test;
using namespace game;

namespace {

struct Placed {
    const char* name;
    Rect rect;
};

// Where the HUD's layout puts the counters' parts on a screen, worked out headless.
std::vector<Placed> CounterParts(int width, int height) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    Screen::SetResolution(width, height);
    engine.Step(2);
    auto& coins = playertest::Find<CoinsInfoView>();
    auto& pearls = playertest::Find<PearlsView>();
    auto rectOf = [](Transform& transform) { return dynamic_cast<RectTransform&>(transform).WorldRect(); };
    return {
        {"coin", rectOf(*coins.CoinTransform())},
        {"coins amount", rectOf(coins.CoinsValue()->GetTransform())},
        {"pearls amount", rectOf(pearls.PearlsValue()->GetTransform())},
        {"add button", rectOf(pearls.AddButton()->GetTransform())},
        {"pearl", rectOf(*pearls.PearlsHolder()->Find("Pearl"))},
    };
}

int Brightness(const std::array<int, 3>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

}  // namespace

TEST(CountersSmoke, TheWindowDrawsTheCountersWhereTheLayoutPutsThem) {
    const std::vector<Placed> parts = CounterParts(1280, 720);
    TemporaryFolder saves("counters-smoke");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path shot = saves / "counters.png";
    const GameRun run = RunGame({"--screenshot", shot.string(), "--frames", "60", "--width", "1280", "--height", "720",
                                 "--data-dir", (saves / "data").string()},
                                120);
    ASSERT_TRUE(run.exited && run.status == 0) << run.Describe();
    const TestImage image = LoadTestPng(shot);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    for (const Placed& part : parts) {
        // Every part lies in the top left corner of the screen.
        EXPECT_GT(part.rect.x, 0) << part.name;
        EXPECT_LT(part.rect.XMax(), 400) << part.name;
        EXPECT_GT(part.rect.y, 500) << part.name;
        EXPECT_LE(part.rect.YMax(), 720) << part.name;
    }
    const auto centre = [&](const Placed& part) {
        return image.At(part.rect.x + part.rect.width / 2, part.rect.y + part.rect.height / 2);
    };
    // The coin is gold: strong red and green, little blue.
    const auto coin = centre(parts[0]);
    EXPECT_GT(coin[0], 180);
    EXPECT_GT(coin[1], 120);
    EXPECT_LT(coin[2], coin[0] - 60);
    // The pearl is pale and bright, unlike the dark counter around it.
    EXPECT_GT(Brightness(centre(parts[4])), 500);
    // The add button is green around its white cross.
    const auto add = image.At(parts[3].rect.x + parts[3].rect.width * 0.15f, parts[3].rect.y + parts[3].rect.height * 0.15f);
    EXPECT_GT(add[1], add[0] + 40);
    EXPECT_GT(add[1], add[2] + 40);
    // The amounts are light digits on the dark counter: bright pixels in the left quarter of
    // each amount's place, where its digits start, and the dark counter at its far end.
    for (const Placed* amount : {&parts[1], &parts[2]}) {
        int bright = 0;
        for (float x = amount->rect.x; x < amount->rect.x + amount->rect.width * 0.25f; x += 1)
            for (float y = amount->rect.y; y < amount->rect.YMax(); y += 1) bright += Brightness(image.At(x, y)) > 600;
        EXPECT_GT(bright, 30) << amount->name;
        EXPECT_LT(Brightness(image.At(amount->rect.XMax() - 4, amount->rect.y + amount->rect.height / 2)), 250)
            << amount->name;
    }
}
