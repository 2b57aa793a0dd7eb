// The standing quests: what a fresh game makes, what each event counts, taking a reward,
// rerolling, a relaunch and damaged saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/controllers/ControllerID.h"
#include "core/controllers/ControllersSystem.h"
#include "inventory/islands/AvaliableBaitsModel.h"
#include "quests/Quest.h"
#include "quests/generation/TaskTiersProgressProvider.h"
#include "quests/types/QuestTypes.h"
#include "tests/quests/QuestsScene.h"
#include "tests/support/ExpectErrors.h"

using namespace quests_test;

namespace {

// Names the quests record's file in the data directory, and the same value stands in its "_uuid"
// field. Tests plant a damaged save by writing a file of this name before LoadQuestsScene, and
// read the result back through Saved.
constexpr const char* QuestsUUID = "b14387bb-549e-4f18-8d05-c7dc844fbfc9";
constexpr const char* FishCountsUUID = "e39116e5-af4a-42a1-9d36-8ae1e03885b4";

// The order matters: a fresh list is compared with this array element by element, so moving a type
// here changes what the tests demand of the saved order. CatchSecretFish is left out, since no
// such quest is made.
constexpr QuestType AllTypes[] = {QuestType::CatchFish,   QuestType::ReceiveBait,  QuestType::ReceiveRodCards,
                                  QuestType::CollectGold, QuestType::OpenLocation, QuestType::CompleateTutorial};

// Keyed by type, so two live quests of one type would collapse into the later one, and a type
// without a live quest has no key at all. Tests that care about duplicates or gaps therefore check
// the list's size or SavedTypes as well.
std::map<QuestType, int> Progresses() {
    std::map<QuestType, int> progress;
    for (const auto& quest : Quests().Quests()) progress[quest->Type()] = quest->progress();
    return progress;
}


}  // namespace

TEST(Quests, AFreshGameMakesOneQuestOfEachTypeInOrder) {
    TestEngine engine;
    LoadQuestsScene(engine);
    // An ASSERT, because the indexed checks below rely on both the length and the order of the
    // list.
    ASSERT_EQ(SavedTypes(), std::vector<QuestType>(std::begin(AllTypes), std::end(AllTypes)));
    ASSERT_EQ(Quests().ActiveQuetsCount(), 6);
    const auto& saved = Quests().GetData().activeQuests;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i]->State(), QuestState::Active) << i;
        EXPECT_EQ(saved[i]->Progress(), 0) << i;
        // The live quest counts into the very entry that is saved.
        EXPECT_EQ(Quests().GetTask(static_cast<int>(i))->Data(), saved[i]) << i;
    }
    // What ID() means depends on the quest's type: a FishID for the catch quest, a BaitID for the
    // bait quest, and plain 0 for the rod card quest, which has no particular target.
    EXPECT_EQ(saved[0]->ID(), static_cast<int>(FishID::Fish1));
    EXPECT_EQ(saved[1]->ID(), static_cast<int>(BaitID::worms_1));
    EXPECT_EQ(saved[2]->ID(), 0);
    // The first catch quest asks for one fish 1; the first zone quest pays tier 2.
    EXPECT_EQ(QuestOf(QuestType::CatchFish)->requiaredProgress(), 1);
    // The tier decides which reward is paid, so it is checked apart from the target.
    EXPECT_EQ(QuestOf(QuestType::OpenLocation)->tier(), TierType::tier2);
    EXPECT_EQ(QuestOf(QuestType::CompleateTutorial)->tier(), TierType::tier1);
    EXPECT_FALSE(Quests().AvaliableReward());

    // SaveChanged only queues the write. Saved waits for the queue before it opens the file, so
    // the JSON read next is the finished one.
    Model<StorageModel>().SaveChanged();
    const Json written = Saved(engine, QuestsUUID);
    ASSERT_EQ(written["activeQuests"].size(), 6u);
    // The whole object is compared, so a renamed, missing or additional field fails here. It also
    // pins the numbers the enums are stored as: CatchFish, tier1 and Active are each written as 1,
    // and changing them would alter how existing saves read.
    EXPECT_EQ(written["activeQuests"][0], Json::parse(R"({"questType":1,"tier":1,"state":1,"progress":0,"id":1})"));
}

