// The graphics presets and the frame-rate chain as the engine receives them, and the first
// start's probe sample by sample.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "core/frameloop/CoroutineModel.h"
#include "core/graphics/FrameRateChainDataProvider.h"
#include "core/graphics/GraphicsQualityController.h"
#include "core/graphics/GraphicsQualityModel.h"
#include "core/graphics/ScreenModel.h"
#include "core/injection/ModelsSystem.h"
#include "core/scenes/PerformanceStartCheckController.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonCodec.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// 30, 60 and unlimited frames a second, lowest first.
FrameRateChainDataProvider Chain() {
    // Index and count run in opposite directions: index 0 holds count 2 and index 2 holds count 0.
    // A higher frame rate therefore means a higher index and a lower count.
    FrameRateChainDataProvider chain;
    chain.data = {{30, 2, "30", ""}, {60, 1, "60", ""}, {120, 0, "120", ""}};
    return chain;
}

// Loads a one-object scene with all the models the graphics controller needs and hands the
// controller its model. The controller is left disabled, so a test can still change the models and
// then watch what Enable applies.
struct GraphicsScene {
    // beforeLoad sets the engine up as the game found it at start.
    explicit GraphicsScene(int width = 1920, int height = 1080, const std::function<void()>& beforeLoad = {})
        : engine([&] {
              // The screen size must be known when the engine is constructed, so the options are
              // filled in a lambda inside the initialiser list.
              TestEngine::Options options;
              options.screenWidth = width;
              options.screenHeight = height;
              return options;
          }()) {
        // All components sit on the one object Core, so each reference also names the component it
        // means.
        SceneManager::RegisterScene("Graphics", Json::parse(R"({ "objects": [ { "name": "Core", "components": [
            { "type": "StorageModel" },
            { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } } ] },
            { "type": "CoroutineModel" }, { "type": "PerformanceStartCheckModel", "startDelay": 0.2 },
            { "type": "WaterQualityModel" }, { "type": "ScreenModel" }, { "type": "QualitySettingsWraper" },
            { "type": "FrameRateModel", "_data": { "_uuid": "frame-rate" }, "_frameRateProvider": "assets/FrameRateChain.json" },
            { "type": "GraphicsQualityModel", "waterQualityModel": { "ref": "/Core", "component": "WaterQualityModel" },
              "settings": { "ref": "/Core", "component": "QualitySettingsWraper" },
              "screenModel": { "ref": "/Core", "component": "ScreenModel" },
              "frameRateModel": { "ref": "/Core", "component": "FrameRateModel" } } ] } ] })"));
        // Runs once the engine exists but before the scene loads, because the settings component
        // takes over the engine's values during loading.
        if (beforeLoad) beforeLoad();
        SceneManager::LoadScene("Graphics");
        graphics = SceneManager::FindObjectOfType<GraphicsQualityModel>();
        controller.graphicsQualityModel.Assign(graphics);
    }
    // Declared first, so the engine is constructed before the other members and destroyed after
    // them.
    TestEngine engine;
    GraphicsQualityModel* graphics = nullptr;
    GraphicsQualityController controller;
};

}  // namespace

TEST(FrameRateChain, StepsAlongTheChainAndSnapsACountThatIsNotOnIt) {
    const FrameRateChainDataProvider chain = Chain();
    struct Case {
        int count;
        int nearestIndex;
        int next;
        int previous;
    };
    const Case cases[] = {
        {0, 2, 0, 1},   // the default: next stays on the last entry, previous moves to 1
        {1, 1, 0, 2},
        {2, 0, 1, 2},   // the first entry: previous stays
        {3, 0, 2, 2},   // off the chain, nearest 2: next snaps onto it
        {-1, 2, 0, 0},  // below the chain: nearest 0, which is the last entry
    };
    // A count on the chain moves by one index and stops at the ends. A count off the chain goes to
    // the nearest entry in both directions without a further step: 3 is 1, 2 and 3 away from the
    // counts 2, 1 and 0, so next and previous both give 2.
    for (const Case& c : cases) {
        EXPECT_EQ(chain.GetIndexByCurrentValue(c.count), c.nearestIndex) << c.count;
        // Asserted because the following line dereferences the result.
        ASSERT_NE(chain.GetNextData(c.count), nullptr) << c.count;
        EXPECT_EQ(chain.GetNextData(c.count)->VSyncCount, c.next) << "next of " << c.count;
        EXPECT_EQ(chain.GetPreviousData(c.count)->VSyncCount, c.previous) << "previous of " << c.count;
    }
    FrameRateChainDataProvider tie;
    // Count 1 is equally far from 2 and 0, so only the order of the entries decides.
    tie.data = {{30, 2, "30", ""}, {120, 0, "120", ""}};
    EXPECT_EQ(tie.GetIndexByCurrentValue(1), 0) << "a tie goes to the earlier entry";
}

