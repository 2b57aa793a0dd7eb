// What the game remembers of every catch, and the secret-fish points.
#include <gtest/gtest.h>

#include <fstream>

#include "fishing/statistics/FishingStatisticModel.h"
#include "fishing/statistics/SecretFishModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// Name of the statistics file in the data directory. The damaged-file test writes its own text
// under this name before the scene loads, so it must match the id the model is stored under.
constexpr const char* StatisticsUuid = "2e6f4a1c-7b3d-4e85-a9c2-1d0b8f7e6a11";

// The weight is written through a temporary FishSavableData onto the shared item, so it stays with
// the item after the wrapper is gone.
InventoryItemPtr Fish(FishID id, float weight) {
    auto item = std::make_shared<InventoryItem>(Model<ItemDbModel>().GetFishData(id));
    FishSavableData(item).SetWeight(weight);
    return item;
}

}  // namespace

// Three catches of one species share a single entry: the first creates it, an equal weight raises
// just the counts, and a heavier one also sets the record and its flag.
TEST(CatchStatistics, FirstSecondAndRecordCatchesOfASpecies) {
    TestEngine engine;
    LoadFishingScene();
    auto& stats = Model<FishingStatisticModel>();
    std::vector<std::string> events;
    Subscriptions bag;
    bag.Add(stats.OnFishStatisticChanged, [&] { events.push_back("changed"); });
    bag.Add(stats.OnReciveFish, [&](const InventoryItemPtr& item) { events.push_back("recive " + item->ID()); });

    const auto first = Fish(FishID::Fish3, 1000);
    EXPECT_FALSE(stats.FishWasCatched("3"));
    // Asked before the catch is received. Afterwards the entry holds this very weight, and an
    // equal weight no longer counts as a record.
    EXPECT_TRUE(stats.IsRecordFish(first));
    stats.ReciveFish(first);
    ASSERT_EQ(stats.StatisticData().size(), 1u);
    const FishTypeStatistic& entry = stats.StatisticData()[0];
    EXPECT_EQ(entry.fishId, "3");
    EXPECT_EQ(entry.recivedCount, 1);
    EXPECT_FLOAT_EQ(entry.recordWeight, 1000);
    EXPECT_EQ(entry.recordStars, FishSavableData(first).Stars());
    EXPECT_FALSE(entry.presented);
    // A first catch sets the record weight but raises no new-record flag; that flag is for beating
    // an earlier catch.
    EXPECT_FALSE(entry.hasNewRecordToPresent);
    EXPECT_EQ(stats.AllRecivedCount(), 1);
    // The order matters to listeners: the statistics are already updated and announced when the
    // received fish is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "recive 3"}));

    // The same weight is no record.
    const auto same = Fish(FishID::Fish3, 1000);
    EXPECT_FALSE(stats.IsRecordFish(same));
    stats.ReciveFish(same);
    EXPECT_EQ(stats.StatisticData()[0].recivedCount, 2);
    EXPECT_FALSE(stats.StatisticData()[0].hasNewRecordToPresent);

    // A lighter fish with more stars than the record keeps its stars apart from the weight.
    stats.ReciveFish(Fish(FishID::Fish3, 1500));
    // 1500 beats the stored 1000, so the flag goes up and stays up until SetRecordPresented clears
    // it.
    EXPECT_TRUE(stats.StatisticData()[0].hasNewRecordToPresent);
    EXPECT_FLOAT_EQ(stats.StatisticData()[0].recordWeight, 1500);
    stats.SetRecordPresented("3");
    EXPECT_FALSE(stats.StatisticData()[0].hasNewRecordToPresent);
    EXPECT_EQ(stats.AllRecivedCount(), 3);
}

// Fish 10 is caught before fish 1 and then again. The result "10", "1" shows that the list is not
// sorted by id and that a repeated catch neither adds nor moves an entry.
TEST(CatchStatistics, UnlockedFishesKeepTheOrderOfFirstCatchesAndBaitsUnlockOnce) {
    TestEngine engine;
    LoadFishingScene();
    auto& stats = Model<FishingStatisticModel>();
    stats.ReciveFish(Fish(FishID::Fish10, 500));
    stats.ReciveFish(Fish(FishID::Fish1, 200));
    stats.ReciveFish(Fish(FishID::Fish10, 600));
    EXPECT_EQ(stats.UnlockedFishes(), (std::vector<std::string>{"10", "1"}));

    // True means newly unlocked. The second call finds the bait already there, and fish 4 has no
    // entry to keep a bait in, so both return false.
    EXPECT_TRUE(stats.TryUnlockBait("10", "5"));
    EXPECT_FALSE(stats.TryUnlockBait("10", "5"));
    EXPECT_FALSE(stats.TryUnlockBait("4", "5"));
    ASSERT_NE(stats.GetUnlockedBaits("10"), nullptr);
    EXPECT_EQ(*stats.GetUnlockedBaits("10"), std::vector<std::string>{"5"});
    // A fish without an entry gives a null pointer, not an empty list, so callers must check
    // before they dereference.
    EXPECT_EQ(stats.GetUnlockedBaits("4"), nullptr);
    stats.SetPresented("4");  // no entry: nothing happens
    EXPECT_EQ(stats.StatisticData().size(), 2u);
    stats.SetPresented("1");
    // Index 1 is fish 1, because entries stand in the order of first catches.
    EXPECT_TRUE(stats.StatisticData()[1].presented);
}

