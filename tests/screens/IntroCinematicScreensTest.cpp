// The intro's fly-in drawn offscreen mid-flight and after it lands, kept in the tests' output
// folder (output/screens/intro-*.png): out over the islands the HUD is gone and the view is
// unlike the player's own; landed, the picture is the player's view with the HUD again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "inventory/cinematics/IntroCinematic.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

// Drives the intro in a real offscreen window and judges it by how far whole pictures differ on
// average, not by exact equality. The fixture loads the scene, each shot advances the game as well
// as drawing it, and the test measures the flight's pictures against one taken before it started.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The mean difference per channel (0..255) from another picture of the same size.
    float DifferenceFrom(const Picture& other) const {
        double sum = 0;
        // Alpha bytes count too: if red, green and blue each differ by 40 and alpha is equal, the
        // mean is 120 / 4 = 30. Bytes past the end of a shorter other picture add nothing to the
        // sum.
        for (std::size_t i = 0; i < rgba.size() && i < other.rgba.size(); ++i)
            sum += std::abs(static_cast<int>(rgba[i]) - static_cast<int>(other.rgba[i]));
        // An empty picture answers 0, which avoids dividing by zero but also reads as "no
        // difference".
        return rgba.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(rgba.size()));
    }
};

class IntroScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. Both must be set
        // before SDL starts up.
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

    Picture Take(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine->Step(1);
            window.Render();
            // The last frame is presented only after its pixels are read, since a swap may leave
            // the back buffer's contents undefined.
            if (i + 1 < frames) window.Present();
        }
        Picture picture{window.DrawableWidth(), window.DrawableHeight(), {}};
        picture.rgba = Screenshot::ReadPixels(picture.width, picture.height);
        const auto folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Screenshot::WritePng(folder / (name + ".png"), picture.width, picture.height, picture.rgba));
        window.Present();
        return picture;
    }

    std::unique_ptr<TestEngine> engine;
    // Declared after the engine, so it is destroyed first.
    GameWindow window;
};

}  // namespace

TEST_F(IntroScreens, MidFlightTheIslandsFromAboveWithoutTheHudThenThePlayersViewAgain) {
    const Picture before = Take("intro-before", 30);
    auto& intro = Find<IntroCinematic>();
    intro.StartCinematic();
    // The shots fall 120 and 300 steps after the start, because the second continues from the
    // first.
    const Picture early = Take("intro-flight-1", 60 * 2);
    const Picture middle = Take("intro-flight-2", 60 * 3);
    EXPECT_GT(early.DifferenceFrom(before), 20) << "out over the islands, not the player's view";
    EXPECT_GT(middle.DifferenceFrom(early), 10) << "the camera moves on";
    ASSERT_TRUE(engine->StepUntil([&] { return !intro.IsActive(); }, 60 * 10));
    const Picture after = Take("intro-landed", 150);
    EXPECT_LT(after.DifferenceFrom(before), 6) << "landed in the player's view, the HUD back";
}