TEST(FrameRateChain, ACountWithNoEntryIsToldAndFindsNothing) {
    ExpectErrors expected{"No data in provider"};
    const FrameRateChainDataProvider chain = Chain();
    // Unlike the stepping methods, GetData wants an exact match: 3 is not snapped to 2 but
    // reported, and the result is null. Callers have to check for that.
    EXPECT_EQ(chain.GetData(3), nullptr);
    ASSERT_NE(chain.GetData(1), nullptr);
    EXPECT_EQ(chain.GetData(1)->FrameRate, 60);
}

TEST(FrameRateChain, ABrokenChainNamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each chain breaks one rule. In the last one both entries are valid by themselves and differ
    // in frame rate, but they share count 1, which is the key that entries are looked up by.
    for (const Case& c : {Case{R"({"data":[]})", "has no entry"},
                          Case{R"({"data":[{"FrameRate":0,"VSyncCount":1}]})", "FrameRate must be above 0"},
                          Case{R"({"data":[{"FrameRate":30,"VSyncCount":7}]})", "VSyncCount must lie in 0..4"},
                          Case{R"({"data":[{"FrameRate":30,"VSyncCount":1},{"FrameRate":60,"VSyncCount":1}]})",
                               "listed twice"}}) {
        FrameRateChainDataProvider chain;
        ReadContext context("assets/Broken.json");
        try {
            ReadJson(chain, Json::parse(c.json), context);
            // ADD_FAILURE lets the loop go on to the remaining chains, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.json << ": loaded";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(ScreenModel, APresetsResolutionIsAShareOfTheScreenNeverAboveIt) {
    struct Case {
        int nativeWidth, nativeHeight;  // as measured at start-up
        int target;
        int nowWidth, nowHeight;  // the screen as it is held now
        int width, height;
        float scale;
    };
    // The scale is the target divided by the shorter native side, at most 1, and both sides are
    // multiplied by it. For a 2340x1080 screen and target 720 that is 2340 x 720 / 1080 = 1560 by
    // 720. The shorter side counts, so turning the phone upright swaps width and height but keeps
    // the scale. For target 480 on 1920x1080 the width of 853.33 becomes 853.
    const Case cases[] = {
        {2340, 1080, 720, 2340, 1080, 1560, 720, 720.0f / 1080.0f},   // Mid on a phone held sideways
        {1080, 2340, 720, 1080, 2340, 720, 1560, 720.0f / 1080.0f},   // the same phone upright
        {1280, 720, 1080, 1280, 720, 1280, 720, 1},                   // High on a 720 screen keeps 720
        {1920, 1080, 480, 1920, 1080, 853, 480, 480.0f / 1080.0f},    // Low
        {1920, 1080, -1, 1920, 1080, 1920, 1080, 1},                  // the screen's own size
    };
    for (const Case& c : cases) {
        ScreenModel screen;
        // Init supplies the native size that the scale is based on, so it has to come before the
        // profile or the scale is read.
        screen.Init(c.nativeWidth, c.nativeHeight);
        screen.targetResolution = c.target;
        const ScreenProfile profile = screen.GetScrenProfile(c.nowWidth, c.nowHeight);
        EXPECT_EQ(profile.width, c.width) << c.nativeWidth << "x" << c.nativeHeight << " at " << c.target;
        EXPECT_EQ(profile.height, c.height) << c.nativeWidth << "x" << c.nativeHeight << " at " << c.target;
        EXPECT_FLOAT_EQ(screen.GetResolutionScale(), c.scale) << c.target;
    }
}

TEST(GraphicsQualityController, EachPresetSetsTheWaterTheQualityLevelAndTheRenderScale) {
    struct Case {
        GraphicsQualityPreset preset;
        WaterQualitySettingsID water;
        int level;
        float scale;  // of a 1920x1080 window
    };
    const Case cases[] = {
        {GraphicsQualityPreset::Low, WaterQualitySettingsID::Low, 0, 480.0f / 1080.0f},
        {GraphicsQualityPreset::Mid, WaterQualitySettingsID::Medium, 1, 720.0f / 1080.0f},
        {GraphicsQualityPreset::Hight, WaterQualitySettingsID::High, 2, 1},
    };
    GraphicsScene scene;
    // The controller carries the model's values to the engine, so it must be enabled before the
    // presets are set.
    scene.controller.Enable();
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), GraphicsQualityController::TargetFrameRate);
    for (const Case& c : cases) {
        int waterTold = 0;
        Subscriptions bag;
        // The bag is declared after the counter and so is destroyed before it, which ends the
        // subscription before the captured counter goes out of scope. It also keeps each round's
        // count separate.
        bag.Add(scene.graphics->GetWaterQualityModel()->OnChange, [&] { ++waterTold; });
        scene.graphics->SetQualityPreset(c.preset);
        EXPECT_EQ(scene.graphics->GetWaterQualityModel()->WaterQualitySettingsID(), c.water) << EnumToString(c.preset);
        // Exactly one notification, inside the call itself, as no frame has been stepped in
        // between.
        EXPECT_EQ(waterTold, 1) << "the water hears it at once";
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level) << EnumToString(c.preset);
        EXPECT_FLOAT_EQ(engine::QualitySettings::RenderScale(), c.scale) << EnumToString(c.preset);
        EXPECT_FALSE(engine::Screen::FullScreen()) << "a desktop window is never made full screen";
        // A lower preset reduces the render scale and not the window, so the width stays at 1920
        // even for Low.
        EXPECT_EQ(engine::Screen::Width(), 1920) << "the window keeps its size";
    }
    // Custome keeps what was set and only applies the vertical sync again.
    scene.graphics->SetQualityPreset(GraphicsQualityPreset::Custome);
    // Level 2 and scale 1 are what the last preset of the loop left behind.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FLOAT_EQ(engine::QualitySettings::RenderScale(), 1);
}