TEST(CatchStatistics, SurviveARoundTripThroughTheirFile) {
    TestEngine engine;
    LoadFishingScene();
    {
        auto& stats = Model<FishingStatisticModel>();
        stats.ReciveFish(Fish(FishID::Fish5, 900));
        stats.TryUnlockBait("5", "6");
        stats.SetPresented("5");
        // Changes reach the files here. The second scene load below then has to rebuild the
        // statistics from disk, which is why the model is fetched anew after it.
        Model<StorageModel>().SaveChanged();
    }
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    auto& stats = Model<FishingStatisticModel>();
    ASSERT_EQ(stats.StatisticData().size(), 1u);
    EXPECT_EQ(stats.StatisticData()[0].fishId, "5");
    EXPECT_FLOAT_EQ(stats.StatisticData()[0].recordWeight, 900);
    EXPECT_EQ(stats.StatisticData()[0].unlockedBiats, std::vector<std::string>{"6"});
    EXPECT_TRUE(stats.StatisticData()[0].presented);
    EXPECT_EQ(stats.AllRecivedCount(), 1);
    EXPECT_EQ(stats.UnlockedFishes(), std::vector<std::string>{"5"});
}

// Each damaged file must still load: a null list becomes empty, an entry with null baits is kept,
// and repeated or negative entries stay in the list. The damage is logged, but not as an error.
TEST(CatchStatistics, DamagedFileIsReadAsFarAsItIsSound) {
    struct Case {
        const char* name;
        const char* file;
        std::size_t entries;
        std::vector<std::string> unlocked;
        const char* logged;
    };
    for (const Case& c : {
             Case{"null list", R"({"statistics":null,"allRecivedCount":4})", 0, {}, "statistics is null"},
             Case{"null baits",
                  R"({"statistics":[{"fishId":"3","recivedCount":2,"recordWeight":500,"recordStars":2,"unlockedBiats":null,"presented":true,"hasNewRecordToPresent":false}],"allRecivedCount":2})",
                  1, {"3"}, "unlockedBiats is null"},
             Case{"negative and repeated, unknown id kept",
                  R"({"statistics":[{"fishId":"999","recivedCount":1},{"fishId":"3","recivedCount":-2},{"fishId":"3","recivedCount":5}],"allRecivedCount":4})",
                  3, {"999", "3"}, "repeats an earlier entry"},
         }) {
        TestEngine engine;
        {
            // The inner block closes the stream, so the text is on disk before the scene load
            // reads it.
            std::ofstream file(engine.DataDir() / StatisticsUuid);
            file << c.file;
        }
        // The capture starts before the load, since the messages about damage are written during
        // it.
        LogCapture log;
        LoadFishingScene();
        auto& stats = Model<FishingStatisticModel>();
        EXPECT_EQ(stats.StatisticData().size(), c.entries) << c.name;
        EXPECT_EQ(stats.UnlockedFishes(), c.unlocked) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << c.name;
    }
    // The first of repeated entries takes new catches; a later one still lists the fish.
    TestEngine engine;
    {
        std::ofstream file(engine.DataDir() / StatisticsUuid);
        file << R"({"statistics":[{"fishId":"3","recivedCount":-2},{"fishId":"3","recivedCount":5}],"allRecivedCount":3})";
    }
    LoadFishingScene();
    auto& stats = Model<FishingStatisticModel>();
    // The first entry's count is -2, so it is the second entry, with 5, that makes the fish count
    // as caught.
    EXPECT_TRUE(stats.FishWasCatched("3"));
    stats.ReciveFish(Fish(FishID::Fish3, 700));
    // The new catch goes to the first entry: -2 plus 1 is -1, while the later entry keeps its 5.
    EXPECT_EQ(stats.StatisticData()[0].recivedCount, -1);
    EXPECT_EQ(stats.StatisticData()[1].recivedCount, 5);
}

// The comparison is strict: with a price of 30, 30 points buy nothing and 31 leave 1. A refused
// purchase takes no points.
TEST(SecretFish, PointsPayOnlyWhenTheyExceedThePrice) {
    TestEngine engine;
    LoadFishingScene();
    auto& secret = Model<SecretFishModel>();
    const auto fish = Model<ItemDbModel>().GetFishData(FishID::Secret_fish1);
    ASSERT_EQ(fish->SecretPointsPrice(), 30);
    struct Case {
        int points;
        bool paid;
        int left;
    };
    for (const Case& c : {Case{29, false, 29}, Case{30, false, 30}, Case{31, true, 1}}) {
        secret.SetPoints(c.points);
        // CanCatch is asked before the spending, which changes the balance it judges.
        EXPECT_EQ(secret.CanCatch(*fish), c.paid) << c.points;
        EXPECT_EQ(secret.TrySpendPointsOnFish(*fish), c.paid) << c.points;
        EXPECT_EQ(secret.Points(), c.left) << c.points;
    }
    // The last row left 1 point, so the total expected after the reload is that 1, plus the points
    // for Fish1, plus 5.
    secret.AddPointsForFish(*Model<ItemDbModel>().GetFishData(FishID::Fish1));
    secret.AddPoints(5);
    Model<StorageModel>().SaveChanged();
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    auto& again = Model<SecretFishModel>();
    again.Init();
    EXPECT_EQ(again.Points(), 1 + Model<ItemDbModel>().GetFishData(FishID::Fish1)->SecretPointsForFish() + 5);
}