// Each case raises one event in a game of its own, then checks all six types rather than just the
// expected one. A count that lands in the wrong quest fails the case just as a missing count does.
TEST(Quests, EachEventCountsIntoItsOwnQuestTypeOnly) {
    struct Case {
        const char* name;
        std::function<void()> event;
        // An empty map means the event must count nowhere, as with coins from a lootbox or pearls.
        std::map<QuestType, int> expected;  // the types not named stay at 0
    };
    const Case cases[] = {
        {"a catch of the quest's fish", [] { Catch(FishID::Fish1); }, {{QuestType::CatchFish, 1}}},
        {"a catch of another fish", [] { Catch(FishID::Fish2); }, {}},
        {"two baits of the quest's bait", [] { AddBaits(BaitID::worms_1, 2); }, {{QuestType::ReceiveBait, 2}}},
        {"five baits of another bait", [] { AddBaits(BaitID::worms_4, 5); }, {}},
        {"three rod cards", [] { Model<FishingRodsModel>().AddRodCrads(3); }, {{QuestType::ReceiveRodCards, 3}}},
        {"25 coins for a sold fish", [] { Model<CoinsModel>().AddCoins(25, AddCoinsType::SellFish); },
         {{QuestType::CollectGold, 25}}},
        {"40 coins of a lootbox", [] { Model<CoinsModel>().AddCoins(40, AddCoinsType::LootboxReward); }, {}},
        {"7 coins for no named reason", [] { Model<CoinsModel>().AddCoins(7, AddCoinsType::Undefined); },
         {{QuestType::CollectGold, 7}}},
        {"a zone unlocked", [] { Model<ZonesModel>().UnlockZone(ZoneID::SandyBeach); }, {{QuestType::OpenLocation, 1}}},
        {"a tutorial step", [] { Model<TutorialModel>().SetStep(1); }, {{QuestType::CompleateTutorial, 1}}},
        {"the tutorial completed", [] { Model<TutorialModel>().SetIsComplete(true); },
         {{QuestType::CompleateTutorial, 1}}},
        {"pearls", [] { Model<PearlsModel>().AddPearls(5, AddPearlsType::StorePurchase); }, {}},
    };
    // The engine and scene are built anew for each case, so the progress checked comes from that
    // case's event alone and the order of the cases does not matter.
    for (const Case& c : cases) {
        TestEngine engine;
        LoadQuestsScene(engine);
        c.event();
        auto progress = Progresses();
        for (QuestType type : AllTypes) {
            // A type the case does not name is expected at 0. For "25 coins for a sold fish"
            // CollectGold must read 25 and the five other types 0.
            const auto expected = c.expected.contains(type) ? c.expected.at(type) : 0;
            EXPECT_EQ(progress[type], expected) << c.name << ": " << EnumName(type);
        }
    }
}

TEST(Quests, CountingGoesOnPastTheTargetAndEachCountAnnouncesTheReward) {
    TestEngine engine;
    LoadQuestsScene(engine);
    // The cast reaches Quest::Progress(int), which adds an amount, and the OnCanTakeReward event.
    // Through IQuest the tests use progress(), which reads the count.
    auto& gold = *dynamic_cast<Quest*>(QuestOf(QuestType::CollectGold));
    const int target = gold.requiaredProgress();
    // The first step below adds 4 and must stay short of the target, so a profile that asks for 4
    // or less would make the test meaningless.
    ASSERT_GT(target, 4);
    int announced = 0;
    Subscriptions bag;
    bag.Add(gold.OnCanTakeReward, [&] { ++announced; });
    EXPECT_FALSE(gold.TryReciveReward()) << "no reward before the target";
    gold.Progress(4);
    EXPECT_FALSE(gold.canTakeReward());
    EXPECT_EQ(announced, 0);
    // Adding the full target on top of the 4 overshoots by 4. With a target of 100 the count would
    // read 104.
    gold.Progress(target);
    EXPECT_EQ(gold.progress(), target + 4) << "not capped at the target";
    EXPECT_TRUE(gold.canTakeReward());
    EXPECT_TRUE(Quests().AvaliableReward());
    EXPECT_EQ(Quests().AvaliableRewardsCount(), 1);
    gold.Progress(1);
    // Of the three counts, the first stayed below the target and announced nothing. The second
    // crossed it and the third came after it, which makes two announcements; a listener must
    // expect repeats.
    EXPECT_EQ(announced, 2);
    // Reaching the target pays nothing by itself: the reward appears only through TryReciveReward.
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
}

