// Lootbox rewards: the weighted pick, the draw, each kind's handler, the saved pending
// reward across a relaunch, and the predefined rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/serialization/Json.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "core/views/ViewsSystem.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "services/warnings/WarningModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "services/localization/LocalizationModel.h"
#include "world/player/PlayerEventHandler.h"
#include "tests/fishing/FishingScene.h"
#include "tests/support/ExpectErrors.h"
#include "inventory/collectables/CollectableObjectsModel.h"

using namespace fishing_test;

namespace {

// The parameter order is the order in which PickByWeight walks the three amounts, and the tests
// below rely on it. The minimum and maximum stay at their defaults, since the pick reads weights
// and not amounts.
LootBoxConfig Weights(float rodCards, float coins, float pearls) {
    LootBoxConfig config;
    config.rodCards._chanceWeight = rodCards;
    config.coin._chanceWeight = coins;
    config.pearls._chanceWeight = pearls;
    return config;
}

// Both providers pay only the given kind, its amount fixed.
void OnlyKind(RewardType kind, int amount, int slots = 1) {
    // Which provider a draw uses depends on whether the player is still in the early game, so both
    // are rewritten and a test need not care about the unlocked zones. Tier2 is the one tier
    // touched, so callers have to draw tier2 to get the fixed kind.
    for (const char* field : {"_lootBoxConfigProvider", "_earlyGameLootBoxConfigProvider"}) {
        auto* provider = ModelsSystem::Instance()->Get<LootBoxConfigProvider>(field);
        ASSERT_NE(provider, nullptr) << field;
        LootBoxConfig& config = provider->At(TierType::tier2);
        // Starting from a default config drops the baits, boosters and tools that were loaded with
        // the scene, which would otherwise compete with the chosen kind.
        config = LootBoxConfig{};
        config.slots = slots;
        // With the minimum equal to the maximum, the random amount has a single possible value, so
        // tests can compare exact balances.
        const auto set = [&](RewardConfigBase& entry) {
            entry._chanceWeight = 1;
            entry._minValue = entry._maxValue = amount;
        };
        switch (kind) {
            case RewardType::RodCards: set(config.rodCards); break;
            case RewardType::Coins: set(config.coin); break;
            case RewardType::Pearls: set(config.pearls); break;
            // The three amounts are fixed members of the config, while baits, boosters and tools
            // are lists. For those an entry has to be added first, and emplace_back returns the
            // reference that set fills in.
            case RewardType::Bait: set(config.baits.emplace_back(BaitID::bugs_1)); break;
            case RewardType::Booster: set(config.boosters.emplace_back(BoosterID::Pistol)); break;
            case RewardType::Tools: set(config.tools.emplace_back(ToolID::tool_shovel)); break;
        }
    }
}

// Saves are written in the background, so callers run WaitForSaves before reading; otherwise the
// file could be absent or hold older values.
Json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

}  // namespace

