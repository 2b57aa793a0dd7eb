/*
 * Checks the graphics quality model and the water level it holds, in a one-object scene built from
 * JSON. GraphicsScene starts an engine, loads the scene and finds the graphics model through
 * ModelsSystem, then the water model through the graphics model. The tests change a setting, count
 * the notifications and, for the preset, read the saved file back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/graphics/GraphicsQualityModel.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

struct GraphicsScene {
    GraphicsScene() {
        SceneManager::RegisterScene("Graphics", Json::parse(R"({ "objects": [ { "name": "Core", "components": [
            { "type": "StorageModel" },
            { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } },
                                                   { "field": "_graphicsQualityModel", "object": { "ref": "/Core" } } ] },
            { "type": "WaterQualityModel" },
            { "type": "GraphicsQualityModel", "waterQualityModel": { "ref": "/Core", "component": "WaterQualityModel" } } ] } ] })"));
        SceneManager::LoadScene("Graphics");
        graphics = ModelsSystem::Instance()->Get<GraphicsQualityModel>();
        // The null check lets a failed lookup reach the ASSERT_NE lines of the first test as a
        // plain failure instead of a crash here.
        water = graphics ? graphics->GetWaterQualityModel() : nullptr;
    }
    // Must stay a member, not a local of the constructor: the engine has to be up before the
    // constructor body loads the scene and must outlive both pointers.
    TestEngine engine;
    GraphicsQualityModel* graphics = nullptr;
    WaterQualityModel* water = nullptr;
};

}  // namespace

TEST(GraphicsQuality, ModelIsFoundThroughTheRegistryAndHoldsTheWaterLevelAtLowByDefault) {
    GraphicsScene scene;
    ASSERT_NE(scene.graphics, nullptr);
    ASSERT_NE(scene.water, nullptr);
    EXPECT_EQ(scene.water->WaterQualitySettingsID(), WaterQualitySettingsID::Low);
    EXPECT_EQ(scene.graphics->QualityPreset(), GraphicsQualityPreset::Mid);
}

TEST(GraphicsQuality, WaterLevelTellsItsChangeAtOnceAndTheRaisedFlagOnceInTheNextFrame) {
    GraphicsScene scene;
    int changes = 0;
    scene.water->OnChange.Subscribe([&] { ++changes; });
    scene.water->SetWaterQualitySettingsID(WaterQualitySettingsID::High);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scene.water->WaterQualitySettingsID(), WaterQualitySettingsID::High);
    // Three frames pass but the count only goes from 1 to 2, so the frame that reports the flag
    // also clears it.
    scene.water->change = true;
    scene.engine.Step(3);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(scene.water->change);
}

TEST(GraphicsQuality, EveryPresetChoiceIsToldAndSavedUnderItsFieldName) {
    GraphicsScene scene;
    int told = 0;
    scene.graphics->OnQualityPresetChanged.Subscribe([&] { ++told; });
    scene.graphics->SetQualityPreset(GraphicsQualityPreset::Hight);
    scene.graphics->SetQualityPreset(GraphicsQualityPreset::Hight);  // the same choice again re-applies
    EXPECT_EQ(told, 2);
    // The quiet setter leaves the count at 2, yet its value is the one found in the file.
    scene.graphics->SetQualityPresetQuietly(GraphicsQualityPreset::Low);
    EXPECT_EQ(told, 2);
    ModelsSystem::Instance()->Get<StorageModel>()->SaveChanged();
    // Saving may still be running when SaveChanged returns, so the file is read after this wait.
    scene.engine.WaitForSaves();
    std::ifstream file(scene.engine.DataDir() / GraphicsQualityModel::Data().UUID());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"QualityPreset\":0"), std::string::npos) << text;
}