TEST(Quests, TakingARewardCountsItPaysTheTierAndAppendsTheNextQuestOfTheKind) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& completion = Model<QuestsCompletionModel>();
    // The first catch quest asks for a single fish 1, so one catch is enough to make it takeable.
    Catch(FishID::Fish1);
    IQuest* first = QuestOf(QuestType::CatchFish);
    ASSERT_TRUE(first->canTakeReward());
    // Read before the reward is taken, because by the time the payment is checked the quest is on
    // its way out of the list.
    const TierType tier = first->tier();
    std::vector<std::string> order;
    Subscriptions bag;
    // Both listeners write into the same vector, which turns the order of the events inside
    // TryReciveReward into something that can be compared. The completion count is read within the
    // payment event, since afterwards it could no longer show which came first.
    bag.Add(Model<RewardsModel>().OnReciveReward, [&](const RewardList&, TierType paid) {
        order.push_back("lootbox");
        EXPECT_EQ(paid, tier);
        EXPECT_EQ(completion.GetCompleated_CatchFish(1), 1) << "the count rises before the lootbox";
    });
    bag.Add(Quests().OnTasksChange, [&] { order.push_back("list"); });

    ASSERT_TRUE(first->TryReciveReward());
    EXPECT_EQ(order, (std::vector<std::string>{"lootbox", "list", "list"})) << "paid, the next added, the old removed";
    EXPECT_TRUE(Model<RewardsModel>().HasReward());
    EXPECT_EQ(completion.GetCompleated_CatchFish(1), 1);
    EXPECT_EQ(completion.GetCompleated_CatchFish(2), 0);

    // One catch quest still, now last, on another fish, its target from the next step.
    const auto types = SavedTypes();
    // Exactly one catch quest must remain: a count of 2 would mean the old entry stayed, 0 that no
    // replacement was saved.
    EXPECT_EQ(std::count(types.begin(), types.end(), QuestType::CatchFish), 1);
    EXPECT_EQ(types.back(), QuestType::CatchFish);
    IQuest* next = QuestOf(QuestType::CatchFish);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->Data()->ID(), 1) << "the replacement never targets the fish it replaces";
    EXPECT_EQ(next->progress(), 0);
    EXPECT_EQ(Quests().ActiveQuetsCount(), 6);

    // The old quest counts nothing more, the new one counts its own fish.
    Catch(FishID::Fish1);
    // The catch of fish 1 just before must leave the new quest at 0, as its target is another
    // fish. This catch of its own target then brings it to exactly 1.
    Catch(static_cast<FishID>(next->Data()->ID()));
    EXPECT_EQ(next->progress(), 1);
    EXPECT_FALSE(first == QuestOf(QuestType::CatchFish));
}

TEST(Quests, AQuestWhoseRewardWasTakenNeverPaysOrRerollsAgain) {
    TestEngine engine;
    LoadQuestsScene(engine);
    // Fifty pearls cover the reroll price of 10, so the refusal below cannot come from an empty
    // purse.
    Model<PearlsModel>().SetPearls(50);
    Catch(FishID::Fish1);
    // The catch quest stands first in a fresh list. The copied pointer keeps the object alive
    // after the model has dropped it, so the calls below really reach a finished quest.
    const QuestPtr first = Quests().Quests().front();  // as a window holding the entry keeps it
    ASSERT_TRUE(first->TryReciveReward());
    // Applying the reward clears the pending one. Without this step HasReward would still be true
    // from the first payment, and a second payment could not be told from it.
    Model<RewardsModel>().ApplyRewards();
    ASSERT_FALSE(Model<RewardsModel>().HasReward());
    EXPECT_FALSE(first->canTakeReward());
    EXPECT_FALSE(first->TryReciveReward()) << "paid twice";
    EXPECT_FALSE(first->TryReroll());
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
    EXPECT_EQ(Model<QuestsCompletionModel>().GetCompleated_CatchFish(1), 1);
    // A lower bound and not an equality, so pearls gained from the applied reward would not fail
    // the check, while a charge that leaves fewer than 50 does.
    EXPECT_EQ(Model<PearlsModel>().Pearls() >= 50, true) << "nothing charged";
    EXPECT_EQ(Quests().ActiveQuetsCount(), 6);
    EXPECT_EQ(SavedTypes().size(), 6u);
}

