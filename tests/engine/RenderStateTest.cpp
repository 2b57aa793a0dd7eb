/*
 * Loads a small scene from JSON text into an engine without a window and checks what the render
 * side then holds: cameras, the sun, draw lists, shared textures, particles and line points. The
 * fixture registers the scene, loads it and steps one frame before a test body runs, so the bodies
 * look objects up by name and act on live components. The RenderStateValues tests use no fixture:
 * they build an engine of their own and check values that need no scene, such as shader globals,
 * quality limits and material properties.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/DataError.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The texture name "Map" stands both as a camera's target and as a material's texture, which is
// what ties the two together. The map camera comes second in the text but has the lower depth, so
// a list in text order would fail the order check.
const char* kScene = R"({
  "objects": [
    { "name": "MainCamera", "tag": "MainCamera",
      "components": [ { "type": "Camera", "_farClipPlane": 500, "_clearFlags": "SolidColor" } ] },
    { "name": "MapCamera",
      "components": [ { "type": "Camera", "_depth": -1, "_targetTexture": "Map", "_targetTextureSize": [128, 64] } ] },
    { "name": "Sun", "transform": { "rotation": [50, 30, 0] },
      "components": [ { "type": "Light", "_type": "Directional", "_intensity": 1.2 } ] },
    { "name": "Screen",
      "components": [ { "type": "MeshRenderer", "_shape": "Quad",
                        "_material": { "_shader": "Unlit", "_mainTexture": "Map", "_mainTextureOffset": [0.5, 0] } } ] },
    { "name": "Line", "components": [ { "type": "LineRenderer", "_positions": [[0,0,0],[1,2,3]] } ] },
    { "name": "Sparks", "components": [ { "type": "ParticleSystem", "_emissionRate": 60, "_lifetime": 1 } ] }
  ]
})";

class RenderStateScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering makes the name known to LoadScene, so it has to come first.
        SceneManager::RegisterScene("RenderScene", Json::parse(kScene));
        SceneManager::LoadScene("RenderScene");
        engine.Step();
    }
    template <class T>
    T* Find(const std::string& name) {
        // The name must be one from the scene text, as the object found is used without a null
        // check.
        return Object(name)->GetComponent<T>();
    }
    GameObject* Object(const std::string& name) {
        // The leading slash makes this a path from the scene's root, and the objects here are all
        // roots.
        return SceneManager::GetSceneByName("RenderScene")->Find("/" + name);
    }
    // A new fixture is made for each test, so the scene and the render state start afresh with
    // this engine.
    TestEngine engine;
};

}  // namespace

TEST_F(RenderStateScene, SceneDataBuildsCamerasLightsAndRenderers) {
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetGameObject().Name(), "MainCamera");
    EXPECT_EQ(main->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(main->FarClipPlane(), 500);
    // Lower depth draws first.
    auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetGameObject().Name(), "MapCamera");

    ASSERT_NE(Light::Sun(), nullptr);
    EXPECT_FLOAT_EQ(Light::Sun()->Intensity(), 1.2f);
    // The quad, the line and the particle system count as renderers; the cameras and the light do
    // not.
    EXPECT_EQ(Engine::Current().GetRender().renderers.size(), 3u);

    auto* quad = Find<MeshRenderer>("Screen");
    EXPECT_EQ(quad->Shape(), PrimitiveShape::Quad);
    EXPECT_EQ(quad->GetMaterial().MainTextureOffset(), (Vector2{0.5f, 0}));
}

TEST_F(RenderStateScene, ACameraTargetIsTheTextureAMaterialNames) {
    auto* mapCamera = Find<Camera>("MapCamera");
    auto target = mapCamera->TargetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 128);
    // Compares the pointers, not the sizes: both users of the name "Map" must hold the same
    // texture object, or the quad would not show what the camera draws.
    EXPECT_EQ(Find<MeshRenderer>("Screen")->GetMaterial().MainTexture(), target);
    // Headless a render on request only counts.
    mapCamera->Render();
    EXPECT_EQ(target->RenderCount(), 1u);
    EXPECT_TRUE(target->IsCreated());
}

TEST_F(RenderStateScene, DisabledOrDestroyedComponentsLeaveTheDrawLists) {
    auto& render = Engine::Current().GetRender();
    // Disabling a component and deactivating its object both take effect at once: the counts below
    // are read without a step, and the line's leaving takes the renderers from 3 to 2.
    Find<LineRenderer>("Line")->SetEnabled(false);
    Object("Sun")->SetActive(false);
    EXPECT_EQ(render.renderers.size(), 2u);
    EXPECT_EQ(Light::Sun(), nullptr);
    Object::Destroy(Object("MainCamera"));
    // Destruction is given a frame to take effect before the lists are read.
    engine.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    // Only the map camera is left, and without the MainCamera tag it does not stand in as the main
    // one.
    EXPECT_EQ(render.cameras.size(), 1u);
}

TEST_F(RenderStateScene, ParticlesEmitAndStopWithOrWithoutClearing) {
    auto* sparks = Find<ParticleSystem>("Sparks");
    // The rate of 60 a second gives about one particle a frame, so 30 frames leave about 30, and
    // none has yet reached its lifetime of one second.
    engine.Step(30);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_NEAR(sparks->ParticleCount(), 30, 2);
    sparks->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_TRUE(sparks->IsPlaying());  // the emitted ones live out their lives
    // 120 frames are about two seconds, twice the lifetime, so even the last particle emitted has
    // died, and with it the playing state ends.
    engine.Step(120);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsPlaying());

    sparks->Play();
    engine.Step(20);
    EXPECT_GT(sparks->ParticleCount(), 0);
    // Clearing drops the living particles within the call, so no step is needed before the count
    // is zero.
    sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(RenderStateScene, LinePointsAreKeptAndOutOfRangeIndicesIgnored) {
    auto* line = Find<LineRenderer>("Line");
    EXPECT_EQ(line->PositionCount(), 2);
    // The line has two points, so indices 5 and -1 write nothing and do not grow it; reading past
    // the end gives the zero vector.
    line->SetPosition(5, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(7), (Vector3{0, 0, 0}));
    // Growing the count is what makes index 2 valid for the write that follows.
    line->SetPositionCount(3);
    line->SetPosition(2, {4, 5, 6});
    // The line's object has no transform in the scene text, so its world points equal the ones
    // set.
    EXPECT_EQ(line->WorldPositions().back(), (Vector3{4, 5, 6}));
}

TEST(RenderStateValues, ShaderGlobalsKeywordsAndPropertyIds) {
    TestEngine engine;
    EXPECT_EQ(Shader::PropertyToID("Ocean_ColorBase"), Shader::PropertyToID("Ocean_ColorBase"));
    EXPECT_NE(Shader::PropertyToID("Ocean_ColorBase"), Shader::PropertyToID("Ocean_ColorReflection"));
    Shader::SetGlobalColor("Ocean_ColorBase", {0.1f, 0.2f, 0.3f, 1});
    // Set by id here and read back by name below: both ways must reach the same value.
    Shader::SetGlobalFloat(Shader::PropertyToID("Terrain_ShadowDistance"), 40);
    Shader::SetGlobalVector("Light_Direction", {0, 1, 0, 0});
    EXPECT_EQ(Shader::GetGlobalColor("Ocean_ColorBase"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("Terrain_ShadowDistance"), 40);
    EXPECT_EQ(Shader::GetGlobalVector("Light_Direction"), (Vector4{0, 1, 0, 0}));
    // A name that was never set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("Never_Set"), 0);
    Shader::EnableKeyword("_SUNDISK_NONE");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_SUNDISK_NONE"));
    Shader::DisableKeyword("_SUNDISK_NONE");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_SUNDISK_NONE"));
}

TEST(RenderStateValues, GlobalsBelongToOneEngine) {
    {
        TestEngine first;
        Shader::SetGlobalFloat("_Alpha", 1);
        RenderSettings::SetFogColor({1, 0, 0, 1});
    }
    TestEngine second;
    EXPECT_FALSE(Shader::HasGlobal(Shader::PropertyToID("_Alpha")));
    EXPECT_NE(RenderSettings::FogColor(), (Color{1, 0, 0, 1}));
}

TEST(RenderStateValues, QualitySettingsClampWhatCannotBe) {
    TestEngine engine;
    QualitySettings::SetQualityLevel(7);
    // The levels run from 0 to 2 here: 7 comes down to 2 and -3 comes up to 0.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // A rate of zero is turned into -1, while a positive rate such as 120 is kept as given.
    QualitySettings::SetTargetFrameRate(0);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), -1);
    QualitySettings::SetTargetFrameRate(120);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), 120);
    QualitySettings::SetVSyncCount(9);
    EXPECT_EQ(QualitySettings::VSyncCount(), 4);
}

TEST(RenderStateValues, MaterialTextureOffsetAndNamedValues) {
    TestEngine engine;
    Material material;
    // Written through the property name and read through the main-texture accessor, which must be
    // the same slot.
    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(material.MainTextureOffset(), (Vector2{0.25f, 0.5f}));
    EXPECT_FALSE(material.HasProperty("_ReflectionTex"));
    material.SetTexture("_ReflectionTex", std::make_shared<RenderTexture>(64, 64));
    EXPECT_TRUE(material.HasProperty("_ReflectionTex"));
    // In the same way "_Color" is the slot that GetColor reads when given no name.
    material.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(material.GetColor(), (Color{1, 0, 0, 1}));
}

TEST(RenderStateValues, AnUnknownShapeNamesItsFileAndField) {
    TestEngine engine;
    const Json scene = Json::parse(R"({"objects": [{"name": "A",
        "components": [{"type": "MeshRenderer", "_shape": "Teapot"}]}]})");
    // BuildScene lets the DataError out to its caller, so the test can read the message, which
    // must carry both the file name passed in and the field at fault.
    try {
        SceneLoader::BuildScene(scene, "Broken.json");
        FAIL() << "no error";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find("_shape"), std::string::npos) << message;
    }
}
