// The tutorial's feature blockers and props: each takes its feature away (or shows or forces
// its prop) exactly while switched on, and gives it back when switched off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/controllers/ControllersModel.h"
#include "engine/app/Assets.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/rods/RodsViewModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/RerollModel.h"
#include "quests/markers/TokensModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "tests/support/ExpectErrors.h"
#include "tests/world/PlayerTestScene.h"

using namespace playertest;

namespace {

// Wraps a single id in a modificator of its own, so a test can switch one controller by applying
// and removing it, without the tutorial's steps. The id's name also names the collection, and each
// call makes a new object.
std::shared_ptr<TutorialModificator> Switching(ControllerID id) {
    auto modificator = std::make_shared<TutorialModificator>();
    modificator->name = std::string(EnumName(id));
    modificator->modificators.emplace_back(
        std::make_shared<ControllerIDsCollectionNew>(modificator->name, std::vector<ControllerID>{id}), ProcessingType::Activate);
    return modificator;
}

// A null object counts as not active, so a marker missing from the scene fails the "set while on"
// check instead of crashing the test.
bool Active(GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace

// The game loads with its tutorial complete, so no step's modificator is in force and each feature
// starts unset. Every row then goes through the same round on that one game: unset, applied,
// applied again, removed once, unset.
TEST(TutorialFeatureControllers, EachTakesOrGivesItsFeatureExactlyWhileSwitchedOn) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& objects = Find<TutorialGameObjectsModel>();
    // The trader is not in this scene: an object stands in for it.
    GameObject& trader = *GameObject::Create("Trader");
    // The trader's row watches this object, which the controller can reach only through the
    // model's pointer.
    objects.pirateTrader = &trader;
    struct Case {
        ControllerID id;
        // Phrased so that true means the controller has done its work: for the trader that is
        // being inactive, for a token being active.
        std::function<bool()> feature;  // the state a switched-on controller sets
    };
    const Case cases[] = {
        {ControllerID::DeactivateTraderController, [&] { return !trader.ActiveSelf(); }},
        {ControllerID::DeactivateUnlockTablesController, [] { return !Find<ZonesModel>().GetIsTablesActive(); }},
        {ControllerID::DeactivateTryFishAgainController, [] { return !Find<FishingModel>().TryAgainAvaliable(); }},
        {ControllerID::DeactivateRodUpgradeVisabilityController, [] { return Find<RodsViewModel>().BlockedUpgradeButton(); }},
        {ControllerID::DeactivateRerollController, [] { return Find<RerollModel>().BlockReroll(); }},
        {ControllerID::DeactivateTaskMessageVisabilityController, [] { return Find<TaskMessageViewModel>().ShowBlock(); }},
        {ControllerID::ActivateQuesterTokenController, [&] { return Active(objects.PirateQuesterToken()); }},
        {ControllerID::ActivateFishTokenController, [&] { return Active(objects.FishToken()); }},
        {ControllerID::ActivateTraderTokenController, [&] { return Active(objects.PirateTraderToken()); }},
        {ControllerID::ActivateUnlockLocationTokenController, [&] { return Active(objects.UnlockBoardToken()); }},
        {ControllerID::ActivatePredefinedTutorialFishController,
         [] {
             // The fish is tested for null first, because this is also called while the controller
             // is off and no fish is set.
             const auto& giving = Find<GivingFishModel>();
             return giving.PredefinedFish() && giving.PredefinedFish()->fishID() == FishID::Fish1 &&
                    giving.PredefinedStarsCount() == 1;
         }},
        {ControllerID::ActivatePredefinedTutorialFishDifficultyController,
         [] {
             // Both the forced difficulty and the impossible win have to be there for true, so the
             // checks made while the controller is off only show that the two are not set
             // together.
             const auto& difficulty = Find<FishingDifficultyModel>();
             return difficulty.PredefinedDifficulty() == PullDifficulty::Imposiable && difficulty.IsImpossibleToWin();
         }},
    };
    // The boards usable, as the end of the tutorial leaves them.
    Find<ZonesModel>().SetTablesActive(true);
    auto& controllers = Find<ControllersModel>();
    for (const Case& c : cases) {
        const std::string name(EnumName(c.id));
        // An assertion and not an expectation: if a feature is already set, the later checks of
        // its row would prove nothing, so the test stops there.
        ASSERT_FALSE(c.feature()) << name << ": not set before it is switched on";
        controllers.ApplyModificator(Switching(c.id));
        EXPECT_TRUE(controllers.ActiveControllerIDs.contains(c.id)) << name;
        EXPECT_TRUE(c.feature()) << name << ": set while on";
        // Switched on again without a switch-off between: still set, and one switch-off undoes it.
        controllers.ApplyModificator(Switching(c.id));
        EXPECT_TRUE(c.feature()) << name << ": still set";
        // Takes no argument and lifts whatever is in force. Two separate modificators with the
        // same id were applied, and this single call has to undo both.
        controllers.RemoveTutorialModificator();
        EXPECT_FALSE(controllers.ActiveControllerIDs.contains(c.id)) << name;
        EXPECT_FALSE(c.feature()) << name << ": given back once switched off";
    }
    objects.pirateTrader = nullptr;
}

// With the marker's pointer null, switching the controller on and off must neither crash nor
// change the token count, which stays 0 both times.
TEST(TutorialFeatureControllers, TheFishMarkerPropLeavesAMissingMarkerAlone) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& objects = Find<TutorialGameObjectsModel>();
    objects.fishToken = nullptr;
    auto& controllers = Find<ControllersModel>();
    controllers.ApplyModificator(Switching(ControllerID::ActivateFishTokenController));
    EXPECT_EQ(Find<TokensModel>().tokensCount(), 0);
    controllers.RemoveTutorialModificator();
    EXPECT_EQ(Find<TokensModel>().tokensCount(), 0);
}

