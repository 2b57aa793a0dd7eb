/*
 * Follows start-up from the loading screen to the main scene and checks when the start scene is
 * let go. The loading controller shows a bar while the main scene loads over the start scene; a
 * performance probe then measures the frame rate and marks a saved check as done, and that mark
 * lets another controller unload the start scene. StartUpScene enters after loading, with
 * controllers wired by hand, while LoadingRun and the last test use the start scene as shipped.
 * Time advances only through engine steps, so step counts and frame lengths decide what has
 * happened at each check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/frameloop/CoroutineModel.h"
#include "engine/app/Assets.h"
#include "core/injection/ModelsSystem.h"
#include "core/scenes/LoadingSceneController.h"
#include "core/scenes/PerformanceStartCheckController.h"
#include "core/scenes/UnloadStartSceneController.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// One object holds each model the controllers need. The storage and water quality references are
// written out because they are resolved while the scene loads.
Json CheckScene() {
    return Json::parse(R"({ "objects": [ { "name": "Core", "components": [
        { "type": "StorageModel" },
        { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } } ] },
        { "type": "CoroutineModel" }, { "type": "PerformanceStartCheckModel" },
        { "type": "WaterQualityModel" },
        { "type": "GraphicsQualityModel", "waterQualityModel": { "ref": "/Core", "component": "WaterQualityModel" } } ] } ] })");
}

// The start scene (build index 0) with the main scene loaded over it, as after loading.
struct StartUpScene {
    explicit StartUpScene(bool checkedBefore = false) {
        if (checkedBefore) {
            // The file must be there before the main scene loads, since the check model reads its
            // saved state then. A default record is built only to ask for the file name.
            PerformanceStartCheckModel::Data saved;
            std::ofstream(engine.DataDir() / saved.UUID()) << R"({"performanceChecked":true})";
        }
        // Registered first, so this empty scene has build index 0, the index by which the start
        // scene is looked up.
        SceneManager::RegisterScene("StartScene", Json{{"objects", Json::array()}});
        SceneManager::RegisterScene("GameScene", CheckScene());
        SceneManager::LoadScene("StartScene");
        auto load = SceneManager::LoadSceneAsync("GameScene");
        // Loading over another scene is asynchronous and needs frames to finish; the scene handle
        // is used only after that.
        engine.StepUntil([&] { return load->IsDone(); });
        SceneManager::SetActiveScene(load->GetScene());
        model = SceneManager::FindObjectOfType<PerformanceStartCheckModel>();
        // These controllers live outside the scene, so nothing injects their models. They stay
        // disabled until a test enables them.
        unload.performanceStartCheckModel.Assign(model);
        probe.performanceStartCheckModel.Assign(model);
        probe.coroutineModel.Assign(SceneManager::FindObjectOfType<CoroutineModel>());
        graphics = SceneManager::FindObjectOfType<GraphicsQualityModel>();
        probe.graphicsQualityModel.Assign(graphics);
    }
    bool StartSceneLoaded() const { return SceneManager::GetSceneByBuildIndex(0) != nullptr; }
    // Declared before the controllers, so it is destroyed after them and they never outlive the
    // engine.
    TestEngine engine;
    PerformanceStartCheckModel* model = nullptr;
    GraphicsQualityModel* graphics = nullptr;
    UnloadStartSceneController unload;
    PerformanceStartCheckController probe;
};

}  // namespace

TEST(SceneLoading, StartSceneIsUnloadedWhenTheFirstStartCheckFinishes) {
    StartUpScene scene;
    ASSERT_EQ(SceneManager::BuildIndexOf("StartScene"), 0);
    scene.unload.Enable();
    // A few frames with the check still open show that enabling the controller does not unload
    // anything by itself.
    scene.engine.Step(3);
    EXPECT_TRUE(scene.StartSceneLoaded());
    scene.model->SetPerformanceChecked(true);
    // The unload is only requested by the check's event; the frame carries it out.
    scene.engine.Step();
    EXPECT_FALSE(scene.StartSceneLoaded());
    // A second completion finds nothing to unload.
    scene.model->SetPerformanceChecked(true);
    scene.engine.Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "GameScene");
}

TEST(SceneLoading, SavedCheckUnloadsTheStartSceneAtOnceAndSkipsTheProbe) {
    StartUpScene scene(true);
    scene.probe.Enable();
    // The check was completed in an earlier run, so no event will come. Enabling has to look at
    // the stored state as well as subscribe, or the start scene would stay for good.
    scene.unload.Enable();
    scene.engine.Step();
    EXPECT_FALSE(scene.StartSceneLoaded());
    EXPECT_FALSE(scene.probe.LowPerformance());
}

TEST(SceneLoading, ProbeJudgesTheFrameRateThenMarksTheCheckDoneAndSavesIt) {
    struct Case {
        float frame;
        bool low;
        GraphicsQualityPreset preset;
    };
    // 60 and 20 frames per second: a slow device drops to Low, a fresh install keeps Mid.
    for (const Case& c : {Case{1.0f / 60.0f, false, GraphicsQualityPreset::Mid},
                          Case{0.05f, true, GraphicsQualityPreset::Low}}) {
        StartUpScene scene;
        int presetEvents = 0;
        // Counts preset changes, so a fast device can be shown to cause no event at all instead of
        // one that sets the same preset again.
        scene.graphics->OnQualityPresetChanged.Subscribe([&] { ++presetEvents; });
        scene.unload.Enable();
        scene.probe.Enable();
        // The delay plus eight samples 0.2 s apart: 2.6 s.
        scene.engine.Step(static_cast<int>(2.4f / c.frame), c.frame);
        EXPECT_FALSE(scene.model->PerformanceChecked()) << c.frame;
        // The predicate watches the start scene instead of the check, so it covers the whole chain
        // from the last sample to the unload.
        EXPECT_TRUE(scene.engine.StepUntil([&] { return !scene.StartSceneLoaded(); }, 200, c.frame)) << c.frame;
        EXPECT_TRUE(scene.model->PerformanceChecked()) << c.frame;
        EXPECT_EQ(scene.probe.LowPerformance(), c.low) << c.frame;
        EXPECT_EQ(scene.graphics->QualityPreset(), c.preset) << c.frame;
        EXPECT_EQ(presetEvents, c.low ? 1 : 0) << c.frame;
        // The finished check is only queued, so it has to be flushed and waited for before the
        // file is read.
        ModelsSystem::Instance()->Get<StorageModel>()->SaveChanged();
        scene.engine.WaitForSaves();
        std::ifstream file(scene.engine.DataDir() / PerformanceStartCheckModel::Data().UUID());
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"performanceChecked\":true"), std::string::npos) << text;
    }
}

TEST(SceneLoading, ProbeStoppedByADisableIsNotDoneAndRunsAgain) {
    StartUpScene scene;
    scene.probe.Enable();
    scene.engine.Step(60);
    scene.probe.Disable();
    // Far more frames than a whole probe takes when it runs. A measurement that went on after
    // Disable would finish here and mark the check as done.
    scene.engine.Step(300);
    EXPECT_FALSE(scene.model->PerformanceChecked());
    // An interrupted probe must not count as a result, so enabling starts it again and it can
    // still finish.
    scene.probe.Enable();
    EXPECT_TRUE(scene.engine.StepUntil([&] { return scene.model->PerformanceChecked(); }, 400));
}

namespace {
// The shipped start scene over a small main scene.
struct LoadingRun {
    LoadingRun() {
        SceneManager::RegisterScene("GameScene", Json::parse(R"({ "objects": [ { "name": "Main" } ] })"));
        SceneManager::LoadScene("StartScene");
        // Only the loading scene exists at this point, so the view belongs to it. The pointer
        // stays usable while that scene is loaded.
        view = SceneManager::FindObjectOfType<LoadingView>();
    }
    TestEngine engine;
    LoadingView* view = nullptr;
};
}  // namespace

TEST(SceneLoading, BarStartsAtZeroWaitsThenClimbsToFullAndTheMainSceneBecomesActive) {
    LoadingRun run;
    ASSERT_NE(run.view, nullptr);
    run.engine.Step();  // the controller starts in the first frame
    EXPECT_EQ(run.view->GetLoadingText()->GetText(), "0 %");
    EXPECT_EQ(run.view->GetLoadingSlider()->Value(), 0.0f);
    // Ten frames of 0.016 s are 0.16 s. Together with the scene count of one below, this shows
    // that the main scene is not even requested during the wait.
    run.engine.Step(10, 0.016f);  // still inside the 0.2 s wait
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(run.view->GetLoadingText()->GetText(), "0 %");

    std::vector<float> values;
    const bool active = run.engine.StepUntil(
        [&] {
            // The predicate also records the bar before it answers, which gives one value for each
            // time it is asked until the main scene is active.
            values.push_back(run.view->GetLoadingSlider()->Value());
            return SceneManager::GetActiveScene()->Name() == "GameScene";
        },
        100, 0.016f);
    ASSERT_TRUE(active);
    // Equal neighbours are allowed: the bar may stand still, but it must never go back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    for (float value : values) EXPECT_LE(value, 1.0f);
    run.engine.Step();
    EXPECT_EQ(run.view->GetLoadingSlider()->Value(), 1.0f);
    EXPECT_EQ(run.view->GetLoadingText()->GetText(), "100 %");
    // Both scenes are loaded, because the loading scene is not unloaded by its own controller.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // The loading screen switches itself off shortly after.
    run.engine.Step(30, 0.016f);
    EXPECT_FALSE(run.view->GetGameObject().ActiveSelf());
}

TEST(SceneLoading, ShownProgressIsTheLoadProgressOverNineTenthsClamped) {
    struct Case {
        float progress, shown;
    };
    // A load reports 0.9 when it is ready, so 0.45 shows as 0.5 and 0.9 as full. Progress of 1
    // would give about 1.11 and is clamped to 1, while negative values and NaN fall to 0.
    for (const Case& c : {Case{0, 0}, Case{0.45f, 0.5f}, Case{0.9f, 1}, Case{1, 1}, Case{-0.1f, 0},
                          Case{std::nanf(""), 0}})
        EXPECT_FLOAT_EQ(LoadingSceneController::ShownProgress(c.progress), c.shown) << c.progress;
    // 45.6 is rounded to 46; cutting off the fraction would show 45.
    EXPECT_EQ(LoadingSceneController::FormatPercent(0.456f), "46 %");
}

TEST(SceneLoading, MissingMainSceneIsReportedAndTheStartSceneStays) {
    ExpectErrors expected{"Cannot load scene NoSuchScene", "the scene NoSuchScene did not load"};
    TestEngine engine;
    LogCapture log;
    SceneManager::LoadScene("StartScene");
    // Set before the first step, because the controller starts in the first frame and would
    // otherwise load the usual main scene.
    SceneManager::FindObjectOfType<LoadingSceneController>()->SetMainSceneName("NoSuchScene");
    // About 0.96 s, well past the 0.2 s wait, so the load has been tried and has failed.
    engine.Step(60, 0.016f);
    EXPECT_GE(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "StartScene");
}

TEST(SceneLoading, TheGameStartsFromTheStartSceneAndLetsItGoAfterTheFirstStartCheck) {
    TestEngine engine;
    LogCapture log;
    // The shipped main scene's game objects (the executable's demo components are not linked here).
    Json main = Assets::LoadJson("scenes/GameScene.json");
    // Keeps only the listed objects, in their original order, so the real configuration is tested
    // without components this test program does not know.
    Json kept = Json::array();
    for (const Json& object : main["objects"])
        for (const char* name : {"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "PlayerModels", "Player"})
            if (object.value("name", "") == name) kept.push_back(object);
    SceneManager::RegisterScene("GameScene", Json{{"objects", kept}});
    SceneManager::LoadScene("StartScene");
    auto* view = SceneManager::FindObjectOfType<LoadingView>();
    ASSERT_NE(view, nullptr);
    // Belongs to the start scene. It is read once more while that scene is kept for the check, and
    // not after the unload.
    Slider* slider = view->GetLoadingSlider();
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene()->Name() == "GameScene"; }, 100));
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(0) != nullptr);  // kept during the first-start check
    engine.Step();
    EXPECT_EQ(slider->Value(), 1.0f);
    // Nothing is enabled or marked by hand here: the controllers in the shipped scenes have to run
    // the probe and the unload themselves.
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetSceneByBuildIndex(0) == nullptr; }, 400));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // The whole start must log no error, which also catches broken references in the shipped
    // scenes.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_TRUE(SceneManager::FindObjectOfType<PerformanceStartCheckModel>()->PerformanceChecked());
}
