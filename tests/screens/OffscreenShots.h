#pragma once
// A fixture over a fresh engine drawing into an offscreen window at one of the landscape sizes;
// each shot is kept as output/screens/<name>-<W>x<H>.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "tests/support/TestEngine.h"

namespace offscreen_shots {

struct Size {
    int width, height;
};
inline const Size Sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};

inline std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

inline std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

class OffscreenShots : public ::testing::TestWithParam<Size> {
protected:
    // Makes the engine (a development build when asked) and opens the window at the test's
    // size; false, with the reason, when no offscreen window can open (the caller skips).
    bool OpenWindow(std::string& error, bool developmentBuild = false) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const Size size = GetParam();
        TestEngine::Options options;
        options.headless = false;
        options.developmentBuild = developmentBuild;
        options.screenWidth = size.width;
        options.screenHeight = size.height;
        engine = std::make_unique<TestEngine>(options);
        ::engine::WindowSettings settings;
        settings.width = size.width;
        settings.height = size.height;
        return window.Open(settings, error);
    }

    // Steps and draws frames and keeps the last one (written as a PNG unless unnamed); answers its
    // pixels, rows from the bottom.
    std::vector<std::uint8_t> Take(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine->Step(1);
            window.Render();
            if (i + 1 < frames) window.Present();
        }
        const int width = window.DrawableWidth(), height = window.DrawableHeight();
        std::vector<std::uint8_t> rgba = ::engine::Screenshot::ReadPixels(width, height);
        if (!name.empty()) {
            const Size size = GetParam();
            const auto file = OutputFolder() / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
            EXPECT_TRUE(::engine::Screenshot::WritePng(file, width, height, rgba)) << file;
        }
        window.Present();
        return rgba;
    }

    std::unique_ptr<TestEngine> engine;
    ::engine::GameWindow window;
};

}  // namespace offscreen_shots