// The pick adds up the weights in order and stops at the first entry whose running total is at
// least r. Weights 0, 1, 1 give totals 0, 1, 2: r 0 already meets the first total, r 1 meets the
// second, and r 1.001 has to go on to the third.
TEST(RewardsDraw, WeightedPickFollowsTheRunningTotal) {
    struct Case {
        const char* name;
        LootBoxConfig config;
        float r;
        RewardType picked;
    };
    // The last case covers an r beyond the sum: weights 1, 1, 1 reach 3, never 7, and the last
    // entry is returned instead of null. The rows with an r of exactly 0 show that a weightless
    // entry can win when it stands first.
    const Case cases[] = {
        {"r 0 picks the weightless first entry", Weights(0, 1, 1), 0, RewardType::RodCards},
        {"r just above 0 picks coins", Weights(0, 1, 1), 0.001f, RewardType::Coins},
        {"r 1 still picks coins", Weights(0, 1, 1), 1, RewardType::Coins},
        {"r above 1 picks pearls", Weights(0, 1, 1), 1.001f, RewardType::Pearls},
        {"r 2 picks pearls", Weights(0, 1, 1), 2, RewardType::Pearls},
        {"all weights 0 pick the rod cards", Weights(0, 0, 0), 0, RewardType::RodCards},
        {"past the sum the last entry answers", Weights(1, 1, 1), 7, RewardType::Pearls},
    };
    for (const Case& c : cases) {
        // The pick is static and takes r as an argument, so the boundaries can be tested with no
        // engine, no scene and no random numbers.
        const IRewardConfig* picked = RewardsModel::PickByWeight(c.config, c.r);
        ASSERT_NE(picked, nullptr) << c.name;
        EXPECT_EQ(picked->rewardType(), c.picked) << c.name;
    }
    // Baits, boosters and tools follow the three amounts in list order.
    LootBoxConfig items = Weights(0, 0, 0);
    // With the three amounts at 0, the bait brings the running total to 1 and the tool brings it
    // to 2. So 0.5 falls to the bait and 1.5 to the tool, past the empty booster list between
    // them.
    items.baits.emplace_back(BaitID::worms_2)._chanceWeight = 1;
    items.tools.emplace_back(ToolID::tool_bag)._chanceWeight = 1;
    // ID() is a plain int shared by the item kinds, hence the casts from the two different enums.
    EXPECT_EQ(RewardsModel::PickByWeight(items, 0.5f)->ID(), static_cast<int>(BaitID::worms_2));
    EXPECT_EQ(RewardsModel::PickByWeight(items, 1.5f)->ID(), static_cast<int>(ToolID::tool_bag));
}

// The first half checks that both ends of the amount range can be drawn, the second that a slot
// does not use up the entry it picked.
TEST(RewardsDraw, AmountsCoverTheirWholeRangeAndSlotsDrawIndependently) {
    TestEngine engine;
    LoadFishingScene();
    auto& rewards = Model<RewardsModel>();
    CoinsRewardConfig coins;
    coins._minValue = 2;
    coins._maxValue = 5;
    std::set<int> amounts;
    // With even odds among four values, the chance that 400 draws miss a given one is 0.75 to the
    // power of 400, about 1 in 10^50, so the test does not fail by bad luck. Comparing whole sets
    // also catches a value outside 2 to 5.
    for (int i = 0; i < 400; ++i) amounts.insert(rewards.GetRewardFromConfig(coins)->Counter());
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4, 5}));

    // Three slots but a single kind with a weight set: the draw has to return coins three times,
    // which it could not do if a picked entry left the pool.
    OnlyKind(RewardType::Coins, 7, 3);
    const RewardList drawn = rewards.GetRewards(TierType::tier2);
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& reward : drawn) EXPECT_EQ(reward->Name(), "coin");
}

// A new player counts as early game until SandyBeach is unlocked. Real draws then come from the
// early provider, while the list for the rolling strip is built from the default one.
TEST(RewardsDraw, EarlyGameDrawsFromItsOwnProviderWhileTheStripShowsTheDefaultOne) {
    TestEngine engine;
    LoadFishingScene();
    auto& rewards = Model<RewardsModel>();
    auto* early = ModelsSystem::Instance()->Get<LootBoxConfigProvider>("_earlyGameLootBoxConfigProvider");
    EXPECT_TRUE(rewards.EarlyGame());
    EXPECT_EQ(rewards.GetConfigProvider(), early);
    // Tier3 is left as loaded here, and the two lists are compared by their number of entries.
    EXPECT_EQ(rewards.GetRollingRewards(TierType::tier3).size(),
              ModelsSystem::Instance()
                  ->Get<LootBoxConfigProvider>("_lootBoxConfigProvider")
                  ->operator[](TierType::tier3)
                  .rewardConfigs()
                  .size());
    // No frame is stepped after the unlock: EarlyGame and GetConfigProvider have to answer from
    // the current zones at the time of the call.
    Model<ZonesModel>().UnlockZone(ZoneID::SandyBeach);
    EXPECT_FALSE(rewards.EarlyGame());
    EXPECT_NE(rewards.GetConfigProvider(), early);
}

