/*
 * Runs the coin and pearl models inside a real scene and checks three things against each other:
 * the amount in memory, the events raised and the text of the save file. A test makes its own
 * engine first, since the engine holds the data folder, then loads a scene and looks the models up
 * on it. Loading a second scene in the same engine plays the part of the next start, because the
 * files of the first one are still there. Saves are queued, so file text is read only after
 * waiting for the queue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/inventory/EconomyScene.h"
#include "tests/support/ExpectErrors.h"

using namespace economy_test;

namespace {

// Returns the file exactly as written, so tests can pin member order and spacing as well as
// values. A file that can't be opened gives an empty string, which then fails the comparison
// instead of throwing.
std::string SaveText(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Save files are named by the record's uuid, so these must match the uuids in the Economy
// template.
const std::string kCoins = "9a4e2c71-6b3d-4f18-a7c5-5b4a3d2c1e08";
const std::string kPearls = "2c7f9e14-4d8a-4b63-9f2e-6c5b4a3d2f09";

// Every event of both currencies, with the amount each listener read at that moment.
struct Journal {
    // The listeners keep a pointer to this object, so it must stay where it was built and outlive
    // the last event raised on either model.
    std::vector<std::string> lines;
    Journal(CoinsModel& coins, PearlsModel& pearls) {
        coins.OnCoinsAdded.Subscribe([this, &coins](int amount, AddCoinsType type) {
            // The balance is read back from the model inside the listener, not worked out from the
            // amount, so the line shows that the new value was set before the event: 4 less 10
            // gives "coins- 10 UpgradeRod =-6".
            lines.push_back("coins+ " + std::to_string(amount) + " " + EnumToString(type) + " =" + std::to_string(coins.Coins()));
        });
        coins.OnCoinsRemoved.Subscribe([this, &coins](int amount, RemoveCoinsType type) {
            lines.push_back("coins- " + std::to_string(amount) + " " + EnumToString(type) + " =" + std::to_string(coins.Coins()));
        });
        coins.OnChange.Subscribe([this, &coins] { lines.push_back("coins =" + std::to_string(coins.Coins())); });
        pearls.OnPearlsAdded.Subscribe([this, &pearls](int amount, AddPearlsType type) {
            lines.push_back("pearls+ " + std::to_string(amount) + " " + EnumToString(type) + " =" + std::to_string(pearls.Pearls()));
        });
        pearls.OnPearlsRemoved.Subscribe([this, &pearls](int amount, RemovePearlsType type) {
            lines.push_back("pearls- " + std::to_string(amount) + " " + EnumToString(type) + " =" + std::to_string(pearls.Pearls()));
        });
        pearls.OnChange.Subscribe([this, &pearls] { lines.push_back("pearls =" + std::to_string(pearls.Pearls())); });
    }
};

}  // namespace

TEST(CoinsModel, TheFirstStartGrantsOnceAndTheNextStartLoads) {
    TestEngine engine;
    LoadEconomyScene();
    EXPECT_EQ(Model<CoinsModel>().Coins(), 15);
    // The flag is cleared in the same record as the grant; that is what keeps the next start from
    // granting again.
    EXPECT_EQ(SaveText(engine, kCoins), R"({"_uuid":")" + kCoins + R"(","Coins":15,"IsFirstStart":false})");
    // No SaveAll follows: the change has to reach the disk by itself for the second scene to read
    // 15 + 9 = 24.
    Model<CoinsModel>().AddCoins(9, AddCoinsType::SellFish);

    LoadEconomyScene("Again");
    EXPECT_EQ(Model<CoinsModel>().Coins(), 24);
    EXPECT_FALSE(Model<CoinsModel>().IsFirstStart());
}

TEST(CoinsModel, WithoutTheGrantTheSceneValueStays) {
    TestEngine engine;
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" } ] },
        { "name": "Coins", "components": [ { "type": "CoinsModel", "_addDefaultCoinsCountOnStart": false,
          "_data": { "_uuid": "coins", "Coins": 4, "IsFirstStart": true } } ] } ] })");
    SceneManager::RegisterScene("NoGrant", std::move(scene));
    SceneManager::LoadScene("NoGrant");
    EXPECT_EQ(Model<CoinsModel>().Coins(), 4);
    // Skipping the grant still ends the first start, and the cleared flag is written with the
    // untouched 4.
    EXPECT_FALSE(Model<CoinsModel>().IsFirstStart());
    EXPECT_EQ(SaveText(engine, "coins"), R"({"_uuid":"coins","Coins":4,"IsFirstStart":false})");
}

TEST(Currencies, EveryChangeNamesItsReasonWritesAtOnceThenRaisesTypedThenPlain) {
    TestEngine engine;
    LoadEconomyScene();
    auto& coins = Model<CoinsModel>();
    auto& pearls = Model<PearlsModel>();
    // Both amounts are set before the journal subscribes, so nothing these calls raise can enter
    // the expected list.
    coins.SetCoins(4);
    pearls.SetPearls(4);
    Journal journal(coins, pearls);
    // Listeners find the new amount already on disk.
    std::string onDisk;
    // Reads the file from inside the event, so it can hold -6 only if the write was queued before
    // listeners were called. RemoveAll raises no typed event, so it doesn't overwrite this text
    // later.
    coins.OnCoinsRemoved.Subscribe([&](int, RemoveCoinsType) { onDisk = SaveText(engine, kCoins); });

    coins.RemvoeCoins(10, RemoveCoinsType::UpgradeRod);  // not refused: goes below 0
    coins.AddCoins(0, AddCoinsType::SellFish);          // still both events
    coins.AddCoins(-1000, AddCoinsType::LootboxReward); // refused: taking is RemvoeCoins
    coins.AddCoins(6, AddCoinsType::LootboxReward);
    pearls.RemvoePearls(10, RemovePearlsType::BuyBooster);  // more than owned: ignored
    pearls.RemvoePearls(0, RemovePearlsType::TaskReroll);   // ignored
    pearls.AddPearls(0, AddPearlsType::StorePurchase);      // ignored
    pearls.AddPearls(-2, AddPearlsType::StorePurchase);     // ignored
    pearls.AddPearls(3, AddPearlsType::RewardedVideo);
    // Taking exactly what is owned is allowed: 4 + 3 = 7, then 7 - 7 = 0.
    pearls.RemvoePearls(7, RemovePearlsType::CatchFish);
    // Both balances are already 0 here, yet each call still raises the plain event, without a
    // typed one.
    coins.RemoveAll();
    pearls.RemoveAll();

    // Comparing the whole list pins the order and also proves that the refused calls raised
    // nothing.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "coins- 10 UpgradeRod =-6", "coins =-6",
                                 "coins+ 0 SellFish =-6", "coins =-6",
                                 "coins+ 6 LootboxReward =0", "coins =0",
                                 "pearls+ 3 RewardedVideo =7", "pearls =7",
                                 "pearls- 7 CatchFish =0", "pearls =0",
                                 "coins =0", "pearls =0",
                             }));
    EXPECT_EQ(onDisk, R"({"_uuid":")" + kCoins + R"(","Coins":-6,"IsFirstStart":false})");
    // With no pearls left even a price of 0 can't be spent.
    EXPECT_FALSE(pearls.CanSpendPearls(0));
    pearls.SetPearls(5);
    EXPECT_TRUE(pearls.CanSpendPearls(5));
    EXPECT_FALSE(pearls.CanSpendPearls(6));
    // Setting an amount writes it too, but leaves the first-start flag set; for pearls it is a
    // later load that clears it.
    EXPECT_EQ(SaveText(engine, kPearls), R"({"_uuid":")" + kPearls + R"(","Pearls":5,"IsFirstStart":true})");
}

TEST(Currencies, HugeAmountsNeverWrapAround) {
    TestEngine engine;
    LoadEconomyScene();
    auto& coins = Model<CoinsModel>();
    auto& pearls = Model<PearlsModel>();
    // The balance is already 15, so a plain int sum would overflow; the result has to stop at the
    // maximum.
    coins.AddCoins(std::numeric_limits<int>::max(), AddCoinsType::Undefined);
    EXPECT_EQ(coins.Coins(), std::numeric_limits<int>::max());
    pearls.AddPearls(std::numeric_limits<int>::max(), AddPearlsType::Undefined);
    EXPECT_EQ(pearls.Pearls(), std::numeric_limits<int>::max());
    // A negative start is needed to pass the lower limit: -5 - 2147483647 is 4 below the smallest
    // int, while from 0 it would still fit.
    coins.SetCoins(-5);
    coins.RemvoeCoins(std::numeric_limits<int>::max(), RemoveCoinsType::Undefined);
    EXPECT_EQ(coins.Coins(), std::numeric_limits<int>::min());
}

TEST(PearlsModel, ALoadedSaveEndsTheFirstStartAndGrantsNothing) {
    TestEngine engine;
    LoadEconomyScene();
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 10);  // the scene's amount
    EXPECT_TRUE(Model<PearlsModel>().IsFirstStart());
    // Saves 10 + 2 = 12. A load that kept the scene's amount would show 10 again.
    Model<PearlsModel>().AddPearls(2, AddPearlsType::CatchFishReward);

    LoadEconomyScene("Again");
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 12);
    EXPECT_FALSE(Model<PearlsModel>().IsFirstStart());
}

TEST(Currencies, ASavedAmountBelowZeroReadsZeroWithALineNamingTheFile) {
    for (const auto& [uuid, member] : {std::pair{kCoins, "Coins"}, std::pair{kPearls, "Pearls"}}) {
        // The member name also builds the model's name in the expected error, such as
        // "CoinsModel::Data". Declared before the engine, this object is destroyed after it.
        ExpectErrors expected{"Can`t load " + std::string(member) + "Model::Data " + uuid};
        TestEngine engine;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the scene loads it. The false flag marks it as a later start.
        std::ofstream(engine.DataDir() / uuid) << R"({")" << member << R"(":-5,"IsFirstStart":false})";
        LogCapture log;
        LoadEconomyScene();
        // Zero, not the scene's 10 pearls or the 15 granted coins: the bad amount is replaced, and
        // the rest of the record still counts as loaded.
        EXPECT_EQ(std::string(member) == "Coins" ? Model<CoinsModel>().Coins() : Model<PearlsModel>().Pearls(), 0) << member;
        // The line gives the file, the member's path and the rejected value, ending for coins in
        // "/Coins: -5", and must appear once.
        EXPECT_EQ(log.Count((engine.DataDir() / uuid).string() + ": /" + member + ": -5"), 1) << member;
    }
}
