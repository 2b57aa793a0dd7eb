// The bought zones: queries, the purchase and its payment, and the player's current zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "inventory/currency/CoinsModel.h"
#include "tests/fishing/FishingScene.h"
#include "tests/support/ExpectErrors.h"
#include "world/zones/ZoneModel.h"
#include "inventory/zones/ZonesController.h"
#include "inventory/zones/ZonesModel.h"

using namespace fishing_test;

namespace {

// The name of the zones' record in the data folder; tests read it back or write it ahead of a
// load.
constexpr const char* ZonesUuid = "5c8e1a3f-6b2d-4d97-b0f4-7e9c2a1d3b13";

void LoadZonesScene(TestEngine& engine, const std::string& name = "ZonesScene") {
    LoadFishingScene(Json::array(), name);
    engine.Step(1);  // the default controllers, ZonesController among them
}

// The record must be on disk before this is called, so a test waits for the storage first.
Json SavedZones(TestEngine& engine) {
    std::ifstream file(engine.DataDir() / ZonesUuid);
    return Json::parse(file);
}

}  // namespace

TEST(ZonesModel, QueriesFollowTheNumberOfStoredZones) {
    TestEngine engine;
    LoadZonesScene(engine);
    auto& zones = Model<ZonesModel>();
    using L = LocationID;
    // One row: the zones stored, and what each query must answer for that many. The zones'
    // identity plays no part in these answers, which is why storing Lake alone opens the location
    // SandyBeach.
    struct Case {
        std::vector<ZoneID> bought;
        bool any;
        bool all;
        std::vector<LocationID> locations;
        int tier;
    };
    // The quest tier is 1 with nothing stored, 2 with one or two zones, 3 with three and 4 from
    // four on. Four stored zones already count as all, and a fifth changes no answer.
    const Case cases[] = {
        {{}, false, false, {L::PirateCamp}, 1},
        {{ZoneID::Lake}, true, false, {L::PirateCamp, L::SandyBeach}, 2},
        {{ZoneID::Lake, ZoneID::Rocks}, true, false, {L::PirateCamp, L::SandyBeach, L::Rocks}, 2},
        {{ZoneID::Lake, ZoneID::Rocks, ZoneID::Boat}, true, false, {L::PirateCamp, L::SandyBeach, L::Rocks, L::Lake}, 3},
        {{ZoneID::Lake, ZoneID::Rocks, ZoneID::Boat, ZoneID::SandyBeach}, true, true,
         {L::PirateCamp, L::SandyBeach, L::Rocks, L::Lake, L::Boat}, 4},
        {{ZoneID::Lake, ZoneID::Rocks, ZoneID::Boat, ZoneID::SandyBeach, ZoneID::PirateCamp}, true, true,
         {L::PirateCamp, L::SandyBeach, L::Rocks, L::Lake, L::Boat}, 4},
    };
    for (const Case& c : cases) {
        // The stored list is emptied directly, so every row counts only its own zones.
        zones.GetData().unlockedZones.clear();
        for (const ZoneID zone : c.bought) zones.UnlockZone(zone);
        const std::string name = std::to_string(c.bought.size()) + " stored";
        EXPECT_EQ(zones.AnyZoneUnlocked(), c.any) << name;
        EXPECT_EQ(zones.AllZonesUnlocked(), c.all) << name;
        EXPECT_EQ(zones.GetAvaliableLocations(), c.locations) << name;
        EXPECT_EQ(zones.GetAvaliableZones().size(), c.locations.size()) << name;
        EXPECT_EQ(zones.GetMaxQuestTier(), c.tier) << name;
    }
    zones.GetData().unlockedZones.clear();
    zones.UnlockZone(ZoneID::Lake);
    EXPECT_TRUE(zones.IsZoneUnlocked(ZoneID::Lake));
    // Unlike the queries in the table, this one goes by the zone itself: with only Lake stored
    // SandyBeach is still locked, though its location is already open.
    EXPECT_FALSE(zones.IsZoneUnlocked(ZoneID::SandyBeach));
}

TEST(ZonesModel, ASavedValueThatIsNoZoneOrAZoneStoredTwiceIsDroppedWithALine) {
    ExpectErrors expected{"Can`t load ZonesModel::Data 5c8e1a3f-6b2d-4d97-b0f4-7e9c2a1d3b13"};
    TestEngine engine;
    // Written before the scene loads, because the model reads its record then. Of the six values
    // only the first 3 survives: the later 3s are repeats, and 9, -1 and 0 are no zones.
    std::ofstream(engine.DataDir() / ZonesUuid) << R"({"unlockedZones":[3,3,9,-1,3,0]})";
    LogCapture log;
    LoadZonesScene(engine);
    auto& zones = Model<ZonesModel>();
    EXPECT_EQ(zones.GetData().unlockedZones, std::vector<std::int32_t>{3});
    EXPECT_FALSE(zones.AllZonesUnlocked()) << "six stored values are one zone";
    EXPECT_EQ(zones.GetMaxQuestTier(), 2);
    // All the dropped values share one error line, which gives each one's index in the saved list
    // and the path of the file.
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
    std::string line;
    for (const auto& entry : log.Entries())
        if (entry.level == LogLevel::Error) line = entry.message;
    for (const char* piece : {"/unlockedZones/1: 3 is stored already", "/unlockedZones/2: 9 is no zone", "/unlockedZones/5: 0 is no zone"})
        EXPECT_NE(line.find(piece), std::string::npos) << piece << " in " << line;
    EXPECT_NE(line.find((engine.DataDir() / ZonesUuid).string()), std::string::npos) << line;
}