TEST(TutorialFeatureControllers, ATutorialFishThatNamesNoFishFailsTheSceneLoadNamingTheField) {
    struct Case {
        const char* name;
        Json value;
        const char* says;
    };
    // The last column is both the text expected in the error and the choice of field to spoil. In
    // the "no stars" row the value 1 is not written anywhere: the fish id stays as shipped and the
    // weight becomes 0.
    const Case cases[] = {{"the text id of the fish data", "fish0_dovra", "tutorialFishId"},
                          {"a number no fish has", 99, "tutorialFishId"},
                          {"no stars", 1, "tutorialFishWeight"}};
    for (const Case& c : cases) {
        // Declared before the engine, so it is still there while the engine is built, used and
        // destroyed.
        ExpectErrors expected{"Cannot load scene BadTutorialFish", c.says};
        TestEngine engine;
        Json scene = Assets::LoadJson("scenes/GameScene.json");
        // Component types unknown to this test program are taken out first, so that the load fails
        // on the edited field and not on them.
        for (auto& object : scene["objects"]) DropUnknownComponents(object);
        // Guards the search below: if the object or component were renamed in the scene, nothing
        // would be edited, and the assertion after the loops says so instead of leaving a puzzling
        // missing error.
        bool edited = false;
        for (auto& object : scene["objects"])
            if (object["name"] == "World")
                for (auto& child : object["children"])
                    if (child.value("name", "") == "TutorialMarkers")
                        for (auto& component : child["components"])
                            if (component["type"] == "TutorialGameObjectsModel") {
                                if (std::string(c.says) == "tutorialFishWeight") component["tutorialFishWeight"] = 0;
                                else component["tutorialFishId"] = c.value;
                                edited = true;
                            }
        ASSERT_TRUE(edited) << c.name;
        SceneManager::RegisterScene("BadTutorialFish", scene);
        SceneManager::LoadScene("BadTutorialFish");
        engine.Step(1);
        // The model cannot be found because the whole load was refused, not just the one field.
        EXPECT_EQ(SceneManager::FindObjectOfType<TutorialGameObjectsModel>(), nullptr) << c.name;
    }
}
