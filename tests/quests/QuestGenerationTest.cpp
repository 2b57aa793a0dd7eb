// How quests are generated: targets by profile step, tiers by difficulty value, the zone and
// tutorial quests, and the checks the shipped configuration passes at load.
#include <gtest/gtest.h>

#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"
#include "quests/generation/QuestsDifficultyModel.h"
#include "quests/generation/TaskTiersProgressProvider.h"
#include "tests/quests/QuestsScene.h"
#include "tests/support/ExpectErrors.h"

using namespace quests_test;

// GetProgress takes the number of quests already completed and answers the target of the next one.
// A count inside the list is an index into the steps; one outside it falls back to the last step.
TEST(QuestGeneration, AProfileGivesEachStepInTurnThenRepeatsTheLast) {
    const ProgressProfile profile{{3, 5, 8}};
    // With steps 3, 5, 8 the counts 3 and 40 are past the end and give 8. A count of -1 gives 8 as
    // well, not the first step's 3.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 5}, {2, 8}, {3, 8}, {40, 8}, {-1, 8}};
    for (auto [completed, target] : cases) EXPECT_EQ(profile.GetProgress(completed), target) << completed;
    // Without steps there is no last one to repeat, so the profile answers 0. Quest generation
    // must not pass that on as a target; the test with the cleared steps below covers it.
    EXPECT_EQ(ProgressProfile{}.GetProgress(0), 0);
}

// Each limit is the highest value still in its tier: with 100, 200, 300 the value 100 is tier1 and
// 101 is tier2. Negative values fall in tier1, and whatever is above the third limit is tier4.
TEST(QuestGeneration, ADifficultyValueMapsToItsTierWithEveryBoundIncluded) {
    const QuestDifficultyData limits{100, 200, 300};
    // The last case, 1 shifted left by 40, needs a 64-bit value: cut down to 32 bits it would
    // become 0 and land in tier1 instead of tier4.
    const std::pair<long long, TierType> cases[] = {{-5, TierType::tier1},  {0, TierType::tier1},   {100, TierType::tier1},
                                                    {101, TierType::tier2}, {200, TierType::tier2}, {201, TierType::tier3},
                                                    {300, TierType::tier3}, {301, TierType::tier4}, {1LL << 40, TierType::tier4}};
    for (auto [value, tier] : cases) EXPECT_EQ(GetTierByValue(value, limits), tier) << value;
}

TEST(QuestGeneration, EachTypesTierComesFromItsOwnValueAndLimits) {
    // Limits 1/2/3 everywhere and bait points 1, 2, 4, 8: the value alone picks the tier.
    struct Case {
        const char* name;
        QuestType type;
        TierType tier;
    };
    // Bounds are included, so the catch quest's 2 x 1 = 2 meets the second limit and is tier2, and
    // the worms' 1 x 3 = 3 meets the third and is tier3. Rod cards and coins use the target
    // unmultiplied, and a target above 3 is enough for tier4.
    const Case cases[] = {
        // Fish 1 pays 2 a star and the first quest asks 1 fish: 2 x 1.
        {"catch fish 1 once", QuestType::CatchFish, TierType::tier2},
        // The first bait quest, worms_1 (tier 1: 1 point) x the first step (3).
        {"three worms", QuestType::ReceiveBait, TierType::tier3},
        {"rod cards: the target itself", QuestType::ReceiveRodCards, TierType::tier4},
        {"coins: the target itself", QuestType::CollectGold, TierType::tier4},
    };
    for (const Case& c : cases) {
        // A new engine and scene for each case, so that neither the changed limits nor a generated
        // quest reaches the next one.
        TestEngine engine;
        LoadQuestsScene(engine);
        auto& config = Model<QuestsDifficultyModel>().config;
        // The list holds pointers, so the assignment changes the model's own configuration and not
        // copies. It has to come before GetNewTask, which works out the tier while making the
        // quest.
        for (auto* limits : {&config.catchFishDifficultyData, &config.receiverBaitDifficultyData,
                             &config.receiverRodsCardsDifficultyData, &config.collectGoldDifficultyData})
            *limits = QuestDifficultyData{1, 2, 3};
        config.baitDifficultyPointsData.pointsList = {1, 2, 4, 8};
        QuestPtr quest = Model<TasksPoolModel>().GetNewTask(c.type, true, 1);
        ASSERT_TRUE(quest) << c.name;
        EXPECT_EQ(quest->tier(), c.tier) << c.name;
        // The tier is kept in two places, on the quest and in its data entry, and both have to
        // agree.
        EXPECT_EQ(quest->Data()->Tier(), c.tier) << c.name << ": written into the entry";
    }
}

