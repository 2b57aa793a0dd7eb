// The window back end, drawn offscreen (no X server needed): what the game draws
// lands where the scene says, and mouse input reaches the pointer events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <filesystem>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/app/Assets.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ReturningPlayerSave.h"

using namespace engine;

namespace {


constexpr auto LoadPng = LoadTestPng;

// Where an element's rect transform puts it on the screen.
Rect ScreenRectOf(const std::string& path) {
    GameObject* element = EventSystem::FindByPath(path);
    if (!element) { ADD_FAILURE() << "no element " << path; return {}; }
    return dynamic_cast<RectTransform&>(element->GetTransform()).WorldRect();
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
    const TestImage shot = LoadPng(settings.screenshot);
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

TEST_F(WindowSmoke, AnOutlinedShapeGetsARimOfItsColourThatWhatStandsInFrontHides) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    auto shape = [](const char* name, PrimitiveShape kind, Vector3 at, Vector3 scale, Color color) {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetLocalScale(scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetShape(kind);
        renderer->GetMaterial().SetShaderName("Unlit");
        renderer->GetMaterial().SetColor(color);
        return renderer;
    };
    const Color yellow{1, 1, 0, 1};
    // Left: an outlined ball. Right: a plain one. Middle: an outlined ball half behind a wall.
    shape("Outlined", PrimitiveShape::Sphere, {-2.5f, 0, 8}, {2, 2, 2}, {1, 0, 0, 1})->SetOutline(true, yellow);
    shape("Plain", PrimitiveShape::Sphere, {2.5f, 0, 8}, {2, 2, 2}, {1, 0, 0, 1});
    shape("Behind", PrimitiveShape::Sphere, {0, 0, 8}, {2, 2, 2}, {1, 0, 0, 1})->SetOutline(true, yellow);
    shape("Wall", PrimitiveShape::Box, {0, -1, 6}, {1, 2, 0.2f}, {0, 0, 1, 1});

    // Where the balls show, worked out before the run ends the scene and its camera.
    const Vector3 outlinedCentre = camera->WorldToScreenPoint({-2.5f, 0, 8});
    const Vector3 plainCentre = camera->WorldToScreenPoint({2.5f, 0, 8});
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 8});
    const Vector3 low = camera->WorldToScreenPoint({0, -1.05f, 8});

    ASSERT_EQ(window.Run(engine.Get()), 0);
    const TestImage shot = LoadPng(settings.screenshot);
    auto edgeOf = [&](const Vector3& from, float dx, float dy) {
        // The first pixel beyond the ball's red, walking out from its centre.
        float step = 0;
        while (step < 60 && Near(shot.At(from.x + dx * step, from.y + dy * step), {255, 0, 0}, 40)) ++step;
        return Vector2{from.x + dx * step, from.y + dy * step};
    };
    const std::array<int, 3> rim = Bytes(1, 1, 0), black{0, 0, 0};
    for (const Vector2 direction : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0.7f, -0.7f}}) {
        const Vector2 edge = edgeOf(outlinedCentre, direction.x, direction.y);
        EXPECT_TRUE(Near(shot.At(edge.x, edge.y), rim, 60)) << "the outlined ball's rim, toward " << direction.x << ", " << direction.y;
        EXPECT_TRUE(Near(shot.At(edge.x + direction.x * 6, edge.y + direction.y * 6), black)) << "and only a rim";
        const Vector2 plain = edgeOf(plainCentre, direction.x, direction.y);
        EXPECT_FALSE(Near(shot.At(plain.x, plain.y), rim, 60)) << "the plain ball has none";
    }
    EXPECT_TRUE(Near(shot.At(centre.x, centre.y), {255, 0, 0}, 40)) << "the outline never covers its own shape";
    const Vector2 top = edgeOf(centre, 0, 1);
    EXPECT_TRUE(Near(shot.At(top.x, top.y), rim, 60)) << "the rim above the wall";
    // Below, the wall stands in front of the ball's edge: the wall shows, not the rim.
    EXPECT_TRUE(Near(shot.At(low.x, low.y), {0, 0, 255}, 40));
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


TEST_F(WindowSmoke, MinimizingPausesAndLeavingTakesTheFocus) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    window.PumpEvents();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    window.PumpEvents();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(WindowSmoke, ARequestedResolutionResizesTheWindow) {
    Screen::SetResolution(400, 240);
    ASSERT_EQ(window.Run(engine.Get()), 0);
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Screen::Height(), 240);
    const TestImage shot = LoadPng(settings.screenshot);
    EXPECT_EQ(shot.width, 400);
    EXPECT_EQ(shot.height, 240);
}