// Plays eight catch quests in a row and keeps its own tally per fish beside the completion
// model's. Each new quest's target must be the step chosen by the tally of its own fish, so a
// target taken from the sum of all fish would fail.
TEST(Quests, ACatchQuestsTargetFollowsTheCountOfItsOwnFishOnly) {
    TestEngine engine;
    LoadQuestsScene(engine);
    const auto& steps = Model<TaskTiersProgressProvider>().Find(QuestType::CatchFish)->progressProfile.steps;
    ASSERT_GE(steps.size(), 3u);
    // Past the end of the profile the last step repeats. With three steps, a fish completed 5
    // times uses index min(5, 2) = 2, and one never completed uses index 0.
    const auto step = [&](int completed) { return steps[std::min<std::size_t>(completed, steps.size() - 1)]; };
    auto& completion = Model<QuestsCompletionModel>();
    // Completed before: fish 1 five times, fish 2 once, fish 3 never.
    std::map<int, int> completed{{1, 5}, {2, 1}, {3, 0}};
    completion.IncrementCompleated_CatchFish(2);
    for (int i = 0; i < 5; ++i) completion.IncrementCompleated_CatchFish(1);
    std::set<int> targeted;
    for (int round = 0; round < 8; ++round) {
        IQuest* quest = QuestOf(QuestType::CatchFish);
        const int fish = quest->Data()->ID();
        // The quest of round 0 was made when the scene loaded, before the counts above were
        // raised, so its target does not follow them and is not compared.
        if (round > 0) {
            // Checked before the tally is read, since indexing the map with an unknown fish would
            // quietly add it with a count of 0.
            ASSERT_TRUE(completed.contains(fish)) << "only the camp's default fish: " << fish;
            EXPECT_EQ(quest->requiaredProgress(), step(completed[fish])) << "round " << round << ", fish " << fish;
            targeted.insert(fish);
        }
        Complete(*quest);
        ASSERT_TRUE(quest->TryReciveReward());
        // The tally rises after the reward, in step with the model. Fish 1 goes from 5 to 6 in
        // round 0, and the next quest on it must use the step for 6.
        ++completed[fish];
        EXPECT_EQ(completion.GetCompleated_CatchFish(fish), completed[fish]);
        EXPECT_NE(QuestOf(QuestType::CatchFish)->Data()->ID(), fish) << "never the fish just completed";
    }
    // Guards the test itself: the targets must really have varied, or the comparison between fish
    // would have proved nothing.
    EXPECT_GE(targeted.size(), 2u);
}

TEST(Quests, WithNoBaitLeftToChooseARewardLeavesTheSlotEmptyAndSaysSo) {
    TestEngine engine;
    LoadQuestsScene(engine);
    // worms_1 is the very bait the current quest targets, and a replacement may not repeat its
    // predecessor's target, so the choice is left empty.
    ObtainableBaits({BaitID::worms_1});
    IQuest* bait = QuestOf(QuestType::ReceiveBait);
    Complete(*bait);
    // Capturing starts after the load, so the message found below comes from taking the reward and
    // not from the scene's setup.
    LogCapture log;
    ASSERT_TRUE(bait->TryReciveReward());
    EXPECT_TRUE(log.Contains("No next task for ReceiveBait"));
    EXPECT_EQ(QuestOf(QuestType::ReceiveBait), nullptr);
    const auto types = SavedTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), QuestType::ReceiveBait), 0);
    EXPECT_EQ(Model<QuestsCompletionModel>().GetCompleated_ReceiveBait(1), 1);
    EXPECT_TRUE(Model<RewardsModel>().HasReward()) << "the reward itself is paid";
}

TEST(Quests, TheTutorialQuestIsNotReplacedOnceItsRewardIsTaken) {
    TestEngine engine;
    LoadQuestsScene(engine);
    IQuest* tutorial = QuestOf(QuestType::CompleateTutorial);
    Model<TutorialModel>().SetIsComplete(true);
    // Completing the tutorial counts just one into the quest, so the rest of the target is added
    // by hand.
    Complete(*tutorial);
    LogCapture log;
    ASSERT_TRUE(tutorial->TryReciveReward());
    EXPECT_TRUE(log.Contains("No next task for CompleateTutorial"));
    // Taking the reward is also noted in the tutorial's own record, apart from the quest list. A
    // saved record with this flag set goes with no tutorial quest being made at the next start.
    EXPECT_TRUE(Model<TutorialModel>().RewardReceived());
    EXPECT_EQ(QuestOf(QuestType::CompleateTutorial), nullptr);
    EXPECT_EQ(Quests().ActiveQuetsCount(), 5);
}

