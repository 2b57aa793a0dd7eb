/*
 * Checks how lists of controllers are switched on and off by modificators and states, and how the
 * asset files that hold such lists are read. The modificator tests apply tutorial, minigame and
 * location modificators to one scene and look at which controllers end up active or started, at
 * the journal of calls and at the log. They show that a tutorial modificator can refuse what the
 * other kinds ask for, while plain state lists pass it by. The asset tests then load shipped files
 * and fixtures, resetting the cached assets around them.
 */
#include <gtest/gtest.h>

#include "core/settings/EditorGameSettings.h"
#include "core/states/ControllerDataAssets.h"
#include "tests/core/ControllersTestSupport.h"

using namespace controllers_test;

TEST(Modificators, SameModificatorTwiceRunsNeitherExitNorEnter) {
    ControllersScene scene;
    auto tutorial = MakeModificator<TutorialModificator>("Step", {A});
    scene.model->ApplyModificator(tutorial);
    EXPECT_TRUE(scene.Active(A) && scene.Started(A));
    // Cleared after the first application so that the journal can hold nothing but calls made by
    // the second.
    journal.calls.clear();
    scene.model->ApplyModificator(tutorial);
    EXPECT_TRUE(journal.calls.empty());
}

TEST(Modificators, AnEmptyModificatorUndoesThePreviousOneWithoutStarting) {
    ControllersScene scene;
    // B is switched on first, so that the modificator has something to switch off and its undoing
    // something to bring back.
    scene.Apply(ControllerProcessingID::AddThese, {B});
    scene.model->ApplyModificator(MakeModificator<TutorialModificator>("Step", {A}, {B}));
    EXPECT_TRUE(scene.Active(A) && !scene.Active(B));
    journal.calls.clear();
    // With no ids of its own, the empty modificator leaves just the undoing of the one before:
    // what that switched on is disabled first, then what it switched off is enabled. The restored
    // controller is active again but not started, so code that needs it running has to start it.
    scene.model->ApplyModificator(std::make_shared<TutorialModificator>());
    EXPECT_EQ(journal.Joined(), "Disable:GameTimeController Enable:PlayerDeathController");
    EXPECT_TRUE(scene.Active(B) && !scene.Started(B));
}

TEST(Modificators, MinigameModificatorRefusedByTheTutorialIsLogged) {
    ControllersScene scene;
    // The tutorial lists A among the controllers to switch off, which is what makes it refuse the
    // minigame's request below.
    scene.model->ApplyModificator(MakeModificator<TutorialModificator>("Tutorial", {}, {A}));
    LogCapture log;
    scene.model->ApplyModificator(MakeModificator<MinigameModificator>("Minigame", {A}));
    EXPECT_TRUE(log.Contains("[iLoggeri]<color=orange>Apply: </color>[Minigame (MinigameModificator)]"));
    // Activation and startup are checked separately, so one refused controller leaves two
    // messages.
    ASSERT_EQ(log.Count("<color=red>Tutorial modificator blocked GameTimeController activation </color>"), 1);
    ASSERT_EQ(log.Count("<color=red>Tutorial modificator blocked GameTimeController startup </color>"), 1);
    // Positions of the two messages in the log. With exactly one of each, the loop's last match is
    // the only match, and activation must come first.
    int activation = -1, startup = -1;
    for (int i = 0; i < static_cast<int>(log.Entries().size()); ++i) {
        if (log.Entries()[i].message.find("activation") != std::string::npos) activation = i;
        if (log.Entries()[i].message.find("startup") != std::string::npos) startup = i;
    }
    EXPECT_LT(activation, startup);
    EXPECT_FALSE(scene.Active(A));
}

TEST(Modificators, LeavingAMinigameModificatorCannotSwitchOffWhatTheTutorialSwitchedOn) {
    // Expected because both modificators list A: the tutorial has already started it when the
    // minigame tries to start it again.
    ExpectErrors expected{"Blocked GameTimeController. Startup in already started controller"};
    ControllersScene scene;
    scene.model->ApplyModificator(MakeModificator<TutorialModificator>("Tutorial", {A}));
    scene.model->ApplyModificator(MakeModificator<MinigameModificator>("Minigame", {A, B}));
    EXPECT_TRUE(scene.Active(B));
    LogCapture log;
    // Replaces the minigame modificator alone; the tutorial one stays in force. Undoing the
    // minigame would switch off A and B, but the tutorial holds A, so the log gets one refusal and
    // only B goes off.
    scene.model->ApplyModificator(std::make_shared<MinigameModificator>());
    EXPECT_EQ(log.Count("<color=red>Tutorial modificator blocked GameTimeController deactivation </color>"), 1);
    EXPECT_TRUE(scene.Active(A));
    EXPECT_FALSE(scene.Active(B));
}