TEST(QuestGeneration, ABaitTierBeyondThePointsListTakesItsLastEntry) {
    QuestsDifficultyModel model;
    // Two points for four tiers is fewer than a loaded configuration may have. The model stands
    // alone here, without a scene, to reach the fallback itself.
    model.config.baitDifficultyPointsData.pointsList = {1, 2};
    EXPECT_EQ(model.BaitPoints(TierType::tier1), 1);
    EXPECT_EQ(model.BaitPoints(TierType::tier2), 2);
    // tier4 would be the fourth entry of a list of two, so it takes the last one, 2, and does not
    // read past the end.
    EXPECT_EQ(model.BaitPoints(TierType::tier4), 2);
}

// The tier follows the number of zone quests completed and not a difficulty value: none gives
// tier2, one tier3, two tier4, and from there it stays, so five is still tier4.
TEST(QuestGeneration, EachZoneQuestPaysOneTierMoreUpToTheLast) {
    const std::pair<int, TierType> cases[] = {
        {0, TierType::tier2}, {1, TierType::tier3}, {2, TierType::tier4}, {5, TierType::tier4}};
    for (auto [completed, tier] : cases) {
        TestEngine engine;
        LoadQuestsScene(engine);
        // Only the completion count is raised and no zone is opened. There is still a zone to ask
        // for after five completions; with all of them open no quest would be made.
        for (int i = 0; i < completed; ++i) Model<QuestsCompletionModel>().IncrementCompleated_OpenLocation();
        QuestPtr quest = Model<TasksPoolModel>().GetNewTask(QuestType::OpenLocation, false, 1);
        ASSERT_TRUE(quest) << completed;
        EXPECT_EQ(quest->tier(), tier) << completed << " zone quests completed";
    }
}

TEST(QuestGeneration, NoZoneQuestOnceEveryZoneIsOpen) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& zones = Model<ZonesModel>();
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat}) zones.UnlockZone(zone);
    // Checks the list of zones above: if the game gains a zone that is not unlocked here, the test
    // stops at this line and not at a puzzling quest further down.
    ASSERT_TRUE(zones.AllZonesUnlocked());
    // Having nothing to ask for is a normal answer, given as an empty pointer, so callers of
    // GetNewTask have to test the result.
    EXPECT_FALSE(Model<TasksPoolModel>().GetNewTask(QuestType::OpenLocation, false, 1));
    // The zone quest of the last unlock is takeable; taking it leaves the slot empty.
    IQuest* quest = QuestOf(QuestType::OpenLocation);
    ASSERT_TRUE(quest->canTakeReward());
    ASSERT_TRUE(quest->TryReciveReward());
    EXPECT_EQ(QuestOf(QuestType::OpenLocation), nullptr);
}

TEST(QuestGeneration, TheTutorialQuestAsksForEveryStepButTheFirstAndReadsTheTutorial) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& tutorial = Model<TutorialModel>();
    std::vector<std::shared_ptr<TutorialModificator>> steps;
    // Eight steps make a target of 7, because the first one is not counted.
    for (int i = 0; i < 8; ++i) steps.push_back(std::make_shared<TutorialModificator>());
    tutorial.SetTutorialModificators(steps);
    auto& pool = Model<TasksPoolModel>();

    QuestPtr fresh = pool.GetNewTask(QuestType::CompleateTutorial, false, 1);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->requiaredProgress(), 7);
    EXPECT_EQ(fresh->progress(), 0);
    EXPECT_EQ(fresh->tier(), TierType::tier1);
    // Progress comes from the tutorial's current step at the time the quest is made, so each check
    // below asks the pool for a new quest.
    tutorial.SetStep(3);
    EXPECT_EQ(pool.GetNewTask(QuestType::CompleateTutorial, false, 1)->progress(), 3);
    // Completion outranks the step: the tutorial still stands at step 3, yet the quest reads the
    // full 7.
    tutorial.SetIsComplete(true);
    EXPECT_EQ(pool.GetNewTask(QuestType::CompleateTutorial, false, 1)->progress(), 7);
    // A saved entry is read from the tutorial too, and dropped once the reward was taken.
    auto saved = std::make_shared<QuestProgressData>(TierType::tier3, QuestType::CompleateTutorial);
    saved->SetProgress(2);
    // The entry goes in with tier3 and progress 2 and is corrected in place to tier1 and 7. The
    // quest keeps the same shared entry, so whoever else holds it sees the corrected values.
    QuestPtr restored = pool.GetCurrenTask(QuestType::CompleateTutorial, saved);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Data(), saved);
    EXPECT_EQ(saved->Progress(), 7);
    EXPECT_EQ(saved->Tier(), TierType::tier1);
    // What ends this quest is the reward being received, not the tutorial being complete: it was
    // complete above and the pool still gave quests.
    tutorial.SetTutorialRewardReceived();
    EXPECT_FALSE(pool.GetNewTask(QuestType::CompleateTutorial, false, 1));
    EXPECT_FALSE(pool.GetCurrenTask(QuestType::CompleateTutorial, saved));
}

