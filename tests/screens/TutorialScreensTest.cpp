// The tutorial's dark overlay with the booster button lifted above it, and the task panel over
// the walking HUD, drawn offscreen at the three landscape sizes and kept in the tests' output
// folder (output/screens/). The overlay darkens the game around the lifted button only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/views/ViewsSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "fishing/journal/FishJournalButtonView.h"
#include "inventory/boosters/BoostersView.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "quests/tutorial/TaskMessageView.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "services/tutorial/TutorialDarkViewModel.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

struct Size {
    int width, height;
};
const Size Sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};
// GoogleTest finds this overload by its argument type and prints the parameter with it, so a
// failed run names its size as 1280x720 instead of dumping the struct's bytes.
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    // The mean brightness (0..255) of a square around a point given from the bottom left.
    float Brightness(const Vector2& centre, int half = 12) const {
        double sum = 0;
        int count = 0;
        // Both ends are included, so half = 12 covers 25 by 25, or 625, pixels.
        for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
            for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
                // Pixels beyond the picture enter neither the sum nor the count, so a square over
                // an edge averages its visible part only.
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                // The point's y runs up from the bottom while the rows run down from the top: in a
                // picture 720 high, y = 0 reads row 719. Each pixel takes four bytes, and the
                // alpha is left out of the mean.
                const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
                ++count;
            }
        return count ? static_cast<float>(sum / count) : 0.0f;
    }
};

class TutorialScreens : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. SDL reads both
        // names when it starts its video and audio, so they are set before the engine and the
        // window are made.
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
        // The skip returns from SetUp at once and GoogleTest then leaves out the test body, so no
        // picture is taken without a window.
        if (!window.Open(settings, error)) GTEST_SKIP() << "no offscreen window: " << error;
        playertest::LoadGameScene(*engine);
    }

    Picture Take(const std::string& name, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine->Step(1);
            window.Render();
            // The last frame is drawn but not yet presented, because the back buffer's content is
            // no longer certain after a swap. The pixels are read first, and the Present further
            // down completes the frame.
            if (i + 1 < frames) window.Present();
        }
        Picture picture{window.DrawableWidth(), window.DrawableHeight(), {}};
        picture.rgba = Screenshot::ReadPixels(picture.width, picture.height);
        const Size size = GetParam();
        const auto folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        EXPECT_TRUE(Screenshot::WritePng(file, picture.width, picture.height, picture.rgba)) << file;
        window.Present();
        return picture;
    }

    std::unique_ptr<TestEngine> engine;
    GameWindow window;
};

}  // namespace

TEST_P(TutorialScreens, TheOverlayDarkensAllButTheLiftedBoosterButton) {
    const Picture plain = Take("tutorial-plain");
    Find<TutorialDarkViewModel>().SetStep(8);
    Find<TutorialDarkViewModel>().SetShow(true);
    Find<BoostersViewModel>().SetTutorialHilight(true);
    const Picture dark = Take("tutorial-overlay");
    const Vector2 booster = EventSystem::ScreenCenterOf(Find<BoostersView>().GetGameObject());
    // At 1280x720 this is the point (768, 144) from the bottom left; fractions keep it in the same
    // part of the picture at the other sizes.
    const Vector2 grass{dark.width * 0.6f, dark.height * 0.2f};
    EXPECT_LT(dark.Brightness(grass), plain.Brightness(grass) * 0.5f) << "the game behind is darkened";
    const Vector2 journal = EventSystem::ScreenCenterOf(Find<FishJournalButtonView>().GetGameObject());
    EXPECT_LT(dark.Brightness(journal), plain.Brightness(journal) * 0.6f) << "and so are the controls not lifted";
    EXPECT_NEAR(dark.Brightness(booster), plain.Brightness(booster), 6) << "the lifted button is drawn as bright as ever";
}

TEST_P(TutorialScreens, TheTaskPanelOverTheWalkingHud) {
    Find<TaskMessageViewModel>().SetMessage("Catch your first fish");
    Find<TaskMessageViewModel>().SetShowFill(true);
    Find<TaskMessageViewModel>().SetShow(true);
    engine->Step(30);
    Find<TaskMessageViewModel>().SetFillAmount(0.4f);
    const Picture picture = Take("tutorial-task-panel");
    auto* panel = SceneManager::FindObjectOfType<TaskMessageView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());
    const Vector2 centre = EventSystem::ScreenCenterOf(panel->GetGameObject());
    // With half = 40 the square is 81 by 81 pixels, wide enough to take in text as well as the
    // ground behind it.
    EXPECT_GT(picture.Brightness(centre, 40), 20) << "the panel's text is drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialScreens, ::testing::ValuesIn(Sizes));