TEST(ZonesModel, BuyingTakesThePriceAfterTheUnlockListenersAndSavesBothTogether) {
    TestEngine engine;
    LoadZonesScene(engine);
    auto& zones = Model<ZonesModel>();
    auto& coins = Model<CoinsModel>();
    const int price = zones.GetZoneData(ZoneID::SandyBeach)->coinsPrice;
    // One coin short is the nearest refusal: neither the coins nor the zones may change.
    coins.SetCoins(price - 1);
    EXPECT_FALSE(zones.CanBuyZone(ZoneID::SandyBeach));
    EXPECT_FALSE(zones.TryBuyZone(ZoneID::SandyBeach));
    EXPECT_EQ(coins.Coins(), price - 1);
    EXPECT_FALSE(zones.IsZoneUnlocked(ZoneID::SandyBeach));

    coins.SetCoins(price);
    // -1 can't be a real balance here, so it would show that the listener was never called.
    int coinsSeenByListener = -1;
    bool paidInsideTheUnlocksSave = false;
    auto& storage = Model<StorageModel>();
    Subscriptions bag;
    // The listener runs before the payment, so it must still see the full price in the purse.
    bag.Add(zones.OnZoneUnlocked, [&](const ZoneData&) { coinsSeenByListener = coins.Coins(); });
    // The coins change while the storage group is open, which is what puts the unlock and its
    // payment into one save.
    bag.Add(coins.OnChange, [&] { paidInsideTheUnlocksSave = storage.IsGroupOpen(); });
    EXPECT_TRUE(zones.CanBuyZone(ZoneID::SandyBeach));
    EXPECT_TRUE(zones.TryBuyZone(ZoneID::SandyBeach));
    EXPECT_EQ(coinsSeenByListener, price);
    EXPECT_EQ(coins.Coins(), 0);
    EXPECT_TRUE(zones.IsZoneUnlocked(ZoneID::SandyBeach));
    EXPECT_TRUE(paidInsideTheUnlocksSave);
    EXPECT_FALSE(storage.IsGroupOpen());
    ASSERT_TRUE(storage.WaitUntilWritten());
    // SandyBeach is stored as the number 2.
    EXPECT_EQ(SavedZones(engine)["unlockedZones"], Json::array({2}));
}

TEST(ZonesModel, AZoneBoughtTwiceChargesOnce) {
    TestEngine engine;
    LoadZonesScene(engine);
    auto& zones = Model<ZonesModel>();
    auto& coins = Model<CoinsModel>();
    coins.SetCoins(1000);
    ASSERT_TRUE(zones.TryBuyZone(ZoneID::Rocks));
    // The balance is taken after the first purchase, so the check holds whatever the zone's price
    // is.
    const int after = coins.Coins();
    int unlocks = 0;
    Subscriptions bag;
    // Subscribed only after the first purchase, so the count covers the refused second one alone.
    bag.Add(zones.OnZoneUnlocked, [&](const ZoneData&) { ++unlocks; });
    EXPECT_FALSE(zones.TryBuyZone(ZoneID::Rocks));
    EXPECT_EQ(coins.Coins(), after);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(zones.GetData().unlockedZones, std::vector<std::int32_t>{3});
    // The developer's direct unlock raises the event again and stores nothing new.
    zones.UnlockZone(ZoneID::Rocks);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(zones.GetData().unlockedZones, std::vector<std::int32_t>{3});
}

TEST(ZonesModel, WithoutTheControllerNothingCanBeBoughtAndTheLastHookAnswers) {
    TestEngine engine;
    LoadFishingScene();  // no frame stepped: the controllers are not on yet
    auto& zones = Model<ZonesModel>();
    // With no hook added there is nobody to approve the purchase, so it is refused.
    EXPECT_FALSE(zones.TryBuyZone(ZoneID::Lake));
    const int first = zones.AddTryBuyZone([](const ZoneData&) { return true; });
    zones.AddTryBuyZone([](const ZoneData&) { return false; });
    // The first hook would agree, but the one added last decides.
    EXPECT_FALSE(zones.TryBuyZone(ZoneID::Lake));
    // Removing by the returned number takes out the first hook alone; the second stays and still
    // refuses.
    zones.RemoveTryBuyZone(first);
    EXPECT_FALSE(zones.TryBuyZone(ZoneID::Lake));
}

// The event marks a change of zone: the first entry and the move to Lake raise it, and entering
// PirateCamp a second time doesn't.
TEST(ZoneModel, EnteringTheCurrentZoneRaisesNothing) {
    TestEngine engine;
    LoadFishingScene();
    auto& zone = Model<ZoneModel>();
    int entries = 0;
    Subscriptions bag;
    bag.Add(zone.OnPlayerEnterZone, [&] { ++entries; });
    EXPECT_FALSE(zone.PlayerZoneIsSet());
    zone.PlayerEnterZone(ZoneID::PirateCamp);
    EXPECT_TRUE(zone.PlayerZoneIsSet());
    EXPECT_EQ(entries, 1);
    zone.PlayerEnterZone(ZoneID::PirateCamp);
    EXPECT_EQ(entries, 1);
    zone.PlayerEnterZone(ZoneID::Lake);
    EXPECT_EQ(zone.PlayerZone(), ZoneID::Lake);
    EXPECT_EQ(entries, 2);
}