// Each case checks both sides of a reroll: the pearls, and the quest with its saved entry. A
// refusal must leave the balance, the live object, the saved order and the progress as they were.
TEST(QuestsReroll, ChargesOnceForAnotherQuestOfTheTypeOrRefusesChangingNothing) {
    struct Case {
        const char* name;
        QuestType type;
        int pearls;
        bool blocked;
        std::vector<BaitID> baits;  // obtainable baits
        bool rerolled;
    };
    const Case cases[] = {
        {"a catch quest with pearls enough", QuestType::CatchFish, 10, false, {BaitID::worms_1, BaitID::bugs_1}, true},
        {"a bait quest with more pearls", QuestType::ReceiveBait, 25, false, {BaitID::worms_1, BaitID::bugs_1}, true},
        {"one pearl short", QuestType::CatchFish, 9, false, {BaitID::worms_1, BaitID::bugs_1}, false},
        {"blocked by the tutorial", QuestType::CatchFish, 50, true, {BaitID::worms_1, BaitID::bugs_1}, false},
        {"a type that is never rerolled", QuestType::CollectGold, 50, false, {BaitID::worms_1}, false},
        {"no other bait to give", QuestType::ReceiveBait, 50, false, {BaitID::worms_1}, false},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        LoadQuestsScene(engine);
        auto& pearls = Model<PearlsModel>();
        auto& reroll = Model<RerollModel>();
        // The cases are built around this price: 10 pearls are just enough and 9 are one short. If
        // the price changes, the amounts in the table must change with it.
        ASSERT_EQ(reroll.RerollPearlsPrice(), 10);
        pearls.SetPearls(c.pearls);
        // Set explicitly in each case, because the scene runs the tutorial, which blocks rerolls.
        // It has to come after the load to have the last word.
        reroll.SetBlockReroll(c.blocked);
        ObtainableBaits(c.baits);
        auto& completion = Model<QuestsCompletionModel>();
        IQuest* quest = QuestOf(c.type);
        // One count marks the old quest: a refused reroll must still show 1, a new quest 0. For
        // the catch quest it also reaches the target, so a takeable quest is shown to be rerolled
        // without its reward being paid or its completion counted.
        dynamic_cast<Quest*>(quest)->Progress(1);
        const int oldTarget = quest->Data()->ID();
        const auto before = SavedTypes();

        const bool rerolled = quest->TryReroll();
        EXPECT_EQ(rerolled, c.rerolled) << c.name;
        // The price is taken once: 10 pearls become 0 and 25 become 15. A refused case keeps its
        // full amount, also when the refusal comes from having no other bait to offer.
        EXPECT_EQ(pearls.Pearls(), c.rerolled ? c.pearls - 10 : c.pearls) << c.name;
        EXPECT_FALSE(Model<RewardsModel>().HasReward()) << c.name << ": a reroll pays nothing";
        EXPECT_EQ(completion.GetCompleated_CatchFish(1), 0) << c.name;
        EXPECT_EQ(completion.GetCompleated_ReceiveBait(1), 0) << c.name;
        IQuest* now = QuestOf(c.type);
        ASSERT_NE(now, nullptr) << c.name;
        if (c.rerolled) {
            EXPECT_NE(now, quest) << c.name;
            EXPECT_NE(now->Data()->ID(), oldTarget) << c.name;
            EXPECT_EQ(now->progress(), 0) << c.name;
            // As after a reward, the replacement goes to the end of the list, while the length
            // stays the same because the old entry leaves.
            EXPECT_EQ(SavedTypes().back(), c.type) << c.name;
            EXPECT_EQ(SavedTypes().size(), before.size()) << c.name;
        } else {
            EXPECT_EQ(now, quest) << c.name;
            EXPECT_EQ(SavedTypes(), before) << c.name;
            EXPECT_EQ(now->progress(), 1) << c.name;
        }
    }
}

