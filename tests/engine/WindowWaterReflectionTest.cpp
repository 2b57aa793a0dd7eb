// The window's part of the sea's reflection: a sea whose material holds a drawn reflection
// shows it, a camera drawn from inside another's announcement leaves that camera's picture
// alone, and a mirrored view cuts the ground under the sea as a view from above does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WaterReflection.h"
#include "engine/window/WorldRenderer.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr int kWidth = 160, kHeight = 90;

struct SeaWindow {
    SeaWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine.EmptyScene();
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        opened = window.Open(settings, error);
        sea = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
        sea->GetGameObject().SetLayer(4);
        sea->SetShape(PrimitiveShape::Plane);
        sea->GetMaterial().SetShaderName("Water");
        sea->GetMaterial().SetColor({0.05f, 0.2f, 0.6f, 1});
        sea->GetTransform().SetLocalScale({20, 1, 20});
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 3, -8});
        camera->GetTransform().SetEulerAngles({30, 0, 0});
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // A camera that draws only on request, into a small texture, in plain red.
        auto* mirrorObject = GameObject::Create("Mirror");
        mirror = mirrorObject->AddComponent<Camera>();
        mirror->SetEnabled(false);
        mirror->SetClearFlags(CameraClearFlags::SolidColor);
        mirror->SetBackgroundColor({0.9f, 0.05f, 0.05f, 1});
        mirror->SetCullingMask(0);
        texture = std::make_shared<RenderTexture>(64, 64, 1);
        mirror->SetTargetTexture(texture);
    }
    TestImage Draw() {
        engine.Step();
        window.Render();
        TestImage image{kWidth, kHeight, Screenshot::ReadPixels(kWidth, kHeight)};
        window.Present();
        return image;
    }
    TestEngine engine;
    GameWindow window;
    std::string error;
    bool opened = false;
    MeshRenderer* sea = nullptr;
    Camera* camera = nullptr;
    Camera* mirror = nullptr;
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace

TEST(WindowWaterReflection, ASeaHoldingADrawnReflectionShowsIt) {
    SeaWindow scene;
    ASSERT_TRUE(scene.opened) << scene.error;
    const auto plain = scene.Draw().At(kWidth / 2, kHeight / 3);
    EXPECT_GT(plain[2], plain[0]) << "the sea's own blue";
    // Set but never drawn: nothing to show yet.
    scene.sea->GetMaterial().SetTexture("_ReflectionTex", scene.texture);
    const auto undrawn = scene.Draw().At(kWidth / 2, kHeight / 3);
    EXPECT_TRUE(Near(undrawn, plain, 3));
    scene.mirror->Render();
    const auto reflecting = scene.Draw().At(kWidth / 2, kHeight / 3);
    EXPECT_GT(reflecting[0], reflecting[2]) << "the red picture of the mirror shows in the sea";
}

TEST(WindowWaterReflection, ACameraDrawnWhenTheSeaIsAnnouncedLeavesThePictureAlone) {
    SeaWindow scene;
    ASSERT_TRUE(scene.opened) << scene.error;
    auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    box->SetShape(PrimitiveShape::Box);
    box->GetMaterial().SetColor({0.9f, 0.8f, 0.1f, 1});
    box->GetTransform().SetPosition({-1.5f, 1, 2});
    // Drawn after the sea, as everything see-through is.
    auto* glass = GameObject::Create("Glass")->AddComponent<MeshRenderer>();
    glass->SetShape(PrimitiveShape::Sphere);
    glass->GetMaterial().SetColor({0.1f, 0.9f, 0.2f, 0.6f});
    glass->GetTransform().SetPosition({1.5f, 1, 2});
    // The other camera sees both from elsewhere.
    scene.mirror->SetCullingMask(~(1 << 4));
    scene.mirror->GetTransform().SetPosition({4, 6, -3});
    scene.mirror->GetTransform().SetEulerAngles({50, -30, 0});
    const TestImage alone = scene.Draw();
    int announced = 0;
    scene.sea->OnWillRenderObject().Subscribe([&](Camera& camera) {
        if (&camera != scene.camera) return;
        ++announced;
        scene.mirror->Render();  // as the reflection does: another camera, drawn at once
    });
    const TestImage withMirror = scene.Draw();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(scene.texture->RenderCount(), 1u);
    int differing = 0;
    for (int y = 0; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 3) differing += Near(alone.At(x, y), withMirror.At(x, y), 3) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

TEST(WindowWaterReflection, AMirroredViewLeavingTheSeaOutStillCutsTheGroundUnderIt) {
    SeaWindow scene;
    ASSERT_TRUE(scene.opened) << scene.error;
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
    scene.sea->GetTransform().SetPosition({10, 1, 8});
    scene.sea->GetTransform().SetLocalScale({5, 1, 5});
    const int all = static_cast<int>(terrain->GetMesh().indices.size() / 3);
    scene.camera->GetTransform().SetPosition({10, 6, -12});
    scene.camera->GetTransform().SetEulerAngles({0, 0, 0});
    scene.Draw();
    const int fromAbove = scene.window.World().LastStats().terrainTriangles;
    ASSERT_LT(fromAbove, all * 9 / 10);
    // The same view mirrored at the sea (its eye under the water), the sea's layer left out.
    Matrix4 mirror(1);
    mirror[1][1] = -1;
    mirror[3][1] = 2;  // y -> 2 - y: the plane at height 1
    scene.camera->SetWorldToCameraMatrix(scene.camera->WorldToCameraMatrix() * mirror);
    scene.camera->SetCullingMask(~(1 << 4));
    scene.Draw();
    EXPECT_EQ(scene.window.World().LastStats().terrainTriangles, fromAbove);
    // Not mirrored, under the water without seeing the sea: all the ground.
    scene.camera->ResetWorldToCameraMatrix();
    scene.camera->GetTransform().SetPosition({10, 0.5f, -12});
    scene.Draw();
    EXPECT_EQ(scene.window.World().LastStats().terrainTriangles, all);
}

TEST(WindowWaterReflection, PropsCoveringUnderTwoTexelsAreLeftOutOfTheReflection) {
    const float fov60 = 1.0f / std::tan(glm::radians(30.0f));  // the projection's vertical scale
    struct Case {
        const char* name;
        float radius, distance;
        int height;
        bool left;
    };
    const Case cases[] = {
            {"a bait 50 m off on 256 texels", 0.1f, 50, 256, true},
            {"a hut 20 m off", 2, 20, 256, false},
            {"just under two texels", 0.3f, 0.3f * fov60 * 128 / 1.9f, 256, true},
            {"just over two texels", 0.3f, 0.3f * fov60 * 128 / 2.1f, 256, false},
            {"the same bait on a large picture", 0.1f, 50, 4096, false},
            {"the camera inside it", 5, 1, 256, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TooSmallToReflect(c.radius, c.distance, fov60, c.height), c.left) << c.name;
}
