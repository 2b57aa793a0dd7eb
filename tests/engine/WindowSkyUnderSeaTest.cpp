// Above an opaque sea the sky's bands below the horizon that the water hides all around are
// not drawn, and the picture is the one the whole dome gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "engine/window/SkyDome.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Where a direction from the eye meets the level, or nothing when it does not go down.
bool Meets(const Vector3& eye, const Vector3& direction, float level, Vector3& point, float& range) {
    if (!(direction.y < 0)) return false;
    range = (eye.y - level) / -direction.y;
    point = eye + direction * range;
    return true;
}

}  // namespace

TEST(SkyHiddenBelow, EveryDirectionAtOrBelowItMeetsTheSeaInsideItsRectangleBeforeTheFarPlane) {
    const WaterSurface sea{-100, 100, -50, 150, 1};
    struct Case {
        const char* name;
        Vector3 eye;
        float farClip;
        bool hides;
    };
    const Case cases[] = {
            {"near the middle, the edges decide", {0, 4, 50}, 500, true},
            {"near one edge, that edge decides", {0, 4, -40}, 500, true},
            {"high up, the far plane decides", {0, 60, 50}, 100, true},
            {"outside the rectangle", {130, 4, 50}, 500, false},
            {"at the level", {0, 1, 50}, 500, false},
            {"under the water", {0, 0.5f, 50}, 500, false},
            {"far plane nearer than the water", {0, 40, 50}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float hiddenBelow = SkyHiddenBelow(c.eye, 0.1f, c.farClip, {sea});
        if (!c.hides) {
            EXPECT_EQ(hiddenBelow, -1);
            continue;
        }
        ASSERT_GT(hiddenBelow, -1);
        ASSERT_LT(hiddenBelow, 0);
        // All around, at the limit and below it, the water is met inside and nearer than the far plane.
        for (float up : {hiddenBelow, hiddenBelow - 0.01f, (hiddenBelow - 1) / 2, -1.0f}) {
            for (int step = 0; step < 72; ++step) {
                const float angle = static_cast<float>(step) * 3.14159265f / 36;
                const float across = std::sqrt(1 - up * up);
                const Vector3 direction{std::cos(angle) * across, up, std::sin(angle) * across};
                Vector3 point{0};
                float range = 0;
                ASSERT_TRUE(Meets(c.eye, direction, sea.level, point, range));
                EXPECT_LT(range, c.farClip) << "up " << up << " angle " << angle;
                EXPECT_TRUE(point.x > sea.minX && point.x < sea.maxX && point.z > sea.minZ && point.z < sea.maxZ)
                        << "up " << up << " angle " << angle;
            }
        }
        // And it is no lower than it needs to be: a little above it some direction misses.
        const float above = hiddenBelow * 0.9f;
        bool someMiss = false;
        for (int step = 0; step < 720 && !someMiss; ++step) {
            const float angle = static_cast<float>(step) * 3.14159265f / 360;
            const float across = std::sqrt(1 - above * above);
            Vector3 point{0};
            float range = 0;
            Meets(c.eye, {std::cos(angle) * across, above, std::sin(angle) * across}, sea.level, point, range);
            someMiss = range >= c.farClip || !(point.x > sea.minX && point.x < sea.maxX && point.z > sea.minZ && point.z < sea.maxZ);
        }
        EXPECT_TRUE(someMiss);
    }
    // Of two surfaces the one that hides more counts.
    const WaterSurface small{-10, 10, 40, 60, 1};
    EXPECT_EQ(SkyHiddenBelow({0, 4, 50}, 0.1f, 500, {small, sea}), SkyHiddenBelow({0, 4, 50}, 0.1f, 500, {sea}));
}

TEST(WindowSkyUnderSea, BandsTheSeaHidesAreLeftOutAndThePictureStaysTheSame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    engine.EmptyScene();
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;
    RenderSettings::SetFog(false);
    RenderSettings::SetSkyColor({0.1f, 0.3f, 0.9f, 1});
    RenderSettings::SetAmbientGroundColor({0.45f, 0.3f, 0.15f, 1});
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::Skybox);
    camera->SetFieldOfView(100);
    camera->SetFarClipPlane(200);  // the sea reaches past it: the sky shows between it and the horizon
    camera->GetTransform().SetPosition({0, 5, 0});
    camera->GetTransform().SetEulerAngles({20, 0, 0});
    // A sea far larger than the view. Turned a hundredth of a degree it covers the same pixels,
    // but no longer counts as a level rectangle, so the whole dome is drawn behind it.
    auto* sea = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
    sea->SetShape(PrimitiveShape::Plane);
    sea->GetMaterial().SetShaderName("Water");
    sea->GetMaterial().SetColor({0.05f, 0.35f, 0.45f, 1});
    sea->GetTransform().SetLocalScale({1000, 1, 1000});
    window.World().CountFragments(true);

    struct Drawn {
        int skyTriangles;
        std::uint64_t skyFragments;
        std::vector<std::uint8_t> pixels;
    };
    auto draw = [&](float turn) {
        sea->GetTransform().SetEulerAngles({0, turn, 0});
        engine.Step();
        window.Render();
        const WorldRenderer::Stats& stats = window.World().LastStats();
        return Drawn{stats.skyTriangles, stats.fragments[1], Screenshot::ReadPixels(settings.width, settings.height)};
    };
    const Drawn whole = draw(0.01f);
    const Drawn cut = draw(0);
    EXPECT_GT(cut.skyTriangles, 0);
    EXPECT_LT(cut.skyTriangles, whole.skyTriangles);
    EXPECT_GT(cut.skyFragments, 0u);
    EXPECT_EQ(cut.skyFragments, whole.skyFragments);
    ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
    int largest = 0;  // the sea's shading may move by a rounding step; the sky not at all
    for (std::size_t i = 0; i < cut.pixels.size(); ++i) largest = std::max(largest, std::abs(cut.pixels[i] - whole.pixels[i]));
    EXPECT_LE(largest, 1);
    // Under the water nothing is left out.
    camera->GetTransform().SetPosition({0, -0.5f, 0});
    EXPECT_EQ(draw(0).skyTriangles, whole.skyTriangles);
}