// Each case goes the full way: ReciveReward draws the prize and keeps it both as a reward object
// and as saveable data, then ApplyRewards pays it out and clears the pending state.
TEST(Rewards, EachKindIsGrantedByItsHandler) {
    struct Case {
        RewardType kind;
        int amount;
        // Reads the balance from the model that the kind's handler has to pay into, so a reward
        // paid into the wrong place shows up as a difference of 0.
        std::function<int()> owned;
    };
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& rewards = Model<RewardsModel>();
    // Item counts are looked up by text keys. Baits use their number, with bugs_1 being "5", while
    // the booster and the tool use names.
    const Case cases[] = {
        {RewardType::RodCards, 1, [] { return Model<FishingRodsModel>().RodCards(); }},
        {RewardType::Coins, 25, [] { return Model<CoinsModel>().Coins(); }},
        {RewardType::Pearls, 4, [] { return Model<PearlsModel>().Pearls(); }},
        {RewardType::Bait, 3, [] { return Model<InventoryBitesModel>().ItemsContainer().GetItemCount("5"); }},
        {RewardType::Booster, 2, [] { return Model<BoostersModel>().ItemsContainer().GetItemCount("booster_pistol"); }},
        {RewardType::Tools, 1, [] { return Model<InventoryToolsModel>().ItemsContainer().GetItemCount("tool_shovel"); }},
    };
    // Collects the reason given with each coin payment. One entry after all six cases shows that
    // the 25 coins arrive in one payment and that the other kinds do not pay coins.
    std::vector<std::string> coinReasons;
    // Declared after the list its handler writes to, so it is destroyed first and the handler does
    // not outlive the list.
    Subscriptions bag;
    bag.Add(Model<CoinsModel>().OnCoinsAdded, [&](int, AddCoinsType type) { coinReasons.push_back(EnumToString(type)); });
    for (const Case& c : cases) {
        OnlyKind(c.kind, c.amount);
        // The balance is taken before the draw and compared after ApplyRewards, so the starting
        // inventory does not matter. A prize paid twice, at the draw and again on applying, would
        // also show.
        const int before = c.owned();
        rewards.ReciveReward(TierType::tier2);
        // Has to stop the test on failure, because the next check reads the first saved entry by
        // index.
        ASSERT_EQ(rewards.Rewards().size(), 1u) << EnumToString(c.kind);
        EXPECT_EQ(rewards.SavebleRewards().at(0).rewardType, c.kind);
        EXPECT_TRUE(rewards.HasReward());
        rewards.ApplyRewards();
        EXPECT_FALSE(rewards.HasReward());
        EXPECT_TRUE(rewards.Rewards().empty());
        EXPECT_EQ(c.owned() - before, c.amount) << EnumToString(c.kind);
    }
    EXPECT_EQ(coinReasons, std::vector<std::string>{"LootboxReward"});
}

