// The window back end, drawn offscreen (no X server needed): what the game draws
// lands where the scene says, and mouse input reaches the pointer events.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Pixel at screen coordinates (from the bottom-left).
    std::array<int, 3> At(float x, float y) const {
        const int column = std::clamp(static_cast<int>(x), 0, width - 1);
        const int row = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Image LoadPng(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) return image;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    stbi_image_free(pixels);
    return image;
}

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine.EmptyScene();
        WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        settings.frames = 3;
        settings.fixedDeltaTime = 1.0f / 60.0f;
        settings.screenshot = engine.DataDir() / "shot.png";
        this->settings = settings;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
    }
    TestEngine engine;
    GameWindow window;
    WindowSettings settings;
};

}  // namespace

TEST_F(WindowSmoke, DrawsTheWorldWhereTheCameraProjectsIt) {
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 180);
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    auto* box = GameObject::Create("Box");
    box->GetTransform().SetPosition({1.5f, -0.5f, 8});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->GetMaterial().SetShaderName("Unlit");
    renderer->GetMaterial().SetColor({1, 0, 0, 1});
    const Vector3 where = camera->WorldToScreenPoint({1.5f, -0.5f, 8});

    ASSERT_EQ(window.Run(engine.Get()), 0);
    const Image shot = LoadPng(settings.screenshot);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    const auto inside = shot.At(where.x, where.y);
    EXPECT_GT(inside[0], 240);
    EXPECT_LT(inside[1], 20);
    EXPECT_LT(inside[2], 20);
    // Away from the box the background shows.
    const auto outside = shot.At(10, 170);
    EXPECT_LT(outside[0] + outside[1] + outside[2], 10);
}

TEST_F(WindowSmoke, TheLeftMouseButtonIsPointerZeroFromTheBottomLeft) {
    std::vector<PointerEvent> seen;
    Input::OnPointer().Subscribe([&](const PointerEvent& event) { seen.push_back(event); });
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.button.x = 40;
    event.button.y = 30;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    event.button.button = SDL_BUTTON_RIGHT;  // not a pointer
    event.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&event);
    window.PumpEvents();
    engine.Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].pointerId, 0);
    EXPECT_EQ(seen[0].action, PointerAction::Down);
    EXPECT_EQ(seen[0].position, (Vector2{40, 180 - 30}));
    EXPECT_EQ(seen[1].action, PointerAction::Up);
}