TEST(GraphicsQualityController, TheFrameRateChoiceSetsTheVerticalSyncAndFollowsItsChanges) {
    GraphicsScene scene;
    FrameRateModel& frameRate = *scene.graphics->GetFrameRateModel();
    // Set while the controller is still off, so the 2 read after Enable shows that enabling
    // applies the current choice and does not wait for a change.
    frameRate.SetVSyncCount(2);
    scene.controller.Enable();
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 2);
    // A higher frame rate is one entry further along the chain, which lowers the count from 2 to
    // 1.
    frameRate.IncreaseFrameRate();
    EXPECT_EQ(frameRate.VSyncCount(), 1);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 1);
    scene.controller.Disable();
    // This moves only the model; the engine keeps the 1 it was given while the controller was on.
    frameRate.IncreaseFrameRate();
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 1) << "switched off, it no longer follows";
}

TEST(GraphicsQualityController, ACountSavedOffTheChainIsAppliedAndTold) {
    ExpectErrors expected{"No data in provider"};
    GraphicsScene scene;
    // The chain has no entry for 3, so looking it up logs the error, yet the count itself still
    // goes to the engine unchanged.
    scene.graphics->GetFrameRateModel()->SetVSyncCount(3);
    scene.controller.Enable();
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 3);
}

// The general quality values start as the engine had them, and each change of one, or the
// raised flag, reaches the engine; a preset leaves them as they are.
TEST(GraphicsQualityController, TheGeneralQualityValuesStartFromTheEngineAndEachChangeReachesIt) {
    // These values are set before the scene loads, so reading them back from the component shows
    // that it copied the engine's state and did not bring its own.
    GraphicsScene scene(1920, 1080, [] {
        engine::QualitySettings::SetAntiAliasing(4);
        engine::QualitySettings::SetResolutionScalingFixedDPIFactor(0.75f);
        engine::QualitySettings::SetMaximumLODLevel(1);
        engine::QualitySettings::SetLodBias(1.5f);
        engine::QualitySettings::SetShadowDistance(60);
        engine::QualitySettings::SetShadowResolution(engine::ShadowResolution::Medium);
    });
    QualitySettingsWraper& general = *scene.graphics->GetSettings();
    EXPECT_EQ(general.AntiAliasing(), 4);
    EXPECT_FLOAT_EQ(general.ResolutionScalingFixedDPIFactor(), 0.75f);
    EXPECT_EQ(general.MaximumLODLevel(), 1);
    EXPECT_FLOAT_EQ(general.LodBias(), 1.5f);
    EXPECT_FLOAT_EQ(general.ShadowDistance(), 60);
    EXPECT_EQ(general.ShadowResolution(), engine::ShadowResolution::Medium);

    // Changed before the controller starts: it applies them all when it does.
    general.antiAliasing = 2;
    // Writing the field directly, without the setter and without raising the flag, notifies
    // nobody. The value reaches the engine because Enable applies all of them.
    general.shadowDistance = 40;
    scene.controller.Enable();
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 2);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 40);

    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> reached;
    };
    // Each case pairs a setter with a reading of the engine. Every new value differs from the one
    // in force, for example shadow distance 25 after 40, so a setter that did nothing could not
    // pass.
    const Case cases[] = {
        {"anti-aliasing", [&] { general.SetAntiAliasing(8); }, [] { return engine::QualitySettings::AntiAliasing() == 8; }},
        {"fixed-DPI factor", [&] { general.SetResolutionScalingFixedDPIFactor(0.5f); },
         [] { return engine::QualitySettings::ResolutionScalingFixedDPIFactor() == 0.5f; }},
        {"maximum LOD level", [&] { general.SetMaximumLODLevel(2); },
         [] { return engine::QualitySettings::MaximumLODLevel() == 2; }},
        {"LOD bias", [&] { general.SetLodBias(0.5f); }, [] { return engine::QualitySettings::LodBias() == 0.5f; }},
        {"shadow distance", [&] { general.SetShadowDistance(25); },
         [] { return engine::QualitySettings::ShadowDistance() == 25; }},
        {"shadow resolution", [&] { general.SetShadowResolution(engine::ShadowResolution::VeryHigh); },
         [] { return engine::QualitySettings::ShadowResolution() == engine::ShadowResolution::VeryHigh; }},
    };
    for (const Case& c : cases) {
        int told = 0;
        Subscriptions bag;
        bag.Add(general.OnChange, [&] { ++told; });
        c.change();
        EXPECT_EQ(told, 1) << c.name << " is told at once";
        EXPECT_TRUE(c.reached()) << c.name << " reaches the engine at once";
    }

    // A value written with the flag raised is told once, in the next frame.
    int told = 0;
    Subscriptions bag;
    bag.Add(general.OnChange, [&] { ++told; });
    // Direct writes take effect only through the flag, which is looked at when a frame runs. Until
    // then the engine keeps the 8 samples set by the first case above.
    general.antiAliasing = 0;
    general.change = true;
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 8);
    // One frame is enough to handle the flag; the second would reveal a flag that was not cleared,
    // since the handler would then be told twice.
    scene.engine.Step(2);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(general.change);
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0);

    // Switching the quality level must not overwrite the shadow distance of 25 left by the cases
    // above.
    scene.graphics->SetQualityPreset(GraphicsQualityPreset::Low);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 25) << "a preset keeps the general values";
}