TEST(QuestGeneration, AProgressProfileWithoutStepsCannotGiveATargetOfZero) {
    TestEngine engine;
    LoadQuestsScene(engine);
    // The steps are cleared after the scene has loaded, because a configuration without steps is
    // refused at load.
    Model<TaskTiersProgressProvider>()._data.entries[QuestType::CollectGold].progressProfile.steps.clear();
    QuestPtr quest = Model<TasksPoolModel>().GetNewTask(QuestType::CollectGold, false, 1);
    ASSERT_TRUE(quest);
    // The empty profile answers 0 and the target is raised to 1. With a target of 0, a progress of
    // 0 would already reach it and the reward could be taken at once.
    EXPECT_EQ(quest->requiaredProgress(), 1);
    EXPECT_FALSE(quest->canTakeReward()) << "a quest nobody worked for is never takeable";
}

TEST(QuestsData, BrokenQuestConfigurationIsRefusedAtLoadNamingWhatIsWrong) {
    // Both texts pass every check as they stand, so a damaged case can fail only for the one thing
    // it changes. The first two cases confirm this.
    const char* goodProfiles = R"({
        "CatchFish": { "progressProfile": { "steps": [1, 3] } },
        "ReceiveBait": { "progressProfile": { "steps": [3] } },
        "ReceiveRodCards": { "progressProfile": { "steps": [5] } },
        "CollectGold": { "progressProfile": { "steps": [100] } },
        "OpenLocation": { "progressProfile": { "steps": [1] } } })";
    const char* goodDifficulty = R"({
        "catchFishDifficultyData": { "limit_1": 10, "limit_2": 30, "limit_3": 60 },
        "collectGoldDifficultyData": { "limit_1": 100, "limit_2": 300, "limit_3": 700 },
        "receiverRodsCardsDifficultyData": { "limit_1": 5, "limit_2": 15, "limit_3": 30 },
        "receiverBaitDifficultyData": { "limit_1": 5, "limit_2": 15, "limit_3": 30 },
        "baitDifficultyPointsData": { "pointsList": [1, 2, 4, 8] } })";
    struct Case {
        const char* name;
        bool profiles;  // else the difficulty configuration
        std::function<void(Json&)> damage;
        const char* problem;  // empty: sound
    };
    // Messages point at the exact place: in {100, 0} the bad step is reported as steps/1, counted
    // from 0. The catch profile {3, 5} is refused for its first step alone; the sound profile has
    // a 3 too, but in second place.
    const Case cases[] = {
        {"sound profiles", true, [](Json&) {}, ""},
        {"sound limits", false, [](Json&) {}, ""},
        {"a type without a profile", true, [](Json& j) { j.erase("CollectGold"); }, "no progress profile for CollectGold"},
        {"a profile without steps", true,
         [](Json& j) { j["ReceiveBait"]["progressProfile"]["steps"] = Json::array(); }, "has no steps"},
        {"a step of 0", true, [](Json& j) { j["CollectGold"]["progressProfile"]["steps"] = {100, 0}; },
         "/CollectGold/progressProfile/steps/1: a step of 0"},
        {"a negative step", true, [](Json& j) { j["OpenLocation"]["progressProfile"]["steps"] = {-2}; }, "a step of -2"},
        {"a first catch quest of 3 fish", true, [](Json& j) { j["CatchFish"]["progressProfile"]["steps"] = {3, 5}; },
         "the first catch quest asks for 3 fish"},
        {"a type that does not exist", true, [](Json& j) { j["CatchWhales"] = j["CatchFish"]; },
         "/CatchWhales: no quest type is called so"},
        {"three bait points", false, [](Json& j) { j["baitDifficultyPointsData"]["pointsList"] = {1, 2, 4}; },
         "Datas count not matching"},
        {"five bait points", false, [](Json& j) { j["baitDifficultyPointsData"]["pointsList"] = {1, 2, 4, 8, 9}; },
         "Datas count not matching"},
        {"limits out of order", false, [](Json& j) { j["collectGoldDifficultyData"]["limit_2"] = 50; },
         "collectGoldDifficultyData: the limits 100, 50, 700 are not ascending"},
    };
    for (const Case& c : cases) {
        // Parsed again for each case, since damage changes the document in place.
        Json json = Json::parse(c.profiles ? goodProfiles : goodDifficulty);
        c.damage(json);
        // Stays empty when nothing is thrown. That is what a sound case expects, and it makes a
        // damaged case fail, as its problem is not found in an empty text.
        std::string error;
        try {
            // The name only labels the errors, and the checks below look for it in the message;
            // the data itself comes from the texts above.
            ReadContext context("quests/Test.json");
            if (c.profiles) {
                QuestTypeTaskTiersProgressDictionary dictionary;
                engine::ReadJson(dictionary, json, context);
            } else {
                QuestDifficultyConfig config;
                engine::ReadJson(config, json, context);
            }
        } catch (const engine::DataError& e) {
            error = e.what();
        }
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(error, "") << c.name;
        } else {
            // Looks for a part of the message, so its other wording may change without breaking
            // the case.
            EXPECT_NE(error.find(c.problem), std::string::npos) << c.name << ": " << error;
            EXPECT_NE(error.find("quests/Test.json"), std::string::npos) << c.name << ": names the file";
        }
    }
}

