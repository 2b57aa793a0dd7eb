// What the window draws around the world: the sky's gradient wherever nothing stands (the
// ground colour far below the horizon), and fog that takes surfaces to its colour with
// distance, lit or unlit, and a sea that shows its own colour close by and the sky edge-on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SkyDome.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class WindowSkyAndFog : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine.EmptyScene();
        settings.width = 320;
        settings.height = 180;
        settings.frames = 2;
        settings.fixedDeltaTime = 1.0f / 60.0f;
        settings.screenshot = engine.DataDir() / "shot.png";
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    TestImage Shoot() {
        EXPECT_EQ(window.Run(engine.Get()), 0);
        return LoadTestPng(settings.screenshot);
    }
    TestEngine engine;
    GameWindow window;
    WindowSettings settings;
    Camera* camera = nullptr;
};

std::array<int, 3> Bytes(const Vector3& rgb) { return ::Bytes(rgb.r, rgb.g, rgb.b); }

MeshRenderer* Box(const std::string& shader, Vector3 position, Color color) {
    auto* object = GameObject::Create("Box " + shader);
    object->GetTransform().SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->GetMaterial().SetShaderName(shader);
    renderer->GetMaterial().SetColor(color);
    return renderer;
}

}  // namespace

TEST_F(WindowSkyAndFog, TheSkyFollowsItsGradientWhereNothingStandsAndIsTheGroundColourFarBelow) {
    RenderSettings::SetFog(false);
    RenderSettings::SetSkyColor({0.1f, 0.3f, 0.9f, 1});
    RenderSettings::SetAmbientGroundColor({0.45f, 0.3f, 0.15f, 1});
    camera->SetClearFlags(CameraClearFlags::Skybox);
    camera->SetFieldOfView(100);  // 50 degrees above and below the horizon
    camera->GetTransform().SetEulerAngles({10, 30, 0});  // a little down, turned
    // A box straight ahead hides the sky behind it.
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 6.0f;
    Box("Unlit", ahead, {1, 0, 0, 1});
    SkyGradient gradient;
    gradient.top = {0.1f, 0.3f, 0.9f};
    gradient.horizon = glm::mix(gradient.top, Vector3(1), 0.45f);
    gradient.ground = {0.45f, 0.3f, 0.15f};

    // The camera goes with the scene when the window's run ends: everything asked of it is asked first.
    const Vector3 centre = camera->WorldToScreenPoint(ahead);
    // From the top of the picture to its bottom, away from the box: the zenith's side,
    // the pale horizon, the fall toward the ground and the ground colour itself.
    struct Probe {
        float x, y, up;
    };
    std::vector<Probe> probes;
    for (float y : {178.5f, 150.5f, 120.5f, 100.5f, 91.5f, 85.5f, 80.5f, 70.5f, 60.5f, 40.5f, 20.5f, 1.5f})
        for (float x : {12.5f, 300.5f})
            probes.push_back({x, y, glm::normalize(camera->ScreenPointToRay(Vector2{x, y}).direction).y});

    const TestImage shot = Shoot();
    ASSERT_EQ(shot.width, 320);
    EXPECT_TRUE(Near(shot.At(centre.x, centre.y), {255, 0, 0}, 4));
    int groundRows = 0, skyRows = 0;
    for (const Probe& probe : probes) {
        (probe.up < SkyGradient::kLowestGradient ? groundRows : skyRows) += 1;
        const auto seen = shot.At(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, Bytes(gradient.At(probe.up)), 6)) << "at " << probe.x << ", " << probe.y << " (up "
                                                                  << probe.up << ") seen " << seen[0] << " " << seen[1]
                                                                  << " " << seen[2];
    }
    EXPECT_GT(groundRows, 2);  // the picture reaches below the gradient
    EXPECT_GT(skyRows, 8);
}