TEST_F(WindowSmoke, AClickInTheWindowTriggersAButton) {
    SceneManager::RegisterScene("Menu", Json::parse(R"({"objects": [
        {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
         "children": [
            {"name": "Play", "transform": {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0],
                                           "_pivot": [0, 0], "_anchoredPosition": [200, 40], "_sizeDelta": [80, 30]},
             "components": [{"type": "Image", "_color": [0, 1, 0, 1]},
                            {"type": "Button", "_onClick": [{"target": {"ref": "/Canvas/Mark"}, "operation": "SetActive", "argument": true}]}]},
            {"name": "Mark", "active": false, "transform": {"type": "RectTransform"}}]}]})"));
    SceneManager::LoadScene("Menu");
    engine.Step();
    window.Render();
    ASSERT_TRUE(window.SaveScreenshot(settings.screenshot));
    const TestImage shot = LoadPng(settings.screenshot);
    EXPECT_TRUE(Near(shot.At(205, 45), {0, 255, 0}));  // drawn where its rect transform says
    EXPECT_FALSE(Near(shot.At(195, 45), {0, 255, 0}));

    // Window coordinates run down from the top: the button's centre (240, 55) is at y = 180 - 55.
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 240;
    event.button.y = 180 - 55;
    SDL_PushEvent(&event);
    window.PumpEvents();
    engine.Step();
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    window.PumpEvents();
    engine.Step();
    EXPECT_TRUE(EventSystem::FindByPath("/Canvas/Mark")->ActiveSelf());
}

