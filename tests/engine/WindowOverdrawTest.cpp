// The window shades each pixel of an island scene about once: the ground first, then what
// stands on it, the sea where neither hides it, and the sky only where nothing else is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(WindowOverdraw, AnIslandInTheSeaUnderTheSkyShadesEachPixelAboutOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    engine.EmptyScene();
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;

    TerrainShape shape;
    shape.columns = 21;
    shape.rows = 21;
    shape.size = {20, 20};
    shape.top = 2;
    shape.edge = 0.2f;
    shape.falloff = 3;
    shape.corner = 3;
    shape.seed = 5;
    ASSERT_TRUE(GameObject::Create("Ground")->AddComponent<Terrain>()->SetShape(shape));
    auto* sea = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
    sea->SetShape(PrimitiveShape::Plane);
    sea->GetMaterial().SetShaderName("Water");
    sea->GetTransform().SetPosition({10, 1, 10});
    sea->GetTransform().SetLocalScale({40, 1, 40});
    // Crates on the shore and out on the water, in front of both.
    for (float x : {6.0f, 10.0f, 14.0f}) {
        auto* crate = GameObject::Create("Crate")->AddComponent<MeshRenderer>();
        crate->SetShape(PrimitiveShape::Box);
        crate->GetTransform().SetPosition({x, 2.2f, x < 10 ? 2.0f : -3.0f});
        crate->GetTransform().SetLocalScale(Vector3(1.5f));
    }
    // And a tower on the island rising well above the horizon, in front of the sky.
    auto* tower = GameObject::Create("Tower")->AddComponent<MeshRenderer>();
    tower->SetShape(PrimitiveShape::Box);
    tower->GetTransform().SetPosition({10, 6, 10});
    tower->GetTransform().SetLocalScale({5, 10, 3});
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::Skybox);
    camera->SetFieldOfView(70);
    camera->GetTransform().SetPosition({10, 5, -10});
    camera->GetTransform().SetEulerAngles({8, 0, 0});  // the island, the sea around it and the sky

    window.World().CountFragments(true);
    engine.Step();
    window.Render();
    const auto& fragments = window.World().LastStats().fragments;
    const double pixels = settings.width * settings.height;
    for (std::size_t layer = 0; layer < fragments.size(); ++layer)
        EXPECT_GT(fragments[layer], 0u) << "layer " << layer << " is in view";  // terrain, sky, meshes, water
    const double total = static_cast<double>(std::accumulate(fragments.begin(), fragments.end(), std::uint64_t{0}));
    EXPECT_GE(total, pixels);  // every pixel is shaded
    // A little over once: the ground's own hills are drawn in the order its grid gives.
    EXPECT_LE(total, pixels * 1.05) << "terrain " << fragments[0] << ", sky " << fragments[1] << ", meshes "
                                    << fragments[2] << ", water " << fragments[3] << " of " << pixels << " pixels";
    // Off, nothing is counted.
    window.World().CountFragments(false);
    engine.Step();
    window.Render();
    EXPECT_EQ(std::accumulate(window.World().LastStats().fragments.begin(), window.World().LastStats().fragments.end(), std::uint64_t{0}), 0u);
}
