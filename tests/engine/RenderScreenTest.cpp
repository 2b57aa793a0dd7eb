/*
 * Checks the static Screen values inside an engine that each test builds for itself: the size
 * comes from the options or a headless default, and the safe area follows the size until one is
 * set.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(RenderScreen, HeadlessDefaultIsFullHdAndTheSafeAreaIsTheWholeScreen) {
    TestEngine engine;
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1920, 1080}));
}

TEST(RenderScreen, SizeComesFromTheEngineOptions) {
    EngineOptions options;
    options.screenWidth = 800;
    options.screenHeight = 600;
    Engine engine(options);
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
}

TEST(RenderScreen, SetResolutionMovesTheSizeAndAnUnsetSafeAreaFollows) {
    TestEngine engine;
    Screen::SetResolution(1280, 720);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1280, 720}));

    Screen::SetSafeArea({40, 0, 1200, 700});
    Screen::SetResolution(1000, 500);
    EXPECT_EQ(Screen::SafeArea(), (Rect{40, 0, 1200, 700}));
    // An empty rect unsets the safe area, so it spans the current 1000 by 500 again.
    Screen::SetSafeArea({});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1000, 500}));
}

TEST(RenderScreen, ANonPositiveResolutionIsIgnored) {
    TestEngine engine;
    // One bad side refuses the whole call: {0, 720} leaves the height at 1080 too.
    for (auto [w, h] : {std::pair{0, 720}, {1280, 0}, {-5, -5}}) {
        Screen::SetResolution(w, h);
        EXPECT_EQ(Screen::Width(), 1920);
        EXPECT_EQ(Screen::Height(), 1080);
    }
}
