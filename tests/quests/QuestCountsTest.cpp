// The completion counts of each kind of quest, their records, and how a quest reads.
#include <gtest/gtest.h>

#include <fstream>

#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "tests/quests/QuestsScene.h"
#include "tests/support/ExpectErrors.h"

using namespace quests_test;

namespace {
// These are the names of the saved records in the engine's data directory. The damaged-record test
// writes files under them, so they must stay equal to the ids the storages load by.
constexpr const char* FishCountsUUID = "e39116e5-af4a-42a1-9d36-8ae1e03885b4";
constexpr const char* GoldCountUUID = "ade4a627-c007-464d-8ae7-919b38e1840f";
}  // namespace

TEST(QuestCounts, AskingForAFishNeverCompletedRecordsItWithZero) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& completion = Model<QuestsCompletionModel>();
    // A reference, not a copy, so the entries added by the calls below can be seen through it.
    auto& fish = Model<FishQuestsCompletionStorage>().GetData();
    // The size is taken first because loading the scene may already have recorded some fish; the
    // test relies only on the growth by one.
    const auto seen = fish.ids.size();
    // Reading a count has a side effect: an unknown id is appended to both lists, with 0 at the
    // same position in progressByIds. The second read below must find that entry and not append
    // another.
    EXPECT_EQ(completion.GetCompleated_CatchFish(7), 0);
    ASSERT_EQ(fish.ids.size(), seen + 1);
    EXPECT_EQ(fish.ids.back(), 7);
    EXPECT_EQ(fish.progressByIds.back(), 0);
    EXPECT_EQ(completion.GetCompleated_CatchFish(7), 0);
    EXPECT_EQ(fish.ids.size(), seen + 1) << "recorded once";
}

TEST(QuestCounts, TwoRewardsOnAFishCountTwoThereAndNowhereElse) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& completion = Model<QuestsCompletionModel>();
    // Fish 7 is counted twice with fish 3 in between, so the results must be 2 for fish 7, 1 for
    // fish 3 and 0 for the untouched fish 1.
    completion.IncrementCompleated_CatchFish(7);
    completion.IncrementCompleated_CatchFish(3);
    completion.IncrementCompleated_CatchFish(7);
    EXPECT_EQ(completion.GetCompleated_CatchFish(7), 2);
    EXPECT_EQ(completion.GetCompleated_CatchFish(3), 1);
    EXPECT_EQ(completion.GetCompleated_CatchFish(1), 0);
    EXPECT_EQ(completion.GetCompleated_ReceiveBait(7), 0) << "baits count apart from fish";
    completion.IncrementCompleated_CollectGold();
    EXPECT_EQ(completion.GetCompleated_CollectGold(), 1);
    EXPECT_EQ(completion.GetCompleated_ReceiveRodCards(), 0);
    EXPECT_EQ(completion.GetCompleated_OpenLocation(), 0);
    // Each count is its own record, saved at the next autosave and read back at the next start.
    Model<StorageModel>().SaveChanged();
    const Json fish = Saved(engine, FishCountsUUID);
    ASSERT_TRUE(fish.is_object());
    EXPECT_EQ(Saved(engine, GoldCountUUID)["progress"], 1);
    // Loads a second scene on the same engine and data directory, as a new start would. The model
    // is looked up again afterwards, because the reference taken above belongs to the first scene.
    LoadQuestsScene(engine, "QuestsSceneAgain");
    EXPECT_EQ(Model<QuestsCompletionModel>().GetCompleated_CatchFish(7), 2);
    EXPECT_EQ(Model<QuestsCompletionModel>().GetCompleated_CollectGold(), 1);
}

TEST(QuestCounts, ADamagedCountRecordKeepsWhatIsSoundAndSaysWhatItMended) {
    // Declared before the load that raises these errors, and before the engine, so it also
    // outlives the engine.
    ExpectErrors expected{"Can`t load IDRelatedCompletionStorage::Data e39116e5", "Can`t load SimpleCompleationStorage::Data ade4a627"};
    TestEngine engine;
    {
        // The inner block closes the stream, so the whole text is on disk before the scene loads
        // and reads it.
        std::ofstream out(engine.DataDir() / FishCountsUUID);
        // The lists are damaged in three ways. Id 1 appears twice with 4 and 9, and the 4 stands;
        // id 2 has -2 and reads 0; id 3 has no count at all and reads 0.
        out << R"({"_uuid":"x","ids":[1,2,1,3],"progressByIds":[4,-2,9]})";
    }
    {
        std::ofstream out(engine.DataDir() / GoldCountUUID);
        out << R"({"_uuid":"x","progress":-7})";
    }
    LoadQuestsScene(engine);
    auto& completion = Model<QuestsCompletionModel>();
    EXPECT_EQ(completion.GetCompleated_CatchFish(1), 4) << "the first of a repeated id stands";
    EXPECT_EQ(completion.GetCompleated_CatchFish(2), 0) << "a count below 0 reads 0";
    EXPECT_EQ(completion.GetCompleated_CatchFish(3), 0) << "an id without its count starts again";
    EXPECT_EQ(completion.GetCompleated_CollectGold(), 0);
    auto& fish = Model<FishQuestsCompletionStorage>().GetData();
    // The two lists are matched by position, so after mending they must be equally long again.
    EXPECT_EQ(fish.ids.size(), fish.progressByIds.size());
}