// The reroll itself must cause both records to be written. If the pearls were saved without the
// quest, a game closed at that moment would have charged for a quest it then forgets.
TEST(QuestsReroll, ThePearlsAndTheNewQuestAreOnDiskTogether) {
    TestEngine engine;
    LoadQuestsScene(engine);
    Model<TutorialModel>().CompleteTuturial();  // the tutorial blocks rerolls
    Model<PearlsModel>().SetPearls(30);
    // Lets the writes queued by the setup finish first, so they do not mix with those the reroll
    // queues.
    engine.WaitForSaves();
    IQuest* quest = QuestOf(QuestType::CatchFish);
    ASSERT_TRUE(quest->TryReroll());
    const int target = QuestOf(QuestType::CatchFish)->Data()->ID();
    // No autosave ran: the quests record was written with the pearls.
    const Json quests = Saved(engine, QuestsUUID);
    ASSERT_TRUE(quests.is_object());
    // The replacement is appended, so its target must be found in the last saved entry.
    EXPECT_EQ(quests["activeQuests"].back()["id"], target);
    EXPECT_EQ(quests["activeQuests"].size(), 6u);
    // 30 pearls less the price of 10.
    EXPECT_EQ(Saved(engine, Model<PearlsModel>().GetData().UUID())["Pearls"], 20);
}

// The same engine loads the scene twice, so both runs share one data directory and the second
// starts from the first one's files. The state is noted as plain values, since the live quests of
// the first run are not the ones compared later.
TEST(Quests, ARelaunchRestoresEveryQuestWithItsProgressTargetAndTier) {
    TestEngine engine;
    std::vector<std::tuple<QuestType, int, int, int, TierType>> before;  // type, id, progress, target, tier
    {
        LoadQuestsScene(engine);
        // A second catch quest, half done; a gold quest past its target.
        Catch(FishID::Fish1);
        ASSERT_TRUE(QuestOf(QuestType::CatchFish)->TryReciveReward());
        // Far more than the gold quest asks, so the relaunch also has to keep a count above the
        // target.
        Model<CoinsModel>().AddCoins(5000, AddCoinsType::SellFish);
        AddBaits(BaitID::worms_1, 1);
        for (int step = 1; step <= 3; ++step) Model<TutorialModel>().SetStep(step);
        for (const auto& quest : Quests().Quests())
            before.emplace_back(quest->Type(), quest->Data()->ID(), quest->progress(), quest->requiaredProgress(),
                                quest->tier());
        // The files must be complete before the second load reads them, hence the save followed by
        // the wait.
        Model<StorageModel>().SaveAll();
        engine.WaitForSaves();
    }
    LoadQuestsScene(engine, "QuestsSceneAgain");
    std::vector<std::tuple<QuestType, int, int, int, TierType>> after;
    for (const auto& quest : Quests().Quests())
        after.emplace_back(quest->Type(), quest->Data()->ID(), quest->progress(), quest->requiaredProgress(),
                           quest->tier());
    // Comparing the vectors checks the order too, including the replaced catch quest in last
    // place.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QuestOf(QuestType::CollectGold)->canTakeReward()) << "a quest past its target is takeable at once";
    EXPECT_EQ(QuestOf(QuestType::CompleateTutorial)->progress(), 3);
    // Restored quests count on.
    AddBaits(BaitID::worms_1, 2);
    // One bait from before the relaunch and two after it. A restored quest that was not listening
    // would stay at 1, one listening twice would reach 5.
    EXPECT_EQ(QuestOf(QuestType::ReceiveBait)->progress(), 3);
}

TEST(Quests, TheTutorialQuestReadsItsProgressFromTheTutorialAtEachStart) {
    TestEngine engine;
    {
        LoadQuestsScene(engine);
        // The tutorial moves on while the quests do not count.
        Model<ControllersSystem>().Deactivation(ControllerID::QuestsController);
        Model<TutorialModel>().SetStep(5);
        Model<TutorialModel>().SetIsComplete(true);
        // Shows the setup worked: the saved entry will hold 0 although the tutorial is complete.
        // The full progress after the reload can therefore only come from the tutorial's own
        // record.
        EXPECT_EQ(QuestOf(QuestType::CompleateTutorial)->progress(), 0);
        Model<StorageModel>().SaveAll();
        engine.WaitForSaves();
    }
    LoadQuestsScene(engine, "QuestsSceneAgain");
    IQuest* tutorial = QuestOf(QuestType::CompleateTutorial);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->progress(), tutorial->requiaredProgress()) << "complete: the whole target";
    EXPECT_TRUE(tutorial->canTakeReward());
}

