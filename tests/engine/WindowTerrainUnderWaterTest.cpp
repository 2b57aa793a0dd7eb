// The window leaves out the ground under an opaque sea while the camera is above it, and
// draws all of it from under the water or through a sea that lets the ground show.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(WindowTerrainUnderWater, GroundUnderAnOpaqueSeaIsLeftOutSeenFromAbove) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    engine.EmptyScene();
    WindowSettings settings;
    settings.width = 160;
    settings.height = 90;
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;

    // An island whose shore falls to 0.2, in a sea at 1 that spans well past it.
    TerrainShape shape;
    shape.columns = 21;
    shape.rows = 17;
    shape.size = {20, 16};
    shape.top = 2;
    shape.edge = 0.2f;
    shape.falloff = 3;
    shape.corner = 3;
    shape.seed = 5;
    auto* terrain = GameObject::Create("Ground")->AddComponent<Terrain>();
    ASSERT_TRUE(terrain->SetShape(shape));
    auto* sea = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
    sea->SetShape(PrimitiveShape::Plane);
    sea->GetMaterial().SetShaderName("Water");
    sea->GetTransform().SetPosition({10, 1, 8});
    sea->GetTransform().SetLocalScale({5, 1, 5});
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const int all = static_cast<int>(terrain->GetMesh().indices.size() / 3);

    struct Case {
        const char* name;
        float cameraHeight;
        float seaAlpha;
        bool someLeftOut;
    };
    for (const Case& c : {Case{"above an opaque sea", 6, 1, true}, Case{"under the water", 0.5f, 1, false},
                          Case{"above a see-through sea", 6, 0.5f, false}, Case{"above again", 6, 1, true}}) {
        SCOPED_TRACE(c.name);
        camera->GetTransform().SetPosition({10, c.cameraHeight, -12});
        sea->GetMaterial().SetColor({0.1f, 0.3f, 0.5f, c.seaAlpha});
        engine.Step();
        window.Render();
        const int drawn = window.World().LastStats().terrainTriangles;
        EXPECT_GT(drawn, 0);
        if (c.someLeftOut)
            EXPECT_LT(drawn, all * 9 / 10);
        else
            EXPECT_EQ(drawn, all);
    }
}