// A pending prize must be neither lost nor paid twice. The test follows it through three scene
// loads over the same data directory: drawn and left, then taken, then gone.
TEST(Rewards, APendingRewardSurvivesAKillAndIsGrantedOnceAfterRelaunch) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    // Two slots of 30 coins make 60 in total, so a relaunch that restores just one of the prizes
    // is noticed.
    OnlyKind(RewardType::Coins, 30, 2);
    auto& rewards = Model<RewardsModel>();
    rewards.ReciveReward(TierType::tier2);
    // A model's UUID is also the name of its save file. Both names are noted before the reload, so
    // the later reads do not go through a model of the first scene.
    const std::string rewardsFile = rewards.GetData().UUID();
    const std::string coinsFile = Model<CoinsModel>().GetData().UUID();
    const int coinsBefore = Model<CoinsModel>().Coins();
    // The draw is on disk as soon as it is announced, before any autosave.
    engine.WaitForSaves();
    const Json saved = ReadFile(engine.DataDir() / rewardsFile);
    EXPECT_EQ(saved["hasReward"], true);
    EXPECT_EQ(saved["rewardTier"], 2);
    // Coins are stored as reward type 2. They are no item, so their id is 0. Changing the number
    // of a kind would change the meaning of rewards already saved.
    EXPECT_EQ(saved["savebleRewards"], Json::parse(R"([{"rewardType":2,"count":30,"id":0},{"rewardType":2,"count":30,"id":0}])"));

    // A relaunch announces the same prizes again and the lootbox window opens on them.
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    // ReciveReward is not called again in this scene: the pending prizes and the open window have
    // to come from the save file alone.
    engine.Step(2);
    auto& again = Model<RewardsModel>();
    ASSERT_TRUE(again.HasReward());
    ASSERT_EQ(again.Rewards().size(), 2u);
    EXPECT_TRUE(Model<LootBoxViewModel>().Show());
    // Taking the reward pays the prizes and closes the window in the same call, with no frame in
    // between: 2 x 30 = 60 coins.
    Model<LootBoxViewModel>().TakeRewardButtonClick();
    EXPECT_EQ(Model<CoinsModel>().Coins(), coinsBefore + 60);
    EXPECT_FALSE(Model<LootBoxViewModel>().Show());
    // Both files are checked after the same wait. Coins saved without the cleared flag would pay
    // the prize again on the next launch, and the flag without the coins would lose it.
    engine.WaitForSaves();
    EXPECT_EQ(ReadFile(engine.DataDir() / rewardsFile)["hasReward"], false);
    EXPECT_EQ(ReadFile(engine.DataDir() / coinsFile)["Coins"], coinsBefore + 60);

    // And once only: the next relaunch has nothing pending.
    LoadFishingScene(Json::array(), "FishingSceneThird");
    // The same number of frames in which the second launch opened the window, so a window still
    // closed here means there was nothing to open.
    engine.Step(2);
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
    EXPECT_FALSE(Model<LootBoxViewModel>().Show());
    EXPECT_EQ(Model<CoinsModel>().Coins(), coinsBefore + 60);
}

// A bad entry is dropped by itself: the rest of the saved reward stays valid, and the pending flag
// holds just as long as some prize is left.
TEST(Rewards, ASavedPrizeOfANegativeCountIsLeftOutWithALineNamingTheFile) {
    ExpectErrors expected{"Can`t load RewardsModel::Data "};
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    const std::string rewardsFile = Model<RewardsModel>().GetData().UUID();
    const int coinsBefore = Model<CoinsModel>().Coins();
    // A save still on its way could land after the handwritten file and replace it, so pending
    // writes are finished first.
    engine.WaitForSaves();
    {
        // The inner scope closes the stream, which flushes the text to disk before the scene load
        // reads it.
        std::ofstream out(engine.DataDir() / rewardsFile);
        out << R"({"hasReward":true,"rewardTier":2,"savebleRewards":[{"rewardType":2,"count":-1000,"id":0},{"rewardType":2,"count":30,"id":0}]})";
    }
    // Capture starts after the file is written and before the load, so the count below covers the
    // lines of this load.
    LogCapture log;
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    engine.Step(2);
    // The line gives the file, the path of the value inside it and the value itself. Index 0 is
    // the first prize in the list, and the entry is reported once.
    EXPECT_EQ(log.Count((engine.DataDir() / rewardsFile).string() + ": /savebleRewards/0/count: -1000"), 1);
    // Of -1000 and 30 the second remains, so taking the reward adds 30. Had the first been kept,
    // the player would lose 970 coins.
    ASSERT_EQ(Model<RewardsModel>().Rewards().size(), 1u);
    ASSERT_TRUE(Model<LootBoxViewModel>().Show());
    Model<LootBoxViewModel>().TakeRewardButtonClick();
    EXPECT_EQ(Model<CoinsModel>().Coins(), coinsBefore + 30);

    // With no prize left there is no reward to open.
    engine.WaitForSaves();
    {
        // The flag in the file says there is a reward, but its one prize is dropped at load. The
        // flag then has to fall too, or an empty lootbox would open.
        std::ofstream out(engine.DataDir() / rewardsFile);
        out << R"({"hasReward":true,"rewardTier":2,"savebleRewards":[{"rewardType":2,"count":-1000,"id":0}]})";
    }
    LoadFishingScene(Json::array(), "FishingSceneThird");
    engine.Step(2);
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
    EXPECT_FALSE(Model<LootBoxViewModel>().Show());
    EXPECT_EQ(Model<CoinsModel>().Coins(), coinsBefore + 30);
}

