// The tutorial's model: steps walk forward and end the tutorial after the last, the current
// step's modificator is handed out only while the tutorial runs, the record is written at once
// and each event fires where it should.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/serialization/Json.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// Checks the tutorial's model by three results: its getters, the order of its events and the JSON
// record it leaves in the data folder, whose file name and _uuid are both this constant. Tests of
// the running model start from LoadTutorial, fill the list with Steps and attach an EventLog after
// the setup, so that only the calls under test are logged. SavedRecord waits for pending saves
// before it reads the file. The last tests go through scene loading instead: once with a record
// written beforehand, then with scenes built in code whose modificator names must resolve to
// assets.
constexpr const char* kRecord = "7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39";

// Each entry is an object of its own with no modificators, so a test can tell by pointer which
// step it was handed. Steps(3) gives Step0, Step1 and Step2; Steps(0) gives an empty list.
std::vector<std::shared_ptr<TutorialModificator>> Steps(int count) {
    std::vector<std::shared_ptr<TutorialModificator>> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(std::make_shared<TutorialModificator>());
        steps.back()->name = "Step" + std::to_string(i);
    }
    return steps;
}

// Records the model's events in the order they come.
struct EventLog {
    // The handlers capture this, so a log has to stay where it was built. Events raised before its
    // construction are not in it.
    explicit EventLog(TutorialModel& model) {
        bag.Add(model.OnStepChanged, [this] { seen.push_back("step"); });
        bag.Add(model.OnComplete, [this] { seen.push_back("complete"); });
        bag.Add(model.OnIsActiveChanged, [this] { seen.push_back("active"); });
        bag.Add(model.OnShowTutorailSeagullChanged, [this] { seen.push_back("seagull"); });
    }
    // One string checks order and count together: two events give "complete active", and an empty
    // log gives "".
    std::string Joined() const {
        std::string out;
        for (const auto& s : seen) out += (out.empty() ? "" : " ") + s;
        return out;
    }
    Subscriptions bag;
    std::vector<std::string> seen;
};

// A missing file comes back as a default Json, which is not an object, so callers can assert
// is_object() before they compare keys.
Json SavedRecord(const TestEngine& engine) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / kRecord);
    if (!in) return Json();
    return Json::parse(in);
}

// The model on its own: the game starts past the tutorial, so its controller leaves it alone,
// and the record is then put back to a tutorial never started.
TutorialModel& LoadTutorial(TestEngine& engine) {
    LoadFishingScene();
    engine.Step(1);
    auto& model = Model<TutorialModel>();
    // The flags are cleared after the load because loading supplies the values they replace. Step
    // and activity stay as loaded; a test that depends on them sets them itself.
    model.SetIsComplete(false);
    model.SetRewardReceived(false);
    return model;
}

}  // namespace

// With 8 steps the last index is 7: from 6 the model moves to 7 and keeps running, from 7 it stays
// at 7 and completes. The row at the top of int demands that the end is found without adding one
// to the step, which would overflow.
TEST(TutorialModel, NextStepMovesOnUntilTheLastStepThenCompletesKeepingTheLastIndex) {
    struct Case {
        const char* name;
        int steps, from;
        int step;  // afterwards
        bool active, complete;
        // Completing leaves the index alone, so no "step" is expected there, and completion is
        // announced before the change of activity.
        const char* events;
    };
    const Case cases[] = {
        {"step 0 of 8", 8, 0, 1, true, false, "step"},
        {"step 6 of 8", 8, 6, 7, true, false, "step"},
        {"step 7 of 8 is the last", 8, 7, 7, false, true, "complete active"},
        {"a shorter list ends early", 3, 2, 2, false, true, "complete active"},
        {"no steps at all", 0, 0, 0, false, true, "complete active"},
        {"a saved step past the list", 8, 11, 11, false, true, "complete active"},
        {"a saved step at the top of int", 8, 2147483647, 2147483647, false, true, "complete active"},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        TutorialModel& model = LoadTutorial(engine);
        model.SetTutorialModificators(Steps(c.steps));
        model.ActivateTutorial();
        model.SetStep(c.from);
        // Attached last, because activating and setting the step raise events of their own.
        EventLog log(model);
        model.SetNextStep();
        EXPECT_EQ(log.Joined(), c.events) << c.name;
        EXPECT_EQ(model.Step(), c.step) << c.name;
        EXPECT_EQ(model.IsActive(), c.active) << c.name;
        EXPECT_EQ(model.IsComplete(), c.complete) << c.name;
        const Json saved = SavedRecord(engine);
        ASSERT_TRUE(saved.is_object()) << c.name;
        // The fallbacks differ from the expected values, so a missing key fails the test. Where
        // isActive should be true, for example, an absent key reads as false.
        EXPECT_EQ(saved.value("step", -1), c.step) << c.name;
        EXPECT_EQ(saved.value("isActive", !c.active), c.active) << c.name;
        EXPECT_EQ(saved.value("isComplete", !c.complete), c.complete) << c.name;
    }
}

