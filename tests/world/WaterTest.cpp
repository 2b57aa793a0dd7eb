/*
 * Drives the water through its quality levels and checks what the sea then shows: its material,
 * reflection, sun direction and depth mode. A level set on the quality model reaches the water
 * controller as an event, and the tests read the outcome from the sea's renderer, the reflection,
 * the update model and the world camera. A reflection starts when a test tells the sea's renderer
 * that a camera is about to draw it. The fixture takes over the engine's camera render hook, so
 * each render asked for leaves a record. Each test builds its own scene, which starts at Low.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/graphics/GraphicsQualityModel.h"
#include "core/injection/ModelsSystem.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"
#include "world/water/WaterController.h"

using namespace game;

namespace {

// The sea with three levels: Low plain, Medium glossy with a depth texture, High glossy with
// a depth texture and a 256-pixel reflection. Each level's colour tells its material.
const char* kWaterScene = R"({ "objects": [
  { "name": "Core", "components": [
      { "type": "StorageModel" },
      { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } },
                                             { "field": "_graphicsQualityModel", "object": { "ref": "/Core" } } ] },
      { "type": "GameUpdateModel" },
      { "type": "WaterQualityModel" },
      { "type": "GraphicsQualityModel", "waterQualityModel": { "ref": "/Core", "component": "WaterQualityModel" } } ] },
  { "name": "Sun", "transform": { "rotation": [50, 30, 0] } },
  { "name": "WorldCamera", "transform": { "position": [3, 5, -4], "rotation": [20, 10, 0] },
    "components": [ { "type": "Camera", "_depthTextureMode": 2 } ] },
  { "name": "SkyCamera", "components": [ { "type": "Camera", "_cullingMask": 0 } ] },
  { "name": "Sea", "layer": "Water", "transform": { "position": [0, 2, 0] },
    "components": [
      { "type": "MeshRenderer", "_shape": "Plane", "_material": { "_shader": "Water" } },
      { "type": "WaterReflectionController", "_isCulling": false, "_isNotUsePixelLight": true,
        "_renderLayerMasks": 4294967295,
        "_cameraBackground": { "ref": "/SkyCamera", "component": "Camera" },
        "_renderer": { "ref": "/Sea", "component": "MeshRenderer" } } ] },
  { "name": "Water", "components": [
      { "type": "WaterQualityProvider", "_data": [
          { "_material": { "_shader": "Water", "_color": [0.1, 0, 0] } },
          { "_isHasSunGlossines": true, "_isHasDepth": true, "_material": { "_shader": "Water", "_color": [0.2, 0, 0] } },
          { "_isHasReflections": true, "_isHasSunGlossines": true, "_isHasDepth": true, "_sizeWaterReflectionTexture": 256,
            "_material": { "_shader": "Water", "_color": [0.3, 0, 0] } } ] },
      { "type": "WaterController",
        "_renderer": { "ref": "/Sea", "component": "MeshRenderer" },
        "_waterQualityProvider": { "ref": "/Water", "component": "WaterQualityProvider" },
        "_mirrorReflection": { "ref": "/Sea", "component": "WaterReflectionController" },
        "_sunObject": { "ref": "/Sun" },
        "_gameUpdateModel": { "ref": "/Core", "component": "GameUpdateModel" },
        "_cameraWorld": { "ref": "/WorldCamera", "component": "Camera" } } ] } ] })";

// What the window would see of each render on request.
struct RenderSeen {
    // Compared by address only, to tell which camera rendered.
    Camera* camera;
    // The mask and the values below are copied during the render. Global ones such as inverted
    // culling and the pixel light count are put back once the reflection is done, so they could
    // not be read afterwards.
    int cullingMask;
    bool invertCulling;
    std::shared_ptr<RenderTexture> target;
    Matrix4 worldToCamera;
    Matrix4 projection;
    int pixelLights;
};

// The water scene loaded into an engine, with plain pointers to the parts the tests use. The
// loaded scene holds those parts, so the pointers are good only while it stays loaded. The render
// hook captures this object's address, so a fixture must stay where it was built and not be copied
// or moved.
struct WaterScene {
    explicit WaterScene(const char* scene = kWaterScene) {
        SceneManager::RegisterScene("Water", Json::parse(scene));
        SceneManager::LoadScene("Water");
        auto find = [](const char* name) { return SceneManager::GetActiveScene()->Find(name); };
        quality = ModelsSystem::Instance()->Get<GraphicsQualityModel>()->GetWaterQualityModel();
        controller = find("Water")->GetComponent<WaterController>();
        sea = find("Sea")->GetComponent<MeshRenderer>();
        reflection = find("Sea")->GetComponent<WaterReflectionController>();
        worldCamera = find("WorldCamera")->GetComponent<Camera>();
        skyCamera = find("SkyCamera")->GetComponent<Camera>();
        update = find("Core")->GetComponent<GameUpdateModel>();
        sun = &find("Sun")->GetTransform();
        // The record is pushed before onRender is called, so a render started from inside another
        // one would land behind it in the list and show up in the count.
        Engine::Current().GetRender().renderCamera = [this](Camera& camera) {
            renders.push_back({&camera, camera.CullingMask(), RenderSettings::InvertCulling(), camera.TargetTexture(),
                               camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), QualitySettings::PixelLightCount()});
            if (onRender) onRender(camera);
        };
    }
    // The destructor body runs before the members are destroyed, so the hook is cleared while the
    // engine still exists and before the list and callback it uses are gone.
    ~WaterScene() { Engine::Current().GetRender().renderCamera = nullptr; }
    void SetLevel(WaterQualitySettingsID id) { quality->SetWaterQualitySettingsID(id); }
    // Being in the engine's renderer list is what counts as drawn here; the renderer object itself
    // may well exist without being in it.
    bool SeaDrawn() const {
        const auto& list = Engine::Current().GetRender().renderers;
        return std::find(list.begin(), list.end(), sea) != list.end();
    }

    // Declared first, so it is built before the constructor body loads the scene and destroyed
    // after the other members.
    TestEngine engine;
    WaterQualityModel* quality = nullptr;
    WaterController* controller = nullptr;
    MeshRenderer* sea = nullptr;
    WaterReflectionController* reflection = nullptr;
    Camera* worldCamera = nullptr;
    Camera* skyCamera = nullptr;
    GameUpdateModel* update = nullptr;
    Transform* sun = nullptr;
    // In the order the renders were asked for; a test that counts per case has to clear it first.
    std::vector<RenderSeen> renders;
    // Optional, and run inside the hook, so a test can act while a reflection is still being
    // rendered.
    std::function<void(Camera&)> onRender;
};

}  // namespace

TEST(Water, EachLevelAppliedOnTheQualityEventSetsMaterialReflectionSunStepAndDepth) {
    WaterScene scene;
    struct Case {
        WaterQualitySettingsID level;
        float red;  // tells the level's material
        bool reflection;
        // 0 stands for no texture at all.
        int textureSize;
        bool sunStep;
        int depthMode;
    };
    // Starting from Low, the order enters High both from Low and from Medium and drops from High
    // straight to Low. What one level turns on, the next must turn off or carry over: Medium to
    // High keeps the sun step and adds the reflection.
    const Case cases[] = {
            {WaterQualitySettingsID::High, 0.3f, true, 256, true, DepthTextureMode::Depth},
            {WaterQualitySettingsID::Low, 0.1f, false, 0, false, DepthTextureMode::DepthNormals},
            {WaterQualitySettingsID::Medium, 0.2f, false, 0, true, DepthTextureMode::Depth},
            {WaterQualitySettingsID::High, 0.3f, true, 256, true, DepthTextureMode::Depth},
            {WaterQualitySettingsID::Low, 0.1f, false, 0, false, DepthTextureMode::DepthNormals},
    };
    // Enabled, the sea took the model's level at once: Low.
    EXPECT_FLOAT_EQ(scene.sea->GetMaterial().GetColor().r, 0.1f);
    for (const Case& c : cases) {
        // No frame is stepped before the checks, so the controller must have applied the level by
        // the time this call returns.
        scene.SetLevel(c.level);
        const std::string name = EnumToString(c.level);
        EXPECT_FLOAT_EQ(scene.sea->GetMaterial().GetColor().r, c.red) << name;
        EXPECT_EQ(scene.reflection->Enabled(), c.reflection) << name;
        // Without a reflection the component must also let go of its target camera and texture,
        // not merely be disabled.
        EXPECT_EQ(scene.reflection->GetCameraTarget(), c.reflection ? scene.worldCamera : nullptr) << name;
        const auto& texture = scene.reflection->ReflectionTexture();
        EXPECT_EQ(texture ? texture->Width() : 0, c.textureSize) << name;
        EXPECT_EQ(texture ? texture->Height() : 0, c.textureSize) << name;
        // The reflection camera lives exactly while the reflection is on.
        EXPECT_EQ(scene.reflection->GetCameraRender() != nullptr, c.reflection) << name;
        EXPECT_EQ(scene.controller->SunStepRegistered(), c.sunStep) << name;
        // The two levels with _isHasDepth give Depth; Low, without it, gives DepthNormals.
        EXPECT_EQ(scene.worldCamera->GetDepthTextureMode(), c.depthMode) << name;
    }
}

TEST(Water, SwitchingBackToAReflectingLevelMakesANewTextureAndSameSizeKeepsIt) {
    WaterScene scene;
    scene.SetLevel(WaterQualitySettingsID::High);
    // Holding a share keeps the old texture object alive after the controller lets go of it. That
    // allows asking it later whether it was released, and no new texture can take its address and
    // pass for the old one.
    const std::shared_ptr<RenderTexture> first = scene.reflection->ReflectionTexture();
    ASSERT_NE(first, nullptr);
    Camera* firstCamera = scene.reflection->GetCameraRender();
    // High already made a 256-pixel texture, so asking for the same size must not replace it.
    scene.reflection->SetRenderTextureSize(256);
    EXPECT_EQ(scene.reflection->ReflectionTexture(), first);
    scene.SetLevel(WaterQualitySettingsID::Low);
    EXPECT_EQ(scene.reflection->ReflectionTexture(), nullptr);
    // Dropping the pointer is not enough: the texture's own storage must be released even though
    // this test still holds the object.
    EXPECT_FALSE(first->IsCreated());
    scene.SetLevel(WaterQualitySettingsID::High);
    ASSERT_NE(scene.reflection->ReflectionTexture(), nullptr);
    EXPECT_NE(scene.reflection->ReflectionTexture(), first);
    EXPECT_NE(scene.reflection->GetCameraRender(), nullptr);
    (void)firstCamera;
    // A different size replaces the texture, and a size of 0 leaves none.
    scene.reflection->SetRenderTextureSize(128);
    EXPECT_EQ(scene.reflection->ReflectionTexture()->Width(), 128);
    scene.reflection->SetRenderTextureSize(0);
    EXPECT_EQ(scene.reflection->ReflectionTexture(), nullptr);
}

TEST(Water, SunStepRunsOncePerFrameAcrossGlossyLevelsAndFeedsTheWayToTheSun) {
    WaterScene scene;
    // Other parts of the scene may listen too, so the counts are compared with this starting
    // value.
    const std::size_t before = scene.update->OnUpdate.ListenerCount();
    scene.SetLevel(WaterQualitySettingsID::Medium);
    scene.SetLevel(WaterQualitySettingsID::High);
    scene.SetLevel(WaterQualitySettingsID::Medium);
    // Three glossy levels in a row must leave one listener. One added per level would run the step
    // three times a frame.
    EXPECT_EQ(scene.update->OnUpdate.ListenerCount(), before + 1);
    // The direction is written by the update step, so a frame has to pass before the material is
    // read.
    scene.engine.Step();
    const Material& material = scene.sea->GetMaterial();
    const int id = Shader::PropertyToID("_LightDirection");
    ASSERT_TRUE(material.HasProperty(id));
    // The sun shines along its forward axis, +z, so the way back to it is -z turned by its
    // rotation. Its 50-degree pitch tips forward downwards, which makes the y of the reverse
    // positive.
    const Vector3 toSun = scene.sun->Rotation() * Vector3(0, 0, -1);
    const Vector4 fed = material.GetVector(id);
    EXPECT_NEAR(fed.x, toSun.x, 1e-5f);
    EXPECT_NEAR(fed.y, toSun.y, 1e-5f);
    EXPECT_NEAR(fed.z, toSun.z, 1e-5f);
    // The fourth component is exactly 0, as for a direction, which has no position.
    EXPECT_EQ(fed.w, 0.0f);
    EXPECT_GT(fed.y, 0.0f);  // the sun stands above the sea
    scene.SetLevel(WaterQualitySettingsID::Low);
    EXPECT_EQ(scene.update->OnUpdate.ListenerCount(), before);
    // Disabled, the controller neither follows the level nor keeps the step.
    scene.SetLevel(WaterQualitySettingsID::Medium);
    // Medium has just registered the step again, so the count falls here from one above the start
    // back to the start.
    scene.controller->SetEnabled(false);
    EXPECT_EQ(scene.update->OnUpdate.ListenerCount(), before);
    scene.SetLevel(WaterQualitySettingsID::High);
    // Medium had left the reflection off and High would turn it on, so finding it still off shows
    // that the level was not followed.
    EXPECT_FALSE(scene.reflection->Enabled());
}

// Builds the scene from an altered copy of the JSON in which Medium has no material.
TEST(Water, ALevelWithoutItsMaterialHidesTheSeaAndOneWithItShowsItAgain) {
    std::string text = kWaterScene;
    const std::string medium = R"({ "_isHasSunGlossines": true, "_isHasDepth": true, "_material": { "_shader": "Water", "_color": [0.2, 0, 0] } })";
    // The searched text must match the scene's Medium entry character for character. If the two
    // drift apart, find returns npos and replace throws std::out_of_range, so the test cannot go
    // on with an unaltered scene.
    text.replace(text.find(medium), medium.size(), R"({ "_isHasDepth": true })");
    WaterScene scene(text.c_str());
    EXPECT_TRUE(scene.SeaDrawn());
    scene.SetLevel(WaterQualitySettingsID::Medium);
    EXPECT_FALSE(scene.sea->HasMaterial());
    // The sea leaves the renderer list rather than being drawn with the material of the level
    // before.
    EXPECT_FALSE(scene.SeaDrawn());
    scene.SetLevel(WaterQualitySettingsID::High);
    EXPECT_TRUE(scene.SeaDrawn());
    EXPECT_FLOAT_EQ(scene.sea->GetMaterial().GetColor().r, 0.3f);
}

TEST(Water, LevelNoneIsRefusedWithALineAndTheSeaKeepsItsLook) {
    WaterScene scene;
    scene.SetLevel(WaterQualitySettingsID::High);
    // Declared ahead of the refused call so that it is in place when the error line is written.
    ExpectErrors expected{"no water settings for level None"};
    scene.SetLevel(WaterQualitySettingsID::None);
    // A red of 0.3 is High's material, so the refused level changed nothing.
    EXPECT_FLOAT_EQ(scene.sea->GetMaterial().GetColor().r, 0.3f);
    EXPECT_TRUE(scene.reflection->Enabled());
}

TEST(Water, ReflectionIsTwoMirroredRendersIntoOneTextureWithoutLayerThree) {
    WaterScene scene;
    scene.SetLevel(WaterQualitySettingsID::High);
    const std::shared_ptr<RenderTexture> texture = scene.reflection->ReflectionTexture();
    struct Case {
        int cameraMask;
        int renderLayerMasks;
    };
    // Whatever the masks allow, layer 3 (bit 8) stays out; the masks take their own layers out too.
    const Case cases[] = {{-1, -1}, {8, -1}, {-1, 8 | 16}, {0x7fffffff, ~16}};
    // The second render's mask is the camera's mask and the layer masks with bit 8 cleared. The
    // four cases come to all layers but 3, then 0, since 8 was the only bit, then 16, and last
    // 0x7fffffe7.
    for (const Case& c : cases) {
        // Each case must account for its own two renders.
        scene.renders.clear();
        scene.worldCamera->SetCullingMask(c.cameraMask);
        // The cast turns -1 into a mask with all 32 bits set.
        scene.reflection->SetRenderLayerMasks(LayerMask{static_cast<std::uint32_t>(c.renderLayerMasks)});
        // Stands for the world camera being about to draw the sea, which is what sets off the
        // reflection.
        scene.sea->NotifyWillRender(*scene.worldCamera);
        ASSERT_EQ(scene.renders.size(), 2u) << c.cameraMask << " " << c.renderLayerMasks;
        for (const RenderSeen& seen : scene.renders) {
            EXPECT_EQ(seen.camera, scene.reflection->GetCameraRender());
            EXPECT_EQ(seen.target, texture);
            // Mirroring flips the winding of triangles, so culling has to be inverted while the
            // view is mirrored.
            EXPECT_TRUE(seen.invertCulling);
            // The scene sets _isNotUsePixelLight, so the count is 0 during the render and has to
            // be back at 4 afterwards.
            EXPECT_EQ(seen.pixelLights, 0);
            EXPECT_EQ(seen.cullingMask & 8, 0) << c.cameraMask << " " << c.renderLayerMasks;
        }
        // First the background camera's view, then the world camera's.
        EXPECT_EQ(scene.renders[0].cullingMask, 0);
        EXPECT_EQ(scene.renders[1].cullingMask, c.cameraMask & c.renderLayerMasks & ~8);
    }
    // These are global settings: left changed, they would affect whatever is rendered next.
    EXPECT_FALSE(RenderSettings::InvertCulling());
    EXPECT_EQ(QualitySettings::PixelLightCount(), 4);
    EXPECT_FALSE(WaterReflectionController::IsRendering());
    EXPECT_EQ(scene.sea->GetMaterial().GetTexture("_ReflectionTex"), texture);
    // Placed back at the world camera's own position.
    const Vector3 at = scene.reflection->GetCameraRender()->GetTransform().Position();
    EXPECT_NEAR(glm::distance(at, scene.worldCamera->GetTransform().Position()), 0.0f, 1e-4f);
}

TEST(Water, OnlyTheTargetCameraStartsAReflectionAndNeverFromInsideOne) {
    WaterScene scene;
    scene.sea->NotifyWillRender(*scene.worldCamera);
    EXPECT_TRUE(scene.renders.empty());  // Low has no reflection
    scene.SetLevel(WaterQualitySettingsID::High);
    // The sky camera is not the reflection's target, so its drawing the sea starts nothing.
    scene.sea->NotifyWillRender(*scene.skyCamera);
    EXPECT_TRUE(scene.renders.empty());
    // A reflection render that draws the sea again (as another water seen in it would) starts none.
    scene.onRender = [&](Camera&) { scene.sea->NotifyWillRender(*scene.worldCamera); };
    scene.sea->NotifyWillRender(*scene.worldCamera);
    EXPECT_EQ(scene.renders.size(), 2u);
    scene.onRender = nullptr;
    scene.sea->SetEnabled(false);
    // A disabled sea starts no reflection, so the count stays at the two from before.
    scene.sea->NotifyWillRender(*scene.worldCamera);
    EXPECT_EQ(scene.renders.size(), 2u);
}

TEST(Water, TheMirroredViewSeesTheWorldUpsideDownAndClipsAtTheWaterPlane) {
    WaterScene scene;
    // A plane at height 2 facing up maps a camera at (0, 5, 0) to (0, -1, 0).
    const Matrix4 mirror = WaterReflectionController::CalculateReflectionMatrix({0, 1, 0, -2});
    const Vector4 image = mirror * Vector4(0, 5, 0, 1);
    EXPECT_NEAR(image.x, 0, 1e-6f);
    EXPECT_NEAR(image.y, -1, 1e-6f);
    EXPECT_NEAR(image.z, 0, 1e-6f);
    EXPECT_EQ(WaterReflectionController::Sign(-3), -1);
    EXPECT_EQ(WaterReflectionController::Sign(0.5f), 1);
    EXPECT_EQ(WaterReflectionController::Sign(0), 0);

    scene.SetLevel(WaterQualitySettingsID::High);
    // The mirrored matrices exist only once a reflection has been rendered, and the record keeps
    // them as they were then.
    scene.sea->NotifyWillRender(*scene.worldCamera);
    ASSERT_EQ(scene.renders.size(), 2u);
    // The second render is the world camera's view; the first is the background's.
    const RenderSeen& seen = scene.renders[1];
    const Matrix4 viewProjection = seen.projection * seen.worldToCamera;
    auto ndc = [&](const Vector3& world) {
        // Dividing by w gives normalized device coordinates, where the near plane lies at z = -1
        // and the far plane at 1.
        const Vector4 clip = viewProjection * Vector4(world, 1);
        return Vector3(clip) / clip.w;
    };
    // A point on the water in view lies on the near plane; one above it is drawn where its
    // mirror image shows to the world camera, and is in front of the near plane.
    const Vector3 onWater{2, 2, 6};
    EXPECT_NEAR(ndc(onWater).z, -1.0f, 1e-3f);
    const Vector3 above{2.5f, 3, 7};
    const Matrix4 worldViewProjection = scene.worldCamera->ProjectionMatrix() * scene.worldCamera->WorldToCameraMatrix();
    // The point at height 3 has its mirror image at 4 - 3 = 1. The mirrored camera must put the
    // real point where the world camera would put that image, or the reflection would not line up
    // on the sea.
    const Vector4 seenImage = worldViewProjection * Vector4(2.5f, 1, 7, 1);
    EXPECT_NEAR(ndc(above).x, seenImage.x / seenImage.w, 1e-4f);
    EXPECT_NEAR(ndc(above).y, seenImage.y / seenImage.w, 1e-4f);
    EXPECT_GT(ndc(above).z, -1.0f);
    EXPECT_LT(ndc(above).z, 1.0f);
    // A point under the water is cut away by the near plane.
    EXPECT_LT(ndc({2.5f, 1, 7}).z, -1.0f);
}