TEST(Modificators, LocationModificatorMayNotSwitchOnWhatTheTutorialSwitchesOffButMaySwitchOff) {
    ControllersScene scene;
    // C must be on beforehand, or finding it inactive at the end would prove nothing.
    scene.Apply(ControllerProcessingID::AddThese, {C});
    scene.model->ApplyModificator(MakeModificator<TutorialModificator>("Tutorial", {}, {A}));
    LogCapture log;
    // One refused id does not stop the rest of the list: A is blocked, while B is activated and
    // started and C is switched off.
    scene.model->ApplyModificator(MakeModificator<LocationModificator>("Location", {A, B}, {C}));
    EXPECT_EQ(log.Count("blocked GameTimeController activation"), 1);
    EXPECT_EQ(log.Count("startup"), 0);  // its starts are not checked
    EXPECT_FALSE(scene.Active(A));
    EXPECT_TRUE(scene.Active(B) && scene.Started(B));
    EXPECT_FALSE(scene.Active(C));
}

TEST(Modificators, StateListsIgnoreTheTutorial) {
    ControllersScene scene;
    scene.model->ApplyModificator(MakeModificator<TutorialModificator>("Tutorial", {}, {A}));
    // The same id that the tutorial holds off is switched on here, since lists applied by states
    // are not put to the tutorial for permission.
    scene.Apply(ControllerProcessingID::AddThese, {A});
    EXPECT_TRUE(scene.Active(A));
}

TEST(Modificators, AModificatorOfNoKnownKindIsAnError) {
    ControllersScene scene;
    // Derives straight from the base, so it matches none of the three kinds. A null pointer ends
    // in the same error, which means undoing a modificator takes an empty one of its kind, not
    // null.
    class Stray : public ModificatorBase {};
    EXPECT_THROW(scene.model->ApplyModificator(std::make_shared<Stray>()), std::logic_error);
    EXPECT_THROW(scene.model->ApplyModificator(nullptr), std::logic_error);
}

TEST(ControllersState, AnIdInTwoCollectionsStandsTwice) {
    ControllersState state;
    state.enter.controllerProcessingID = ControllerProcessingID::AddThese;
    state.enter.controllers = {Ids({A, B}), Ids({B})};
    std::vector<ControllerID> received;
    state.SubscribeOnProcessState([&](ControllerProcessingID, std::vector<ControllerID> ids) { received = ids; });
    state.Enter();
    // The collections are joined in order and duplicates are kept: A, B followed by B gives A, B,
    // B. A subscriber therefore has to cope with an id that comes twice.
    EXPECT_EQ(received, (std::vector<ControllerID>{A, B, B}));
}

TEST(DebugControllerIDCollection, AnswersTheDebugListOnlyInADevelopmentBuildWithTheFlag) {
    struct Case {
        bool development;
        bool flag;
        bool debugList;
    };
    // All four combinations are run, and only the one with both conditions true may give the debug
    // list.
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        TestEngine::Options options;
        options.developmentBuild = c.development;
        TestEngine engine(options);
        EditorGameSettings::Instance()._debugControllersSettings = c.flag;
        DebugControllerIDCollection collection;
        collection.regularControllerIDs = {A};
        collection.debugModeControllerIDs = {B};
        EXPECT_EQ(collection.ControllerIDs(), (std::vector<ControllerID>{c.debugList ? B : A}))
            << "development " << c.development << " flag " << c.flag;
        // The settings object is shared by the whole process, so the flag set above has to be
        // dropped before the next case or test.
        EditorGameSettings::Reset();
    }
}