// With no configuration the draw stops before it changes any state: nothing is flagged as pending,
// no listener is called and the window stays closed.
TEST(Rewards, WithoutALootboxConfigurationNoRewardIsSavedOrAnnounced) {
    ExpectErrors expected{"No lootbox configuration to draw tier tier2 from"};
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    // Both providers go, since the draw could use either of them depending on the player's
    // progress.
    for (const char* field : {"_lootBoxConfigProvider", "_earlyGameLootBoxConfigProvider"})
        Object::Destroy(ModelsSystem::Instance()->Get<LootBoxConfigProvider>(field));
    engine.Step(1);
    auto& rewards = Model<RewardsModel>();
    int announced = 0;
    Subscriptions bag;
    // The count stays 0 only if the draw gives up before it announces. An announcement with an
    // empty list would be counted as well.
    bag.Add(rewards.OnReciveReward, [&](const RewardList&, TierType) { ++announced; });
    rewards.ReciveReward(TierType::tier2);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(rewards.HasReward());
    // Frames are stepped so that a window opened later, from Update and not from the event, would
    // also be noticed.
    engine.Step(2);
    EXPECT_FALSE(Model<LootBoxViewModel>().Show());
}

// A predefined list serves a single ReciveReward: the call uses it in place of the random draw and
// then forgets it, so the next lootbox is random again.
TEST(Rewards, PredefinedRewardsReplaceTheDrawAndTheTutorialsIsSavedAsTenCoins) {
    TestEngine engine;
    LoadFishingScene();
    auto& rewards = Model<RewardsModel>();
    // Built by the model's own factory from kind, count and id, the same three values that are
    // written to the save.
    rewards.SetPredefinedReward({rewards.GetRewardFactory().Get(RewardType::Coins, 10, 0)});
    EXPECT_TRUE(rewards.HasPredefinedReward());
    rewards.ReciveReward(TierType::tier4);
    EXPECT_FALSE(rewards.HasPredefinedReward());
    // The saved data holds exactly the predefined coins, whatever tier4 is configured to pay. The
    // requested tier is still recorded.
    EXPECT_EQ(rewards.SavebleRewards(), (std::vector<RewardSavebleData>{{RewardType::Coins, 10, 0}}));
    EXPECT_EQ(rewards.RewardTier(), TierType::tier4);
}