TEST(Quests, AQuestsFileThatIsNoRecordIsSetAsideAndAFreshListMade) {
    // Declared before the load, since that is where the error is reported.
    ExpectErrors expected{"Can`t load QuestModel::Data"};
    TestEngine engine;
    {
        // The inner block closes the stream, so the text is on disk before the scene reads it.
        std::ofstream out(engine.DataDir() / QuestsUUID);
        // The text breaks off in the middle of an entry, so it cannot be parsed and no part of it
        // can be kept, unlike a file where a single field is bad.
        out << R"({"_uuid":"b14387bb","activeQuests":[{"questType":1,"tier":)";
    }
    LoadQuestsScene(engine);
    EXPECT_EQ(SavedTypes(), std::vector<QuestType>(std::begin(AllTypes), std::end(AllTypes)));
}

// Of the eight saved entries four are dropped: types 6 and 7, the catch of fish 77 and the second
// of type 2. The other four keep their order and progress, and a new catch quest is appended,
// which makes five.
TEST(Quests, ASavedEntryThatCannotBeRebuiltIsDroppedAndItsSlotFilledAgain) {
    TestEngine engine;
    {
        // A secret-fish quest (never made), a catch quest on a fish the game lacks, a second
        // bait quest, and a finished tutorial's entry; the other slots are sound.
        std::ofstream out(engine.DataDir() / QuestsUUID);
        out << R"({"_uuid":"b14387bb-549e-4f18-8d05-c7dc844fbfc9","activeQuests":[)"
            << R"({"questType":6,"tier":1,"state":1,"progress":2,"id":200},)"
            << R"({"questType":1,"tier":1,"state":1,"progress":0,"id":77},)"
            << R"({"questType":2,"tier":1,"state":1,"progress":2,"id":1},)"
            << R"({"questType":2,"tier":1,"state":1,"progress":9,"id":5},)"
            << R"({"questType":5,"tier":1,"state":1,"progress":4,"id":0},)"
            << R"({"questType":4,"tier":1,"state":1,"progress":0,"id":0},)"
            << R"({"questType":3,"tier":2,"state":1,"progress":0,"id":0},)"
            << R"({"questType":7,"tier":1,"state":1,"progress":0,"id":0}]})";
    }
    {
        // The tutorial's own record, planted as complete with its reward received. This is what
        // makes the saved tutorial entry unwanted and keeps its slot from being filled again.
        std::ofstream out(engine.DataDir() / "7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39");
        out << R"({"_uuid":"7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39","isActive":false,"isComplete":true,"step":7,"rewardReceived":true})";
    }
    // In place before the load, as the dropped entries are reported while the list is being
    // rebuilt.
    LogCapture log;
    LoadQuestsScene(engine);
    EXPECT_EQ(log.Count("cannot be rebuilt and is dropped"), 4);
    EXPECT_TRUE(log.Contains("the saved CatchSecretFish quest (id 200)"));
    // The kept entries stay in the order of the file and not in that of AllTypes, with the newly
    // made quest behind them.
    EXPECT_EQ(SavedTypes(), (std::vector<QuestType>{QuestType::ReceiveBait, QuestType::ReceiveRodCards,
                                                    QuestType::CollectGold, QuestType::OpenLocation,
                                                    QuestType::CatchFish}));
    EXPECT_EQ(QuestOf(QuestType::ReceiveBait)->progress(), 2) << "the first entry of a type stands";
    EXPECT_EQ(QuestOf(QuestType::ReceiveRodCards)->progress(), 4);
    EXPECT_EQ(Quests().ActiveQuetsCount(), 5);
    // The new catch quest targets a real fish and counts it.
    IQuest* fish = QuestOf(QuestType::CatchFish);
    ASSERT_NE(fish, nullptr);
    // Counting one catch proves that the replacement is listening and that its target is a fish
    // the item database knows.
    Catch(static_cast<FishID>(fish->Data()->ID()));
    EXPECT_EQ(fish->progress(), 1);
}

