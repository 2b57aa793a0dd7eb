// The tutorial controller in a newcomer's game: the first start activates the tutorial and
// enters step 0 under its modificator; each step change puts the next modificator in force
// before the old step ends; a relaunch re-enters the saved step; completion lifts the last
// modificator and greets the player for five seconds.
#include <gtest/gtest.h>

#include <fstream>

#include "core/controllers/ControllersModel.h"
#include "core/controllers/ControllersSystem.h"
#include "fishing/GivingFishModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/cinematics/IntroCinematic.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "quests/tutorial/TutorialController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"
#include "quests/tutorial/TutorialMineable.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace playertest;

namespace {

// Answers from the set of switched-on ids, so it tells that a controller is on, not that its
// effect has been seen.
bool On(ControllerID id) { return Find<ControllersModel>().ActiveControllerIDs.contains(id); }

// Ends the intro through its own end handler instead of playing it through; the call is skipped
// when there is no intro or it is already over. A test that has to see the intro running calls
// LoadGameScene itself.
void NewcomersGame(TestEngine& engine) {
    LoadGameScene(engine, FirstSession::Newcomer);
    // The intro over, as a player who watched it.
    if (auto* intro = SceneManager::FindObjectOfType<IntroCinematic>(); intro && intro->IsActive()) intro->OnCinematicEnd();
    engine.Step(2);
}

// Stands in for a catch: a Fish1 of its smallest weight is handed to the model and the event
// raised. In step 0 this is what moves the tutorial on to step 1.
void GiveFish() {
    auto data = Find<ItemDbModel>().GetFishData(FishID::Fish1);
    // Set before the event is raised, so that a listener that reads the model finds the fish
    // there.
    Find<GivingFishModel>().SetFishToGive(FishSavableData::NewFish(data, data->MinWeight()), data);
    Find<GivingFishModel>().OnGiveFish.Invoke();
}

// Waits for the saves already queued but asks for none itself, so a record found here was queued
// by the game. A missing file gives a null Json, and text that does not parse gives a discarded
// value instead of an exception, so callers check for an object first.
Json SavedRecord(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    return in ? Json::parse(in, nullptr, false) : Json();
}

}  // namespace

// Loads the game directly and not through NewcomersGame, which would have ended the intro before
// it could be seen active.
TEST(TutorialController, AFirstStartActivatesTheTutorialAndEntersStepZeroUnderItsModificator) {
    TestEngine engine;
    LoadGameScene(engine, FirstSession::Newcomer);
    auto& tutorial = Find<TutorialModel>();
    EXPECT_TRUE(tutorial.IsActive());
    EXPECT_EQ(tutorial.Step(), 0);
    EXPECT_EQ(tutorial.StepsCount(), 8) << "the shipped scene has its eight modificators";
    EXPECT_TRUE(On(ControllerID::ActivatePredefinedTutorialFishController)) << "step 0's modificator is in force";
    EXPECT_TRUE(Find<IntroCinematic>().IsActive()) << "a newcomer's game starts with the intro";
    Find<IntroCinematic>().OnCinematicEnd();
    const auto& panel = Find<TaskMessageViewModel>();
    EXPECT_EQ(panel.Message(), Find<LocalizationModel>().GetString(LocalizationKeyID::tutorial_catchFirstFish));
}

TEST(TutorialController, AGameWithTheTutorialCompleteAppliesNoTutorialModificator) {
    TestEngine engine;
    LoadGameScene(engine);  // complete
    EXPECT_FALSE(On(ControllerID::ActivatePredefinedTutorialFishController));
    EXPECT_FALSE(On(ControllerID::DeactivateRerollController));
    EXPECT_TRUE(Find<TaskMessageViewModel>().Message().empty()) << "no greeting for a tutorial finished before";
}

