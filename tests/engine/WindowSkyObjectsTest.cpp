// The moon, the stars and the clouds the window draws in the sky from their materials: each
// only where nothing else stands, none while its material says 0, the moon opposite the sun.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Renders the sky into a small offscreen window and judges the saved picture by its pixels. The
// fixture gives each case an open window, a skybox camera and a dark, fogless sky against which
// bright things stand out. A test then aims the camera, sets values on the sky's materials and
// calls Shoot last, because the run takes the scene and its camera with it. The moon is looked for
// at the centre pixel, while stars and clouds are judged by how many bright pixels the whole
// picture holds.
class WindowSkyObjects : public ::testing::Test {
public:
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
        // A fatal failure here makes gtest skip the test body, so no test uses the camera while it
        // is still null.
        ASSERT_TRUE(window.Open(settings, error)) << error;
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::Skybox);
        RenderSettings::SetFog(false);
        RenderSettings::SetSkyColor({0.02f, 0.03f, 0.1f, 1});
    }
    TestImage Shoot() {
        EXPECT_EQ(window.Run(engine.Get()), 0);
        return LoadTestPng(settings.screenshot);
    }
    // Pixels of the picture brighter than the dark sky by far.
    static int BrightPixels(const TestImage& shot, int above = 150) {
        int count = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                // The half steps sample the middle of each pixel.
                const auto pixel = shot.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The channels are compared as a sum: at 150 they must pass 450, which a single
                // full channel of 255 cannot do.
                if (pixel[0] + pixel[1] + pixel[2] > 3 * above) ++count;
            }
        return count;
    }
    TestEngine engine;
    GameWindow window;
    WindowSettings settings;
    Camera* camera = nullptr;
};

struct MoonCase {
    const char* name;
    float alpha;
    bool boxInFront;
    bool moonSeen;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of its type;
// failures then show the case's name.
void PrintTo(const MoonCase& c, std::ostream* out) { *out << c.name; }
class WindowSkyMoon : public WindowSkyObjects, public ::testing::WithParamInterface<MoonCase> {};

struct StarsAndCloudsCase {
    const char* name;
    float stars;
    Color clouds;
    Vector3 look;
    bool seen;
};
void PrintTo(const StarsAndCloudsCase& c, std::ostream* out) { *out << c.name; }
class WindowSkyStarsAndClouds : public WindowSkyObjects, public ::testing::WithParamInterface<StarsAndCloudsCase> {};

}  // namespace

TEST_P(WindowSkyMoon, ShowsOppositeTheSunOnlyWhereNothingStandsAndOnlyWhileItsAlphaIsUp) {
    const MoonCase& c = GetParam();
    camera->GetTransform().SetEulerAngles({-20, 0, 0});  // looking up over the horizon
    const Vector3 forward = camera->GetTransform().Forward();
    // The sun's light comes from straight behind, and so the moon stands straight ahead.
    Shader::SetGlobalVector("Light_Direction", Vector4(-forward, 0));
    RenderSettings::Moon().SetFloat("_Alpha", c.alpha);
    if (c.boxInFront) {
        auto* box = GameObject::Create("Box");
        // The camera is never moved, so a point along its forward direction from the origin covers
        // the centre of the view.
        box->GetTransform().SetPosition(forward * 5.0f);
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->GetMaterial().SetShaderName("Unlit");
        renderer->GetMaterial().SetColor({1, 0, 0, 1});
    }
    const TestImage shot = Shoot();
    const auto centre = shot.At(160, 90);
    // A red box fails on green and blue, so it cannot pass for the moon.
    const bool white = centre[0] > 200 && centre[1] > 200 && centre[2] > 190;
    EXPECT_EQ(white, c.moonSeen) << centre[0] << " " << centre[1] << " " << centre[2];
    if (c.boxInFront) {
        // The box itself must be seen, so a moon that merely failed to draw is not enough.
        EXPECT_TRUE(Near(centre, {255, 0, 0}, 4));
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, WindowSkyMoon,
                         ::testing::Values(MoonCase{"a risen moon", 1, false, true}, MoonCase{"a moon at alpha 0", 0, false, false},
                                           MoonCase{"a moon behind a box", 1, true, false}));

TEST_P(WindowSkyStarsAndClouds, ShowOnlyWhileTheirMaterialsSaySo) {
    const StarsAndCloudsCase& c = GetParam();
    camera->SetFieldOfView(90);
    camera->GetTransform().SetEulerAngles(c.look);
    RenderSettings::Stars().SetFloat("_Alpha", c.stars);
    RenderSettings::Clouds().SetColor("_ColorAdd", c.clouds);
    const TestImage shot = Shoot();
    // Without stars the limit is a sum of 450, above the pale horizon: this sky colour mixed 45%
    // with white gives about 365.
    const int bright = BrightPixels(shot, c.stars > 0 ? 60 : 150);
    if (c.seen) {
        EXPECT_GT(bright, 8);
    } else {
        EXPECT_EQ(bright, 0);
    }
}
// Pitch is negative upward. With a 90 degree view, -60 keeps the middle column at least 15 degrees
// above the horizon, while -8 has the horizon in view. The two cloud cases differ only in the
// colour's fourth value.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSkyStarsAndClouds,
                         ::testing::Values(StarsAndCloudsCase{"stars out, looking up", 1, {0, 0, 0, 0}, {-60, 0, 0}, true},
                                           StarsAndCloudsCase{"stars gone, looking up", 0, {0, 0, 0, 0}, {-60, 0, 0}, false},
                                           StarsAndCloudsCase{"white clouds over the horizon", 0, {1, 1, 1, 1}, {-8, 0, 0}, true},
                                           StarsAndCloudsCase{"clouds at opacity 0", 0, {1, 1, 1, 0}, {-8, 0, 0}, false}));