TEST_F(WindowSkyAndFog, FogTakesLitAndUnlitSurfacesToItsColourWithDistance) {
    const Color fog{0.8f, 0.6f, 0.2f, 1};
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(fog);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    RenderSettings::SetAmbientSkyColor({0, 0, 0, 1});
    RenderSettings::SetAmbientEquatorColor({0, 0, 0, 1});
    RenderSettings::SetAmbientGroundColor({0, 0, 0, 1});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    // The sun shines straight at the faces the camera sees, at half strength.
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetColor({1, 1, 1, 1});
    sun->SetIntensity(0.5f);

    struct Case {
        const char* shader;
        float distance;
        float kept;  // how much of the surface's own colour the fog leaves
        float light; // what the light makes of it
    };
    const Case cases[] = {{"Unlit", 5, 1, 1}, {"Unlit", 20, 0.5f, 1}, {"Unlit", 40, 0, 1},
                          {"Standard", 5, 1, 0.5f}, {"Standard", 20, 0.5f, 0.5f}, {"Standard", 40, 0, 0.5f}};
    const Color colour{0.2f, 0.4f, 1.0f, 1};
    std::vector<std::pair<Vector3, std::array<int, 3>>> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Side by side across the view, each as large as its distance, so all cover the same pixels.
        const Case& c = cases[i];
        const float across = (-0.5f + 0.2f * static_cast<float>(i)) * c.distance, size = 0.1f * c.distance;
        auto* box = Box(c.shader, {across, 0, c.distance + size * 0.5f}, colour);
        box->GetTransform().SetLocalScale(Vector3(size));
        const Vector3 rgb = glm::mix(Vector3(fog.r, fog.g, fog.b), Vector3(colour.r, colour.g, colour.b) * c.light, c.kept);
        expected.push_back({Vector3{across, 0, c.distance}, Bytes(rgb)});
    }
    std::vector<Vector3> where;  // asked before the run ends and takes the camera with the scene
    for (const auto& [point, bytes] : expected) where.push_back(camera->WorldToScreenPoint(point));
    const TestImage shot = Shoot();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto seen = shot.At(where[i].x, where[i].y);
        EXPECT_TRUE(Near(seen, expected[i].second, 4))
            << cases[i].shader << " at " << cases[i].distance << " m: seen " << seen[0] << " " << seen[1] << " " << seen[2]
            << ", expected " << expected[i].second[0] << " " << expected[i].second[1] << " " << expected[i].second[2];
    }
}

TEST_F(WindowSkyAndFog, TheSeaShowsItsOwnColourBelowTheCameraAndTheSkysTowardTheHorizon) {
    RenderSettings::SetFog(false);
    const Color sea{0.05f, 0.35f, 0.45f, 1}, reflection{0.9f, 0.7f, 0.95f, 1};
    RenderSettings::SetSkyColor(reflection);  // what the sea reflects unless the game sets its own
    RenderSettings::SetAmbientSkyColor({1, 1, 1, 1});
    RenderSettings::SetAmbientIntensity(1);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetFieldOfView(100);
    camera->GetTransform().SetPosition({0, 2, 0});
    camera->GetTransform().SetEulerAngles({40, 0, 0});  // from straight down to a little above the horizon
    // The sun lights the water from the side: no highlight straight below.
    GameObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({0, 90, 0});
    auto* water = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
    water->SetShape(PrimitiveShape::Plane);
    water->GetMaterial().SetShaderName("Water");
    water->GetMaterial().SetColor(sea);
    water->GetTransform().SetLocalScale({100, 1, 100});

    // Asked before the run ends and takes the camera with the scene. Far out the surface faces
    // the camera edge-on and shows mostly the sky's colour.
    const Vector3 below = camera->WorldToScreenPoint({0, 0, 0.02f});
    const Vector3 far = camera->WorldToScreenPoint({0, 0, 200});
    const TestImage shot = Shoot();
    EXPECT_TRUE(Near(shot.At(below.x, below.y), ::Bytes(sea.r, sea.g, sea.b), 6));
    const auto seen = shot.At(far.x, far.y);
    auto distance = [&](const Color& c) {
        const auto b = ::Bytes(c.r, c.g, c.b);
        return std::abs(seen[0] - b[0]) + std::abs(seen[1] - b[1]) + std::abs(seen[2] - b[2]);
    };
    EXPECT_LT(distance(reflection) * 2, distance(sea)) << "seen " << seen[0] << " " << seen[1] << " " << seen[2];
}