// Looks at the active ids from inside the message event, since after GiveFish returns the order of
// the change can no longer be seen. Both flags start at the values that fail, so the test also
// fails if the message is never emptied.
TEST(TutorialController, TheNextStepsModificatorIsInForceWhenTheOldStepEnds) {
    TestEngine engine;
    NewcomersGame(engine);
    // Step 0 ends by hiding its message; step 1's modificator is already in force then.
    bool step1On = false, step0FishOn = true;
    // Declared after the flags that the handler captures by reference, so it is destroyed before
    // them.
    Subscriptions bag;
    bag.Add(Find<TaskMessageViewModel>().OnMessageChanged, [&] {
        // Changes to a non-empty text are passed over, so the flags keep the state at the moment
        // the message was emptied, not the one when a new text is set.
        if (!Find<TaskMessageViewModel>().Message().empty()) return;
        step1On = On(ControllerID::DeactivateRerollController);
        step0FishOn = On(ControllerID::ActivatePredefinedTutorialFishController);
    });
    GiveFish();
    EXPECT_EQ(Find<TutorialModel>().Step(), 1);
    EXPECT_TRUE(step1On);
    EXPECT_FALSE(step0FishOn) << "step 0's tutorial fish is gone before its end actions run";
}

// Nothing here calls for a save, so both records can be on disk only because the step change
// queued them.
TEST(TutorialController, TheStepChangeIsSavedTogetherWithTheCatchThatCausedIt) {
    TestEngine engine;
    NewcomersGame(engine);
    GiveFish();
    ASSERT_EQ(Find<TutorialModel>().Step(), 1);
    // No autosave has run: the fish inventory is on disk with the tutorial's step.
    const Json fish = SavedRecord(engine, Find<InventoryModel>().GetData().UUID());
    ASSERT_TRUE(fish.is_object()) << "the fish inventory was written with the step change";
    // The dump is compact, with no space after the colon, and the search text has to match that
    // form. Fish1 is written as the string "1", not as a number.
    EXPECT_NE(fish.dump().find("\"id\":\"1\""), std::string::npos) << fish.dump();
    const Json tutorial = SavedRecord(engine, Find<TutorialModel>().GetData().UUID());
    // The default of -1 is no step's number, so a record without the field fails the comparison
    // instead of passing for a step.
    EXPECT_EQ(tutorial.value("step", -1), 1);
}

TEST(TutorialController, ARelaunchMidStepEntersThatStepAfresh) {
    TestEngine engine;
    NewcomersGame(engine);
    auto& tutorial = Find<TutorialModel>();
    // Jumps from step 0 straight to step 3; the assertion after it proves that entering the step
    // turns the highlight on, which gives the same check after the relaunch its meaning.
    tutorial.SetStep(3);
    ASSERT_TRUE(Find<InventoryBitesViewModel>().TutorialHilight());
    Relaunch(engine, FirstSession::Newcomer);
    // Looked up again, because the reference above was taken from the game before the relaunch.
    EXPECT_EQ(Find<TutorialModel>().Step(), 3);
    EXPECT_FALSE(Find<IntroCinematic>().IsActive()) << "the intro played once";
    EXPECT_TRUE(Find<InventoryBitesViewModel>().TutorialHilight()) << "step 3's start actions ran again";
    EXPECT_TRUE(On(ControllerID::DeactivateRodUpgradeVisabilityController));
}

// Only the controller is switched here; the step number is not touched, so the highlight going off
// and on again comes from leaving and re-entering step 3.
TEST(TutorialController, SwitchedOffMidStepTheStepEndsAndSwitchedOnItIsEnteredAgain) {
    TestEngine engine;
    NewcomersGame(engine);
    Find<TutorialModel>().SetStep(3);
    auto system = SceneManager::FindObjectOfType<ControllersSystem>();
    ASSERT_NE(system, nullptr);
    system->Deactivation(ControllerID::TutorialController);
    EXPECT_FALSE(Find<InventoryBitesViewModel>().TutorialHilight()) << "the step's end actions ran";
    system->Activation(ControllerID::TutorialController);
    // No engine step runs in between, so the test calls Startup itself after Activation and reads
    // the highlight only after both.
    system->Startup(ControllerID::TutorialController);
    EXPECT_TRUE(Find<InventoryBitesViewModel>().TutorialHilight());
}