// The factory turns a kind, a count and an id into a reward, and GetRewardSavebleData goes the
// other way. Loading a save depends on the two agreeing.
TEST(RewardFactory, BuildsEveryKindAndRefusesOthers) {
    TestEngine engine;
    LoadFishingScene();
    RewardFactory factory;
    EXPECT_EQ(factory.Get(RewardType::RodCards, 3, 0)->Name(), "rod cards");
    EXPECT_EQ(factory.Get(RewardType::Coins, 3, 0)->Name(), "coin");
    EXPECT_EQ(factory.Get(RewardType::Pearls, 3, 0)->Name(), "pear");
    const RewardPtr booster = factory.Get(RewardType::Booster, 1, 0);
    ASSERT_TRUE(booster);
    // A tier-3 item shows as the rarest colour the roulette has.
    EXPECT_EQ(booster->Rarity(), RarityType::Rare);
    // The booster gives back the three values it was built from, so it can be rebuilt from a save.
    EXPECT_EQ(RewardFactory::GetRewardSavebleData(*booster), (RewardSavebleData{RewardType::Booster, 1, 0}));
    // Numbers that stand for no kind, here one on each side of the valid ones, yield null and not
    // an exception. Code that builds rewards from stored numbers has to check for it.
    EXPECT_EQ(factory.Get(static_cast<RewardType>(7), 1, 0), nullptr);
    EXPECT_EQ(factory.Get(static_cast<RewardType>(0), 1, 0), nullptr);
    // A reward class the factory does not know has no saved form, so the result is empty and not a
    // record with a made-up kind.
    EXPECT_FALSE(RewardFactory::GetRewardSavebleData(TestReward{}));
}

// When the bait inventory has no room, the prize is not lost. It is dropped in the world, and the
// player is told once for the whole reward, not once for each bait.
TEST(Rewards, BaitsThatDoNotFitWarnFlashThePanelAndDropInFrontOfThePlayer) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& baits = Model<InventoryBitesModel>();
    // Every cell holds another kind of bait, so no bug fits.
    const int cells = baits.ItemsContainer().CellsCount();
    // The ids built below run up to the number of cells plus one, so this bound keeps them at 16
    // or less.
    ASSERT_LT(cells, 16);
    // The ids skip 5, which is bugs_1: i 3 gives 4 and i 4 gives 6. If one cell held bugs, some of
    // the reward could stack there and the count of drops would be lower.
    for (int i = 0; i < cells; ++i) ASSERT_TRUE(baits.TryAddBite(i < 4 ? static_cast<BaitID>(i + 1) : static_cast<BaitID>(i + 2)));
    OnlyKind(RewardType::Bait, 12);
    std::vector<std::string> warnings;
    int flashes = 0;
    std::vector<CollectableBait*> drops;
    Subscriptions bag;
    // The listeners are added after the cells are filled, so what is counted comes from the reward
    // alone.
    bag.Add(Model<WarningModel>().OnShowWarning, [&](const std::string& text) { warnings.push_back(text); });
    bag.Add(Model<InventoryBitesViewModel>().OnShowInventoryFull, [&] { ++flashes; });
    bag.Add(Model<CollectableObjectsModel>().OnSpawnedCollectable,
            [&](GameObject& object) { drops.push_back(object.GetComponent<CollectableBait>()); });
    auto& rewards = Model<RewardsModel>();
    rewards.ReciveReward(TierType::tier2);
    rewards.ApplyRewards();
    EXPECT_EQ(baits.ItemsContainer().GetItemCount("5"), 0);
    // The expected text is looked up by its key, so the test does not depend on the wording or the
    // language.
    EXPECT_EQ(warnings, std::vector<std::string>{Model<LocalizationModel>().GetString(LocalizationKeyID::message_baitsInventoryIsFull)});
    EXPECT_EQ(flashes, 1);
    // Twelve auto-pickup bugs, all on one point in front of the player (no spread).
    ASSERT_EQ(drops.size(), 12u);
    const Transform& player = Model<PlayerEventHandler>().GetTransform();
    // One unit ahead of the player and one unit up. The height is not compared below; x and z are
    // enough to show that the drops do not scatter.
    const Vector3 expected = player.Position() + player.Forward() + Vector3{0, 1, 0};
    for (const CollectableBait* drop : drops) {
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->Id(), BaitID::bugs_1);
        EXPECT_NEAR(drop->attachedPosition().x, expected.x, 1e-4f);
        EXPECT_NEAR(drop->attachedPosition().z, expected.z, 1e-4f);
    }
}