TEST(QuestCounts, ARerollLeavesEveryCountAsItWas) {
    TestEngine engine;
    LoadQuestsScene(engine);
    Model<TutorialModel>().CompleteTuturial();  // the tutorial blocks rerolls
    Model<PearlsModel>().SetPearls(100);
    auto& completion = Model<QuestsCompletionModel>();
    // Each reroll must succeed, or unchanged counts would prove nothing. The quest is looked up
    // again in each round, so no pointer is kept across a reroll.
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(QuestOf(QuestType::CatchFish)->TryReroll());
    for (int fish : {1, 2, 3}) EXPECT_EQ(completion.GetCompleated_CatchFish(fish), 0) << fish;
    EXPECT_EQ(completion.GetCompleated_ReceiveBait(1), 0);
    // A reroll is not a completion, so it must not leave a reward waiting either.
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
}

TEST(QuestTexts, EachQuestDescribesItselfInTheCurrentLanguageWithItsIcon) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& texts = Model<LocalizationModel>();
    auto& items = Model<ItemDbModel>();
    const auto fish = items.GetFishData(FishID::Fish1);
    const auto bait = items.GetBaitData(BaitID::worms_1);
    struct Case {
        QuestType type;
        std::string description;
        std::string icon;
        bool rerollable;
    };
    // Looks the text up at each call, so the same helper gives the German text once the language
    // has changed. The descriptions in the table are plain strings, fixed in the language set
    // while it is built.
    const auto text = [&](LocalizationKeyID key) { return texts.GetString(key); };
    const auto icon = [&](IconID id) { return items.GetIcon(id)->Icon(); };
    const Case cases[] = {
        {QuestType::CatchFish, text(LocalizationKeyID::quest_catch) + ": " + fish->Name(), fish->Icon(), true},
        {QuestType::ReceiveBait, text(LocalizationKeyID::quest_receive) + " " + bait->Name(), bait->Icon(), true},
        {QuestType::ReceiveRodCards, text(LocalizationKeyID::quest_receiveRodCards_title), icon(IconID::rodCard), false},
        {QuestType::CollectGold, text(LocalizationKeyID::quest_collectGold_title), icon(IconID::coin), false},
        {QuestType::OpenLocation, text(LocalizationKeyID::quest_openLocation_title), icon(IconID::open_location), false},
        // The tutorial running at its first step: its quest shows the step's task.
        {QuestType::CompleateTutorial, text(LocalizationKeyID::tutorial_catchFirstFish), icon(IconID::coin), false},
    };
    for (const Case& c : cases) {
        IQuest* quest = QuestOf(c.type);
        ASSERT_NE(quest, nullptr) << EnumName(c.type);
        EXPECT_EQ(quest->Description(), c.description) << EnumName(c.type);
        // Guards against a missing text: two empty strings would be equal and pass the comparison
        // above.
        EXPECT_FALSE(quest->Description().empty()) << EnumName(c.type);
        EXPECT_EQ(quest->Icon(), c.icon) << EnumName(c.type);
        EXPECT_EQ(quest->rerollSupported(), c.rerollable) << EnumName(c.type);
    }
    // The tutorial quest shows the task panel's message while there is one.
    Model<TaskMessageViewModel>().SetMessage("Catch a fish");
    EXPECT_EQ(QuestOf(QuestType::CompleateTutorial)->Description(), "Catch a fish");
    // Texts are built at every read: another language shows at once.
    const std::string english = QuestOf(QuestType::CollectGold)->Description();
    texts.SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(QuestOf(QuestType::CollectGold)->Description(), text(LocalizationKeyID::quest_collectGold_title));
    // The comparison above would also hold if the language had not changed at all; differing from
    // the saved English text rules that out.
    EXPECT_NE(QuestOf(QuestType::CollectGold)->Description(), english);
}