// The game itself, started the way a player starts it but offscreen: the loading
// bar first, then the main scene, each element where its rect transform says.
namespace {

std::filesystem::path GameExecutable() {
    // build/<kind>/tests/tests-engine -> build/<kind>/app/fishing-game
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "fishing-game";
}

// Runs the game offscreen; returns its exit status.
int RunGame(const std::filesystem::path& folder, const std::string& arguments) {
    testsupport::WriteReturningPlayerSave(folder / "save");  // not about the first session
    // LeakSanitizer's exit-time tracer can crash while the software GL driver's threads wind
    // down; the windowed runs still check every memory error, and the headless runs check leaks.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + GameExecutable().string() +
                                "' --width 320 --height 180 --seed 1 --data-dir '" + (folder / "save").string() + "' " +
                                arguments + " > '" + (folder / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
}

// Where an element of a shipped scene lands on a 320x180 screen: the scene's
// canvas alone (its object, without the game's own components) laid out here.
void KeepLayoutOnly(Json& object) {
    Json components = Json::array();
    for (const Json& component : object.value("components", Json::array()))
        for (const char* type : {"Canvas", "CanvasScaler", "Image", "Text"})
            if (component["type"] == type) components.push_back(component);
    object["components"] = components;
    if (object.contains("children"))
        for (Json& child : object["children"]) KeepLayoutOnly(child);
}

Rect ShippedRect(const std::string& sceneFile, const std::string& rootName, const std::string& path) {
    Json scene = Assets::LoadJson("scenes/" + sceneFile);
    Json kept = Json::array();
    for (Json object : scene["objects"])
        if (object.value("name", "") == rootName) {
            KeepLayoutOnly(object);
            kept.push_back(object);
        }
    Json only{{"objects", kept}};
    SceneManager::RegisterScene("Layout", only);
    SceneManager::LoadScene("Layout");
    Engine::Current().Step(0.016f);
    return ScreenRectOf(path);
}

}  // namespace

TEST(WindowGame, OpensOnTheLoadingBarThenShowsTheMainScene) {
    ASSERT_TRUE(std::filesystem::exists(GameExecutable())) << GameExecutable();
    EngineOptions options;
    options.screenWidth = 320;
    options.screenHeight = 180;
    options.dataRoot = FG_DATA_DIR;
    Engine layout(options);
    const Rect bar = ShippedRect("StartScene.json", "LoadingCanvas", "/LoadingCanvas/Bar");
    ASSERT_GT(bar.width, 0);

    const auto folder = std::filesystem::temp_directory_path() / ("fishing-game-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    // Frame 2: the start scene's loading bar.
    ASSERT_EQ(RunGame(folder, "--frames 2 --screenshot '" + (folder / "loading.png").string() + "'"), 0);
    const TestImage loading = LoadPng(folder / "loading.png");
    ASSERT_EQ(loading.width, 320);
    EXPECT_TRUE(Near(loading.At(bar.x + 1, bar.y + bar.height * 0.5f), Bytes(0.02f, 0.07f, 0.12f)));
    EXPECT_TRUE(Near(loading.At(bar.x - 4, bar.y + bar.height * 0.5f), Bytes(0.06f, 0.16f, 0.26f)));

    // Later: the main scene.
    ASSERT_EQ(RunGame(folder, "--frames 80 --screenshot '" + (folder / "main.png").string() + "'"), 0);
    const TestImage main = LoadPng(folder / "main.png");
    ASSERT_EQ(main.width, 320);
    // Left of the bottom middle, where the health bar sits, and right of the joystick.
    const auto sky = main.At(5, 175), sand = main.At(100, 5);
    EXPECT_GT(sky[2], sky[0]);  // blue sky above, the island's ground below: the world is drawn, not a blank screen
    EXPECT_GT(sand[0], sand[2]);

    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

TEST(WindowGame, AScriptedDragOnTheJoystickWalksThePlayerForward) {
    ASSERT_TRUE(std::filesystem::exists(GameExecutable())) << GameExecutable();
    EngineOptions options;
    options.screenWidth = 320;
    options.screenHeight = 180;
    options.dataRoot = FG_DATA_DIR;
    Engine layout(options);
    // The joystick is a view the game shows; its template says where it stands.
    Json view = Assets::LoadJson("templates/views/Joystick.json")["object"];
    Json canvas = {{"name", "Canvas"}, {"transform", {{"type", "RectTransform"}}},
                   {"components", Json::array({Json{{"type", "Canvas"}},
                                               Json{{"type", "CanvasScaler"}, {"_referenceResolution", {1920, 1080}}}})},
                   {"children", Json::array({Json{{"name", "Joystick"}, {"transform", view["transform"]}}})}};
    SceneManager::RegisterScene("JoystickLayout", Json{{"objects", Json::array({canvas})}});
    SceneManager::LoadScene("JoystickLayout");
    Engine::Current().Step(0.016f);
    const Vector2 centre = ScreenRectOf("/Canvas/Joystick").Center();

    const auto folder = std::filesystem::temp_directory_path() / ("fishing-game-walk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // Pressed at the centre once the main scene is up, pushed up (forward) and held, then let go.
        std::ofstream script(folder / "walk.json");
        script << "[{\"time\": 1.0, \"type\": \"down\", \"x\": " << centre.x << ", \"y\": " << centre.y << "}";
        for (int i = 1; i <= 10; ++i)
            script << ", {\"time\": " << 1.0 + 0.02 * i << ", \"type\": \"move\", \"x\": " << centre.x
                   << ", \"y\": " << centre.y + 3 * i << "}";
        script << ", {\"time\": 2.6, \"type\": \"up\", \"x\": " << centre.x << ", \"y\": " << centre.y + 30 << "}]";
    }
    ASSERT_EQ(RunGame(folder, "--frames 200 --fixed-dt 0.02 --input '" + (folder / "walk.json").string() + "' --screenshot '" +
                                  (folder / "walk.png").string() + "'"),
              0);
    // The quit saves the player's pose: it stands further along the island than it started.
    const Json pose = Json::parse(std::ifstream(folder / "save" / "8f1d2c3a-4b5e-4f60-9a71-b2c3d4e5f607"));
    EXPECT_GT(pose["Position"]["z"].get<float>(), pose["SpawnPosition"]["z"].get<float>() + 2.0f);
    const TestImage shot = LoadPng(folder / "walk.png");
    EXPECT_EQ(shot.width, 320);

    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

TEST_F(WindowSmoke, TheKeyboardTypesIntoTheFocusedInputField) {
    SceneManager::RegisterScene("Form", Json::parse(R"({"objects": [
        {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
         "children": [{"name": "Name", "transform": {"type": "RectTransform", "_sizeDelta": [100, 30]},
                       "components": [{"type": "Image"}, {"type": "InputField", "_characterLimit": 8}]}]}]})"));
    SceneManager::LoadScene("Form");
    engine.Step();
    auto* field = EventSystem::FindByPath("/Canvas/Name")->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    std::string ended;
    field->OnEndEdit().Subscribe([&](const std::string& text) { ended = text; });

    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof(event.text.text), "%s", "Hi");
    SDL_PushEvent(&event);
    window.PumpEvents();
    EXPECT_EQ(field->GetText(), "") << "nothing types into a field without the focus";

    field->Focus();
    std::snprintf(event.text.text, sizeof(event.text.text), "%s", "Кит!");
    SDL_PushEvent(&event);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    window.PumpEvents();
    EXPECT_EQ(field->GetText(), "Кит") << "backspace takes a whole character";
    EXPECT_EQ(ended, "Кит");
    EXPECT_FALSE(field->IsFocused());
}

// Present returns once the frame is drawn: the driver never holds a second frame's sorted
// triangles while the next is built.
TEST(WindowPresent, AFrameIsDrawnWhenPresentReturns) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    engine.EmptyScene();
    GameWindow window;
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Screen-filling layers, so that drawing the frame takes the driver a while.
    for (int i = 0; i < 40; ++i) {
        auto* wall = GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 0, 2 + 0.1f * static_cast<float>(i)});
        wall->GetTransform().SetLocalScale({20, 20, 0.01f});
        auto* renderer = wall->AddComponent<MeshRenderer>();
        renderer->GetMaterial().SetColor({1, 0, 0, 0.5f});
    }
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step();
        window.Render();
        window.Present();
        EXPECT_FALSE(window.FrameInFlight()) << frame;
    }
}