// The engine keeps each general value within what it can do.
TEST(QualitySettings, GeneralValuesOutsideWhatTheEngineCanDoAreBroughtWithinIt) {
    TestEngine engine;
    struct Case {
        int samples;
        int kept;
    };
    // Sample counts are brought down to the nearest of 0, 2, 4 and 8, so 3 gives 2, 5 gives 4 and
    // 16 gives 8, while 1 and negative counts give 0.
    for (const Case c : {Case{-3, 0}, Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{16, 8}}) {
        engine::QualitySettings::SetAntiAliasing(c.samples);
        EXPECT_EQ(engine::QualitySettings::AntiAliasing(), c.kept) << c.samples;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Unusable factors fall back to 1 and are not clamped to a limit. NaN is tried separately
    // because every ordered comparison with it is false, so a check for values at or below 0 would
    // let it through.
    for (const float bad : {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()}) {
        engine::QualitySettings::SetLodBias(bad);
        engine::QualitySettings::SetResolutionScalingFixedDPIFactor(bad);
        EXPECT_FLOAT_EQ(engine::QualitySettings::LodBias(), 1) << bad;
        EXPECT_FLOAT_EQ(engine::QualitySettings::ResolutionScalingFixedDPIFactor(), 1) << bad;
    }
    engine::QualitySettings::SetMaximumLODLevel(-2);
    EXPECT_EQ(engine::QualitySettings::MaximumLODLevel(), 0);
    // 9 lies outside the enumeration and is brought to VeryHigh.
    engine::QualitySettings::SetShadowResolution(static_cast<engine::ShadowResolution>(9));
    EXPECT_EQ(engine::QualitySettings::ShadowResolution(), engine::ShadowResolution::VeryHigh);
}

TEST(PerformanceProbe, FourLowSamplesOfEightDropThePresetToLowAndThreeDoNot) {
    struct Case {
        const char* name;
        std::vector<bool> low;  // each sample's frames: slow (0.2 s) or quick (1/60 s)
        bool slow;
    };
    // What decides is the total over all eight samples, not a run of them: four alternating low
    // samples are enough, while three in a row are not. In the second case the fourth low sample
    // is also the last, so the probe must not judge early.
    const Case cases[] = {
        {"four low, four normal", {true, false, true, false, true, false, true, false}, true},
        {"four low at the end", {false, false, false, false, true, true, true, true}, true},
        {"three low", {true, true, true, false, false, false, false, false}, false},
        {"none low", {false, false, false, false, false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        GraphicsScene scene;
        PerformanceStartCheckController probe;
        probe.performanceStartCheckModel.Assign(SceneManager::FindObjectOfType<PerformanceStartCheckModel>());
        probe.coroutineModel.Assign(SceneManager::FindObjectOfType<CoroutineModel>());
        probe.graphicsQualityModel.Assign(scene.graphics);
        // Everything the probe works with is assigned before this call, which starts the sampling.
        probe.Enable();
        for (std::size_t k = 0; k < c.low.size(); ++k) {
            const float frame = c.low[k] ? 0.2f : 1.0f / 60.0f;
            // Steps until sample k has been taken, and only then may the frame length change for
            // the next one. Asserted, because after a missed sample the later frame lengths would
            // no longer match their samples.
            ASSERT_TRUE(scene.engine.StepUntil([&] { return probe.SamplesTaken() > static_cast<int>(k); }, 100, frame))
                << c.name << ": sample " << k;
            // A frame of 0.2 s means 5 frames a second and 1/60 s means 60, well to either side of
            // the limit of 20.
            EXPECT_EQ(probe.LastSample() <= 20, c.low[k]) << c.name << ": sample " << k << " read " << probe.LastSample();
        }
        // The checked mark may follow the last sample by some frames, so the engine is stepped on.
        // The result is not needed here because the next line tests the mark itself.
        scene.engine.StepUntil([&] { return probe.performanceStartCheckModel->PerformanceChecked(); }, 100);
        EXPECT_TRUE(probe.performanceStartCheckModel->PerformanceChecked()) << c.name << ": every finished probe marks it";
        // Without enough low samples the preset stays at Mid, the one the scene starts with.
        EXPECT_EQ(scene.graphics->QualityPreset(), c.slow ? GraphicsQualityPreset::Low : GraphicsQualityPreset::Mid)
            << c.name;
    }
}

TEST(PerformanceProbe, ExactlyTwentyFramesASecondCountsAsLowAndTwentyOneDoesNot) {
    // The two rates on either side of the limit: 20 still counts as low, 21 is the first that does
    // not.
    for (const int fps : {20, 21}) {
        GraphicsScene scene;
        PerformanceStartCheckController probe;
        probe.performanceStartCheckModel.Assign(SceneManager::FindObjectOfType<PerformanceStartCheckModel>());
        probe.coroutineModel.Assign(SceneManager::FindObjectOfType<CoroutineModel>());
        probe.graphicsQualityModel.Assign(scene.graphics);
        probe.Enable();
        const float frame = 1.0f / static_cast<float>(fps);
        scene.engine.StepUntil([&] { return probe.performanceStartCheckModel->PerformanceChecked(); }, 400, frame);
        // The reading must be the exact whole number. Frames of 1/21 s are not exact in a float,
        // and a result just under 21 that was cut to 20 would turn a normal sample into a low one.
        EXPECT_EQ(probe.LastSample(), fps);
        EXPECT_EQ(probe.LowPerformance(), fps == 20) << fps;
    }
}