TEST(QuestsData, TheShippedQuestConfigurationLoads) {
    for (const char* file : {"quests/TaskTiersProgress.json", "quests/QuestDifficultyConfig.json"}) {
        TestEngine engine;
        ReadContext context(file);
        const Json json = Assets::LoadJson(file);
        // The file name decides which type is read: only TaskTiersProgress.json contains "Tiers".
        if (std::string(file).find("Tiers") != std::string::npos) {
            QuestTypeTaskTiersProgressDictionary dictionary;
            EXPECT_NO_THROW(engine::ReadJson(dictionary, json, context)) << file;
            // One profile for each of the five types in the sound text above. The tutorial quest
            // has none, because its target comes from the tutorial's steps.
            EXPECT_EQ(dictionary.entries.size(), 5u);
        } else {
            QuestDifficultyConfig config;
            EXPECT_NO_THROW(engine::ReadJson(config, json, context)) << file;
        }
    }
}

TEST(QuestsData, ARerollForNoPearlsStopsTheSceneLoad) {
    TestEngine engine;
    // Two errors are expected: the scene that could not load, and the field and rule that caused
    // it.
    ExpectErrors expected{"Cannot load scene FreeReroll", "rerollPearlsPrice: a reroll costs at least 1 pearl"};
    SceneManager::RegisterScene("FreeReroll", Json::parse(R"({ "objects": [
        { "name": "Quests", "components": [ { "type": "RerollModel", "rerollPearlsPrice": 0 } ] } ] })"));
    SceneManager::LoadScene("FreeReroll");
    // The failed load does not throw into the test. It shows in the reported errors and in the
    // component being absent from the scene.
    EXPECT_EQ(SceneManager::FindObjectOfType<RerollModel>(), nullptr);
}

TEST(QuestsData, TheDifficultyModelSaysSoWhenItsPointsDoNotMatchTheTiers) {
    TestEngine engine;
    ExpectErrors expected{"Datas count not matching"};
    engine.EmptyScene();
    auto* object = GameObject::Create("Difficulty");
    // The object is inactive while the component is added and filled, so the model's check runs at
    // activation and sees the three points. On an active object it could run before the list is
    // set.
    object->SetActive(false);
    auto* model = object->AddComponent<QuestsDifficultyModel>();
    model->config.baitDifficultyPointsData.pointsList = {1, 2, 3};
    object->SetActive(true);
}