TEST(EditorGameSettings, TheShippedAssetLoads) {
    TestEngine::Options options;
    options.developmentBuild = true;
    TestEngine engine(options);
    // Drops settings left by an earlier test. The log capture starts before the first use of
    // Instance, so an error raised while loading would be counted.
    EditorGameSettings::Reset();
    LogCapture log;
    EXPECT_TRUE(EditorGameSettings::Instance().debugControllersSettings());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EditorGameSettings::Reset();
}

TEST(ControllerDataAssets, TheShippedStatesAreValid) {
    TestEngine engine;
    ControllerDataAssets::Reset();
    auto provider = ControllerDataAssets::States("ControllerStates");
    ASSERT_EQ(provider->_data.size(), 3u);
    EXPECT_EQ(provider->_data[0]->name, "Default");
    EXPECT_EQ(provider->_data[2]->name, "Init");
    // An id leads to its entry by position: Init reaches the third one, and None has no entry and
    // throws.
    EXPECT_EQ((*provider)[ControllersStateID::Init], provider->_data[2]);
    EXPECT_THROW((*provider)[ControllersStateID::None], std::out_of_range);
    EXPECT_EQ(ControllerDataAssets::States("ControllerStates"), provider);  // one object per asset
}

TEST(ControllerDataAssets, BrokenListsNameTheFileAndTheEntry) {
    struct Case {
        const char* folder;
        const char* asset;
        const char* file;
        const char* path;
        const char* problem;
    };
    // Each row pairs a fixture folder with the error it must cause. The file named is the one
    // holding the bad entry, not always the asset asked for: the first two rows load the states
    // but fail in the collections those refer to. The path counts from zero, so
    // /Init/controllerIDs/1 is the second id under Init.
    const Case cases[] = {
        {"unknown-controller", "ControllerStates", "assets/ControllerIDCollections.json", "/Init/controllerIDs/1", "unknown controller \"NoSuchController\""},
        {"unbound-controller", "ControllerStates", "assets/ControllerIDCollections.json", "/Init/controllerIDs/0", "has no class yet"},
        {"unknown-collection", "ControllerStates", "assets/ControllerStates.json", "/_data/0/enter/controllers/0", "unknown collection"},
        {"bad-modificator", "TutorialStep", "assets/TutorialStep.json", "/modificators/0/type", "expected Activate or Deactivate"},
    };
    for (const auto& c : cases) {
        TestEngine::Options options;
        options.dataRoot = FixturePath(std::string("core/") + c.folder);
        TestEngine engine(options);
        auto binding = BindTest(A);
        // The unbound case's fixture names this controller; it is unbound here however the game binds it.
        auto unbound = ScopedControllerBinding::Without(ControllerID::CinematicStartupController);
        // Rows share asset names but not data folders, so an asset kept from one row would answer
        // for the next. The reset after the try block keeps the fixtures away from later tests in
        // the same way.
        ControllerDataAssets::Reset();
        try {
            if (std::string(c.asset) == "ControllerStates")
                ControllerDataAssets::States(c.asset);
            else
                ControllerDataAssets::Modificator(c.asset);
            // Records the failure and carries on, whereas FAIL would return from the test,
            // skipping the reset below and the remaining rows.
            ADD_FAILURE() << c.folder << ": accepted";
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), c.file) << c.folder;
            EXPECT_EQ(error.JsonPath(), c.path) << c.folder;
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.folder << ": " << error.what();
        }
        ControllerDataAssets::Reset();
    }
}

TEST(ControllerDataAssets, AModificatorAssetIsReadWithItsKind) {
    TestEngine::Options options;
    options.dataRoot = FixturePath("core/good-modificator");
    TestEngine engine(options);
    auto binding = BindTest(A);
    ControllerDataAssets::Reset();
    auto modificator = ControllerDataAssets::Modificator("TutorialStep");
    // The loader returns the base type, so the cast is what shows that the kind named in the file
    // was used.
    ASSERT_NE(std::dynamic_pointer_cast<TutorialModificator>(modificator), nullptr);
    // The two answers differ for the same id, which shows that the direction of the entry was read
    // and not merely the id.
    EXPECT_TRUE(modificator->CanDeactivate(A));
    EXPECT_FALSE(modificator->CanActivate(A));
    EXPECT_EQ(ControllerDataAssets::Modificator("TutorialStep"), modificator);
    ControllerDataAssets::Reset();
}
