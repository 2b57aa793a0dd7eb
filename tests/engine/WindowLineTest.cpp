// A line renderer drawn offscreen: a camera-facing strip through its points, in the line's
// colour, and nothing beside it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/window/GameWindow.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

// Runs the window's own loop instead of drawing a single frame by hand, then checks the saved
// picture at points projected through the same camera.
TEST(WindowLine, ALineIsDrawnThroughItsPointsInItsColour) {
    // SDL reads this when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    engine.EmptyScene();
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.frames = 3;
    settings.fixedDeltaTime = 1.0f / 60.0f;
    settings.screenshot = engine.DataDir() / "line.png";
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;

    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The black background lets the last check treat any brightness as stray drawing.
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    // A bent line: across to the right, then up.
    const std::vector<Vector3> points{{-2, -1, 8}, {1, -1, 8}, {1, 1.5f, 8}};
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions(points);
    line->SetWidth(0.15f, 0.15f);
    line->SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    // One sample on each segment, and one 1.5 units from both, far outside the strip's half width
    // of 0.075. The camera is not moved afterwards, so these positions still hold for the picture.
    const Vector3 onFirst = camera->WorldToScreenPoint({-0.5f, -1, 8});
    const Vector3 onSecond = camera->WorldToScreenPoint({1, 0.5f, 8});
    const Vector3 inTheBend = camera->WorldToScreenPoint({-0.5f, 0.5f, 8});

    // The run writes the screenshot, so it must finish before the file is loaded.
    ASSERT_EQ(window.Run(engine.Get()), 0);
    const TestImage shot = LoadTestPng(settings.screenshot);
    ASSERT_EQ(shot.width, 320);
    for (const Vector3& on : {onFirst, onSecond}) {
        const auto pixel = shot.At(on.x, on.y);
        EXPECT_LT(pixel[0], 40) << on.x << "," << on.y;
        EXPECT_GT(pixel[1], 200) << on.x << "," << on.y;
        EXPECT_LT(pixel[2], 40) << on.x << "," << on.y;
    }
    const auto off = shot.At(inTheBend.x, inTheBend.y);
    // The three channels are summed, so a faint tint in any of them counts.
    EXPECT_LT(off[0] + off[1] + off[2], 10) << "nothing drawn away from the line";
}