TEST(TutorialModel, TheRecordIsWrittenAtOnceWithItsKeysInOrder) {
    TestEngine engine;
    TutorialModel& model = LoadTutorial(engine);
    model.ActivateTutorial();
    model.SetStep(3);
    model.SetTutorialRewardReceived();
    // This call also waits for the save, so the raw read below finds the finished file.
    const Json saved = SavedRecord(engine);
    ASSERT_TRUE(saved.is_object());
    // The file keeps its members in declaration order.
    std::ifstream in(engine.DataDir() / kRecord);
    std::stringstream text;
    text << in.rdbuf();
    // Comparing the whole text catches what a parsed object would hide: key order, spacing and
    // additional members. Adding a saved field means changing this string too.
    EXPECT_EQ(text.str(), std::string("{\"_uuid\":\"") + kRecord + "\",\"isActive\":true,\"isComplete\":false,\"step\":3,\"rewardReceived\":true}");
}

TEST(TutorialModel, SettersRaiseOnlyTheirOwnEventsAndRepeatedValuesStillCount) {
    TestEngine engine;
    TutorialModel& model = LoadTutorial(engine);
    model.SetStep(2);
    EventLog log(model);

    model.SetStep(2);  // the same step again: saved and announced
    EXPECT_EQ(log.Joined(), "step");
    log.seen.clear();

    model.SetTutorialRewardReceived();
    // Only clearing is silent; completing the tutorial raises "complete", as the end of this test
    // shows.
    model.SetIsComplete(false);
    EXPECT_EQ(log.Joined(), "") << "the reward flag and clearing completion raise nothing";
    EXPECT_TRUE(SavedRecord(engine).value("rewardReceived", false));

    model.SetShowTutorialSeagul(true);
    model.SetShowTutorialSeagul(true);
    EXPECT_TRUE(model.ShowTutorialSeagul());
    model.SetShowTutorialSeagul(false);
    // Three calls give three events, although the second one repeated the value.
    EXPECT_EQ(log.Joined(), "seagull seagull seagull");
    EXPECT_FALSE(model.ShowTutorialSeagul());

    log.seen.clear();
    model.ActivateTutorial();
    model.CompleteTuturial();
    // Activation gives the first "active"; completing then gives "complete" and a second "active"
    // as the tutorial stops running.
    EXPECT_EQ(log.Joined(), "active complete active");
}

TEST(TutorialModel, TheSeagullFlagIsNotSaved) {
    TestEngine engine;
    LoadTutorial(engine).SetShowTutorialSeagul(true);
    // Both capitalisations are looked up, since a key that differs only in its first letter would
    // slip past a single check.
    EXPECT_FALSE(SavedRecord(engine).contains("ShowTutorialSeagul"));
    EXPECT_FALSE(SavedRecord(engine).contains("showTutorialSeagul"));
}

// A step's own object is handed out only if the tutorial is active, not complete, and the index
// lies within 0 to 7. When active and complete are both set, complete wins.
TEST(TutorialModel, TheStepsModificatorOnlyWhileRunningElseAFreshEmptyOne) {
    TestEngine engine;
    TutorialModel& model = LoadTutorial(engine);
    const auto steps = Steps(8);
    model.SetTutorialModificators(steps);
    ASSERT_EQ(model.StepsCount(), 8);
    struct Case {
        const char* name;
        bool active, complete;
        int step;
        int expected;  // index into steps, -1: a fresh empty one
    };
    const Case cases[] = {
        {"running at step 0", true, false, 0, 0},
        {"running at step 5", true, false, 5, 5},
        {"running at the last step", true, false, 7, 7},
        {"never started", false, false, 3, -1},
        {"finished", false, true, 7, -1},
        {"active and complete both set", true, true, 2, -1},
        {"a saved step past the list", true, false, 8, -1},
        {"a negative saved step", true, false, -1, -1},
    };
    // The rows share one model, so each sets all three values and inherits nothing from the row
    // before.
    for (const Case& c : cases) {
        model.SetIsActive(c.active);
        model.SetIsComplete(c.complete);
        model.SetStep(c.step);
        const auto first = model.Modificator();
        ASSERT_NE(first, nullptr) << c.name;
        // The sign is tested before the cast, because -1 as std::size_t would be a huge index.
        if (c.expected >= 0) {
            EXPECT_EQ(first, steps[static_cast<std::size_t>(c.expected)]) << c.name;
            EXPECT_EQ(model.Modificator(), first) << c.name;
        } else {
            EXPECT_TRUE(first->modificators.empty()) << c.name;
            // The fallback must not be one of the listed objects, or a change made to it would
            // alter a real step.
            for (const auto& step : steps) EXPECT_NE(first, step) << c.name;
            // While first is held its address cannot be reused, so a different pointer proves a
            // second object.
            EXPECT_NE(model.Modificator(), first) << c.name << ": a new object on every call";
        }
    }
}