TEST(Quests, SwitchingTheQuestsOnAgainKeepsOneQuestPerTypeCountingOnce) {
    TestEngine engine;
    LoadQuestsScene(engine);
    auto& controllers = Model<ControllersSystem>();
    controllers.Deactivation(ControllerID::QuestsController);
    // These 5 coins are lost to the quest for good: the final count is 5, so switching on again
    // does not make up for them.
    Model<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    EXPECT_EQ(QuestOf(QuestType::CollectGold)->progress(), 0) << "nothing counts while switched off";
    // Two rounds of switching on, so that a listener left behind by either would show: the 5 coins
    // below would then count as 10 or 15.
    controllers.Activation(ControllerID::QuestsController);
    controllers.Deactivation(ControllerID::QuestsController);
    controllers.Activation(ControllerID::QuestsController);
    EXPECT_EQ(Quests().ActiveQuetsCount(), 6);
    EXPECT_EQ(SavedTypes().size(), 6u);
    Model<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    EXPECT_EQ(QuestOf(QuestType::CollectGold)->progress(), 5) << "one controller per quest";
}

TEST(QuestModel, GetTaskOutsideTheListIsAnErrorNotACrashAndRemovingAStrangerChangesNothing) {
    TestEngine engine;
    LoadQuestsScene(engine);
    {
        // The valid indices are 0 to 5, so 6 is the first one past the end, and -1 checks the
        // lower bound. Both must give null and report an error.
        ExpectErrors expected{"no quest at index 6 of 6", "no quest at index -1 of 6"};
        EXPECT_EQ(Quests().GetTask(6), nullptr);
        EXPECT_EQ(Quests().GetTask(-1), nullptr);
    }
    int removed = 0;
    Subscriptions bag;
    bag.Add(Quests().OnQuestRemoved, [&] { ++removed; });
    // This entry has the same type and tier as the live catch quest but is a different object. The
    // live one must survive, so a match on those fields would not do for removal. The event still
    // fires once although nothing left the list.
    Quests().RemoveActiveQuest(std::make_shared<QuestProgressData>(TierType::tier1, QuestType::CatchFish));
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(SavedTypes().size(), 6u);
}

TEST(Quests, AnEntryWithAFieldOfTheWrongKindIsDroppedAndTheOthersKept) {
    ExpectErrors expected{"Can`t load QuestModel::Data"};
    TestEngine engine;
    {
        std::ofstream out(engine.DataDir() / QuestsUUID);
        // The file parses, but entry 1 has an unknown type number and entry 2 has text where a
        // number belongs. The log names them by zero-based position, and the damage costs only
        // those two entries.
        out << R"({"_uuid":"b14387bb-549e-4f18-8d05-c7dc844fbfc9","activeQuests":[)"
            << R"({"questType":1,"tier":1,"state":1,"progress":0,"id":1},)"
            << R"({"questType":99,"tier":1,"state":1,"progress":0,"id":0},)"
            << R"({"questType":4,"tier":1,"state":1,"progress":"lots","id":0},)"
            << R"({"questType":5,"tier":1,"state":1,"progress":3,"id":0}]})";
    }
    LogCapture log;
    LoadQuestsScene(engine);
    EXPECT_TRUE(log.Contains("/activeQuests/1/questType: 99 is no QuestType member, the quest is dropped"));
    EXPECT_TRUE(log.Contains("/activeQuests/2/progress"));
    // The sound entries stand with their progress; the dropped kinds start afresh.
    EXPECT_EQ(QuestOf(QuestType::ReceiveRodCards)->progress(), 3);
    EXPECT_EQ(QuestOf(QuestType::CatchFish)->Data()->ID(), 1);
    // Asserted before its progress is read, because a slot that was not filled again would give a
    // null pointer.
    ASSERT_NE(QuestOf(QuestType::CollectGold), nullptr) << "its slot is filled again";
    EXPECT_EQ(QuestOf(QuestType::CollectGold)->progress(), 0);
    // The core alone has no islands, so no bait can be had for a new bait quest.
    EXPECT_EQ(SavedTypes(), (std::vector<QuestType>{QuestType::CatchFish, QuestType::ReceiveRodCards,
                                                    QuestType::CollectGold, QuestType::OpenLocation,
                                                    QuestType::CompleateTutorial}));
}