TEST(TutorialController, CompletingWhileSwitchedOffStillLiftsTheModificatorInForce) {
    TestEngine engine;
    NewcomersGame(engine);
    // Proves that a modificator is in force to begin with; without this the checks at the end
    // could pass with nothing to lift.
    ASSERT_TRUE(On(ControllerID::DeactivateRerollController));
    auto system = SceneManager::FindObjectOfType<ControllersSystem>();
    system->Deactivation(ControllerID::TutorialController);
    // Called with the tutorial's controller off, so lifting the modificator cannot depend on that
    // controller being on.
    Find<TutorialModel>().CompleteTuturial();
    EXPECT_FALSE(On(ControllerID::DeactivateRerollController));
    EXPECT_FALSE(On(ControllerID::ActivatePredefinedTutorialFishController));
}

TEST(TutorialController, CompletionLiftsTheLastModificatorAndGreetsForFiveSecondsOfGameTime) {
    TestEngine engine;
    NewcomersGame(engine);
    auto& tutorial = Find<TutorialModel>();
    // Steps count from 0, so 7 is the last of the eight.
    tutorial.SetStep(7);
    ASSERT_TRUE(On(ControllerID::DeactivateRerollController));
    auto& rods = Find<FishingRodsModel>();
    // Gives exactly the cards the next upgrade costs; the successful upgrade is what completes the
    // tutorial from step 7.
    rods.AddRodCrads(rods.CardsToUpgrade());
    ASSERT_TRUE(rods.TryUpgradeRod());
    EXPECT_TRUE(tutorial.IsComplete());
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_FALSE(On(ControllerID::DeactivateRerollController)) << "the empty modificator ends step 7's";
    const auto& panel = Find<TaskMessageViewModel>();
    const std::string greeting = Find<LocalizationModel>().GetString(LocalizationKeyID::tutorial_tutorialCompletedGreetings);
    EXPECT_EQ(panel.Message(), greeting);
    EXPECT_TRUE(panel.Show());
    // The limit falls at 300 steps of 1/60 s. Stopping at 290 and then at 305 leaves ten steps
    // before it and five after, so rounding in the summed time cannot decide the result. The time
    // comes from the step argument, not from the clock.
    engine.Step(290, 1.0f / 60.0f);  // 4.83 s
    EXPECT_TRUE(panel.Show()) << "still greeting before five seconds";
    engine.Step(15, 1.0f / 60.0f);  // 5.08 s
    EXPECT_FALSE(panel.Show()) << "hidden after five seconds";
    EXPECT_EQ(panel.Message(), greeting) << "the text stays";
}

TEST(TutorialMineable, TheBaitCreatureIsOutExactlyWhileTheStepAsksAndTheTutorialRuns) {
    TestEngine engine;
    NewcomersGame(engine);
    // The creature is a child of the bait object and is found by its name, so both lookups are
    // asserted before the reference is taken.
    GameObject* bait = Find<TutorialGameObjectsModel>().TutorailBait();
    ASSERT_NE(bait, nullptr);
    Transform* gullAt = bait->GetTransform().Find("Seagull");
    ASSERT_NE(gullAt, nullptr);
    GameObject& gull = gullAt->GetGameObject();
    auto& tutorial = Find<TutorialModel>();
    struct Case {
        const char* name;
        bool asked, complete, out;
    };
    // The rows run in order on one game, each starting from the state the last one left. The
    // repeated "asked" row checks that asking twice changes nothing, and the completed row comes
    // last because nothing here takes completion back.
    const Case cases[] = {{"not asked", false, false, false},
                          {"asked", true, false, true},
                          {"asked again", true, false, true},
                          {"let go", false, false, false},
                          {"asked, tutorial complete", true, true, false}};
    for (const Case& c : cases) {
        // Completion is set before the creature is asked for, so the last row asks in a tutorial
        // that is already over.
        if (c.complete) tutorial.SetIsComplete(true);
        tutorial.SetShowTutorialSeagul(c.asked);
        EXPECT_EQ(gull.ActiveSelf(), c.out) << c.name;
    }
}