TEST(TutorialModel, AProgressSavedBeforeIsReadBackWhenTheSceneLoads) {
    TestEngine engine;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // scene load reads the file.
    std::ofstream(engine.DataDir() / kRecord)
        << "{\"_uuid\":\"" << kRecord << "\",\"isActive\":true,\"isComplete\":false,\"step\":4,\"rewardReceived\":true}";
    LoadFishingScene();  // the file wins over the scene's defaults
    engine.Step(1);
    TutorialModel& model = Model<TutorialModel>();
    EXPECT_TRUE(model.IsActive());
    EXPECT_FALSE(model.IsComplete());
    EXPECT_EQ(model.Step(), 4);
    EXPECT_TRUE(model.RewardReceived());
}

namespace {

// A data folder holding the shipped assets and one more, for the scene's modificator names.
struct AssetsRoot {
    // The process id keeps test runs in parallel processes out of each other's folder, and
    // remove_all clears what an earlier run with the same id left behind.
    AssetsRoot() {
        root = std::filesystem::temp_directory_path() / ("fg-tutorial-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // Without the recursive option this copies the files directly inside assets but does not
        // descend into its subfolders.
        std::filesystem::copy(std::filesystem::path(FG_DATA_DIR) / "assets", root / "assets");
        std::ofstream(root / "assets" / "FixtureTutorialStep.json")
            << R"({ "kind": "TutorialModificator", "modificators": [ { "collection": "DefaultControllers", "type": "Deactivate" } ] })";
    }
    ~AssetsRoot() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

// The scene is one object with one component, which is where the path
// /objects/0/components/0/tutorialModificators in the expected errors comes from.
void LoadTutorialWith(const Json& names) {
    Json scene = {{"objects", Json::array({{{"name", "Tutorial"},
                                            {"components", Json::array({{{"type", "TutorialModel"},
                                                                         {"tutorialModificators", names}}})}}})}};
    SceneManager::RegisterScene("Tutorial", scene);
    SceneManager::LoadScene("Tutorial");
}

}  // namespace

TEST(TutorialModel, TheScenesModificatorNamesAreReadAsTutorialModificatorAssets) {
    // Declared before the engine and so destroyed after it: the folder exists for as long as the
    // engine may read from it.
    AssetsRoot assets;
    TestEngine::Options options;
    options.dataRoot = assets.root;
    TestEngine engine(options);
    Json eight = Json::array();
    // The model insists on eight entries, but they may repeat, so one fixture asset fills them
    // all.
    for (int step = 0; step < 8; ++step) eight.push_back("FixtureTutorialStep");
    LoadTutorialWith(eight);
    auto& model = Model<TutorialModel>();
    EXPECT_EQ(model.StepsCount(), 8);
    model.ActivateTutorial();
    const auto step = model.Modificator();
    // The asset's JSON holds no name, so this one comes from the name the scene used.
    EXPECT_EQ(step->name, "FixtureTutorialStep");
    ASSERT_EQ(step->modificators.size(), 1u);
    EXPECT_EQ(step->modificators[0].second, ProcessingType::Deactivate);
}

// A bad entry is reported with its index, as in tutorialModificators/0, while a wrong count is
// reported on the list itself, without an index.
TEST(TutorialModel, AModificatorOfAnotherKindOrAMissingOneStopsTheSceneNamingTheEntry) {
    struct Case {
        const char* name;
        Json names;
        const char* error;
    };
    const Case cases[] = {
        {"another kind", Json::array({"MinigameModificator"}),
         "/objects/0/components/0/tutorialModificators/0: \"MinigameModificator\" is not a TutorialModificator"},
        {"missing", Json::array({"FixtureMissingStep"}),
         "/objects/0/components/0/tutorialModificators/0: cannot read the modificator: "},
        {"not a name", Json::array({3}), "/objects/0/components/0/tutorialModificators/0: expected the name of a TutorialModificator asset"},
        {"seven steps", Json::array({"TutorialStep0Modificator", "TutorialStep1Modificator", "TutorialStep2Modificator",
                                     "TutorialStep3Modificator", "TutorialStep4Modificator", "TutorialStep5Modificator",
                                     "TutorialStep6Modificator"}),
         "/objects/0/components/0/tutorialModificators: the tutorial has 8 steps, one modificator each, not 7"},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        // Has to be in place before the load that raises the errors.
        ExpectErrors expected{std::string("Cannot load scene Tutorial"), c.error};
        LoadTutorialWith(c.names);
        // One bad entry leaves no model at all, not one with a shortened list.
        EXPECT_EQ(SceneManager::FindObjectOfType<TutorialModel>(), nullptr) << c.name;
    }
}