// Reading the table throws at a broken entry, so a bad configuration stops the load instead of
// giving odd odds later. The message has to lead to the entry that needs correcting.
TEST(LootBoxConfig, BrokenConfigurationsStopTheLoadNamingTheEntry) {
    TestEngine engine;
    struct Case {
        const char* name;
        const char* json;
        const char* problem;
    };
    // Problems inside an entry are named by their path in the file, with list items by index:
    // "/tier1/baits/0" is the first bait of tier1. The set of tiers is strict both ways: tier4 may
    // not be absent and tier0 may not be added.
    const Case cases[] = {
        {"a missing tier", R"({"tier1":{},"tier2":{},"tier3":{}})", "no configuration for tier4"},
        {"a minimum above its maximum",
         R"({"tier1":{},"tier2":{},"tier3":{},"tier4":{"coin":{"_chanceWeight":1,"_minValue":5,"_maxValue":2}}})",
         "/tier4/coin: the minimum 5 exceeds the maximum 2"},
        {"a negative weight",
         R"({"tier1":{"baits":[{"_chanceWeight":-1,"_id":"worms_1"}]},"tier2":{},"tier3":{},"tier4":{}})",
         "/tier1/baits/0: a chance weight"},
        {"an unknown tier", R"({"tier0":{},"tier1":{},"tier2":{},"tier3":{},"tier4":{}})", "no such tier"},
        {"a negative minimum",
         R"({"tier1":{},"tier2":{"pearls":{"_chanceWeight":1,"_minValue":-1000,"_maxValue":2}},"tier3":{},"tier4":{}})",
         "/tier2/pearls: the minimum -1000 is below 0"},
    };
    for (const Case& c : cases) {
        // A fresh table and context for each case, so values read before one error cannot
        // influence the next case.
        LootBoxConfigTable table;
        ReadContext context("rewards/Broken.json");
        try {
            ReadJson(table, Json::parse(c.json), context);
            // Reached only when ReadJson did not throw. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DataError& error) {
            // Searches for a part of the message, since the full text may carry more, such as the
            // file name.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

// The window waits for the catch flow, so that a lootbox does not cover what the player is still
// being shown. The reward itself is accepted and kept during the wait.
TEST(LootBoxController, ARewardReceivedDuringTheCatchFlowOpensOnlyOnceTheFlowIsIdle) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    OnlyKind(RewardType::Pearls, 2);
    auto& flow = Model<RewardFlowModel>();
    auto& window = Model<LootBoxViewModel>();
    // Set before the reward arrives, so the flow is already busy at the moment of the
    // announcement.
    flow.SetRewardFlowActive(true);
    Model<RewardsModel>().ReciveReward(TierType::tier2);
    // Several frames, to show that the window is really held back and not just a frame late.
    engine.Step(10);
    EXPECT_FALSE(window.Show());
    // The view model's flag and the view system are checked separately: the flag could be right
    // while the view is still on screen, or the reverse.
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::LootBoxConfig));
    flow.SetRewardFlowActive(false);
    engine.Step(1);
    EXPECT_TRUE(window.Show());
    EXPECT_TRUE(Model<ViewsSystem>().IsShow(ViewConfigID::LootBoxConfig));
    // Opened, stopped and taken: its take-all button applies the prizes and closes it.
    const int pearls = Model<PearlsModel>().Pearls();
    auto* view = SceneManager::FindObjectOfType<LootBoxView>();
    ASSERT_TRUE(view && view->TakeAllButton());
    // The presses go in the order chest, stop, take all, with frames between the first two for the
    // view to move on. After the last press nothing is stepped: payment, closing and clearing have
    // to happen within it.
    engine.Step(60);
    view->ChestButton()->Press();
    engine.Step(20);
    view->StopButton()->Press();
    view->TakeAllButton()->Press();
    EXPECT_EQ(Model<PearlsModel>().Pearls(), pearls + 2);
    EXPECT_FALSE(window.Show());
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::LootBoxConfig));
    EXPECT_FALSE(Model<RewardsModel>().HasReward());
}
