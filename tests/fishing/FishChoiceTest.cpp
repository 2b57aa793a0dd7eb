// Which fish bites: location, bait, secret fish, stars and weight on a seeded source.
#include <gtest/gtest.h>

#include <set>

#include "fishing/BaitsModel.h"
#include "fishing/FishDraws.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/statistics/SecretFishModel.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// The fishing scene with a shore zone for each location, one frame on (controllers on).
void LoadChoiceScene(TestEngine& engine) {
    // Each object is named after its location, which is how StandIn finds it. No zone is entered
    // yet, so a test that skips StandIn fishes without one.
    LoadFishingScene(Json::parse(R"([
        { "name": "SandyBeach", "components": [ { "type": "PlayerFishingZone", "locationID": "SandyBeach" } ] },
        { "name": "Lake", "components": [ { "type": "PlayerFishingZone", "locationID": "Lake" } ] } ])"));
    engine.Step(1);
}

// A name the scene lacks sets no zone at all, and fish are then drawn as for PirateCamp, so a
// misspelt name shows up as fish of the wrong place.
void StandIn(const char* zone) {
    auto* object = SceneManager::GetActiveScene()->Find(zone);
    Model<PlayerFishingZoneModel>().SetPlayerFishingZone(object ? object->GetComponent<PlayerFishingZone>() : nullptr);
}

// Selection goes by cell index and not by bait, so the new bait has to be looked up among the
// cells. An item's ID is the enum's number written as text. A failed ASSERT leaves only this
// helper, and the calling test runs on.
void SelectBait(BaitID bait) {
    auto& baits = Model<InventoryBitesModel>();
    ASSERT_TRUE(baits.TryAddBite(bait));
    for (int i = 0; i < baits.ItemsContainer().CellsCount(); ++i) {
        const auto item = baits.ItemsContainer().FindCellAt(i)->Item();
        if (item && item->ID() == std::to_string(static_cast<int>(bait))) baits.SetSelectedCellID(i);
    }
}

StarsChanceConfig Table(std::vector<StarChance> entries) { return StarsChanceConfig{std::move(entries)}; }

}  // namespace

TEST(FishDraws, StarTableCasesOfTheRules) {
    TestEngine engine;
    std::set<int> drawn;
    // Each entry is a star count and its weight. An entry of weight 0 must not come up, so 2000
    // draws leave 5 as the one value seen.
    for (int i = 0; i < 2000; ++i) drawn.insert(FishDraws::Stars(Table({{3, 0}, {5, 1}})));
    EXPECT_EQ(drawn, std::set<int>{5});
    // With nothing to draw from, the result is one star.
    EXPECT_EQ(FishDraws::Stars(Table({})), 1);
    // Weights need not add up to 1: two equal halves split the draws about evenly.
    int low = 0;
    for (int i = 0; i < 4000; ++i) low += FishDraws::Stars(Table({{2, 3}, {9, 3}})) == 2;
    // For 4000 even draws the standard deviation is about 32, so a tolerance of 200 is over six of
    // them wide.
    EXPECT_NEAR(low, 2000, 200);
}

TEST(FishDraws, WeightLiesInTheStarsTenthOfTheRange) {
    TestEngine engine;
    FishItemData fish;
    fish._minWeight = 1000;
    fish._maxWeight = 2000;
    for (int stars = 1; stars <= 10; ++stars)
        for (int i = 0; i < 200; ++i) {
            // Each star stands for a tenth of the range, here 100 g: three stars give 1200 to
            // 1300. Both ends are accepted, so neighbouring stars may meet at 1300.
            const float weight = FishDraws::Weight(fish, stars);
            EXPECT_GE(weight, 1000 + 100 * (stars - 1)) << stars;
            EXPECT_LE(weight, 1000 + 100 * stars) << stars;
        }
}

TEST(FishChoice, WithoutAZoneOrBaitTheFishComesFromPirateCampAndPointsBuyItsSecretFish) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    std::set<FishID> caught;
    // Each ordinary catch adds a point; Secret_fish1 costs 30 and needs more than that.
    for (int i = 0; i < 31; ++i) {
        ASSERT_TRUE(giving.RequestFish());
        caught.insert(giving.FishToGiveData()->fishID());
        // With no bait selected the catch must not report one.
        EXPECT_EQ(giving.UsedBait(), nullptr);
        const FishSavableData saved(giving.FishToGive());
        EXPECT_GE(saved.Weight(), giving.FishToGiveData()->MinWeight());
        EXPECT_LE(saved.Weight(), giving.FishToGiveData()->MaxWeight());
    }
    EXPECT_EQ(caught, (std::set<FishID>{FishID::Fish1, FishID::Fish2}));
    // The 31st request still found 30 points, which equals the price and is not more than it, so
    // that catch was ordinary and added the last point.
    EXPECT_EQ(Model<SecretFishModel>().Points(), 31);
    ASSERT_TRUE(giving.RequestFish());
    EXPECT_EQ(giving.FishToGiveData()->fishID(), FishID::Secret_fish1);
    // 31 points less the price of 30 leave 1, so a secret catch adds no point of its own.
    EXPECT_EQ(Model<SecretFishModel>().Points(), 1);
}

TEST(FishChoice, BaitPicksAFishOfTheLocationThatTakesItAndFallsBackWithoutIt) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    StandIn("Lake");
    SelectBait(BaitID::bugs_2);  // Fish11 and Fish13 of the Lake take it
    std::set<FishID> caught;
    // A hundred draws give both fitting fish ample room to appear, and the set would also show any
    // fish that does not belong.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(giving.RequestFish());
        caught.insert(giving.FishToGiveData()->fishID());
        ASSERT_NE(giving.UsedBait(), nullptr);
        EXPECT_EQ(giving.UsedBait()->baitID, BaitID::bugs_2);
    }
    EXPECT_EQ(caught, (std::set<FishID>{FishID::Fish11, FishID::Fish13}));

    // No fish of SandyBeach takes bugs_2: a fish that needs no bait, no bait used.
    StandIn("SandyBeach");
    // The bait is still selected, so the null below shows that UsedBait is cleared for this catch
    // and does not keep bugs_2 from the Lake.
    ASSERT_TRUE(giving.RequestFish());
    EXPECT_EQ(giving.FishToGiveData()->fishID(), FishID::Fish4);
    EXPECT_EQ(giving.UsedBait(), nullptr);
}

TEST(FishChoice, SecretFishNeedsMorePointsThanItsPrice) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    auto& secret = Model<SecretFishModel>();
    StandIn("SandyBeach");
    SelectBait(BaitID::delicacy_2);  // Secret_fish2 (price 45) and Fish6
    // Exactly the price is not enough, so the ordinary fish that takes this bait comes up, and its
    // own points are added to the 45 instead of anything being paid.
    secret.SetPoints(45);
    ASSERT_TRUE(giving.RequestFish());
    EXPECT_EQ(giving.FishToGiveData()->fishID(), FishID::Fish6);
    EXPECT_EQ(secret.Points(), 45 + giving.FishToGiveData()->SecretPointsForFish());

    // One point above the price is enough: the secret fish now comes before Fish6, and 46 - 45
    // leaves 1. It uses no bait, although one is selected.
    secret.SetPoints(46);
    ASSERT_TRUE(giving.RequestFish());
    EXPECT_EQ(giving.FishToGiveData()->fishID(), FishID::Secret_fish2);
    EXPECT_EQ(secret.Points(), 1);
    EXPECT_EQ(giving.UsedBait(), nullptr);
}

TEST(FishChoice, PredefinedFishAndStarsWinAndARetryKeepsTheSameFish) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    auto& db = Model<ItemDbModel>();
    StandIn("Lake");
    SelectBait(BaitID::bugs_2);
    // Fish7 is not among the fish that the Lake gives for bugs_2, so getting it shows that the
    // predefined fish overrides both zone and bait.
    giving.SetPredefinedFish(db.GetFishData(FishID::Fish7));
    giving.SetPredefinedStars(1);
    ASSERT_TRUE(giving.RequestFish());
    const auto fish = giving.FishToGiveData();
    EXPECT_EQ(fish->fishID(), FishID::Fish7);
    const float weight = FishSavableData(giving.FishToGive()).Weight();
    // One star is the lowest tenth of the range, so the weight may exceed the minimum by at most a
    // tenth of the span.
    EXPECT_LE(weight, fish->MinWeight() + (fish->MaxWeight() - fish->MinWeight()) / 10);
    // A predefined catch adds no secret points.
    EXPECT_EQ(Model<SecretFishModel>().Points(), 0);

    // With both presets gone, the pull-again flag is what can still bring back the same fish.
    giving.RemovePredefinedFish();
    giving.RemovePredefinedStars();
    // Holding the item keeps it alive, so a new one cannot take its address and pass the pointer
    // comparison below.
    const InventoryItemPtr kept = giving.FishToGive();
    Model<FishingModel>().SetPullAgain(true);
    ASSERT_TRUE(giving.RequestFish());
    EXPECT_EQ(giving.FishToGive(), kept);
    EXPECT_FLOAT_EQ(FishSavableData(giving.FishToGive()).Weight(), weight);
    EXPECT_EQ(Model<SecretFishModel>().Points(), 0);
}

TEST(FishChoice, WhenNoFishCanBeChosenTheHookHasNoneAndSaysWhy) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    auto& db = Model<ItemDbModel>();
    ASSERT_TRUE(giving.RequestFish());  // a fish from the last catch

    // A location whose only fish for the selected bait is secret, and no fish without bait.
    auto secret = std::make_shared<FishItemData>(*db.GetFishData(FishID::Secret_fish3));
    auto baited = std::make_shared<FishItemData>(*db.GetFishData(FishID::Fish14));
    // The base now holds just these two copies: one secret fish and one that needs a bait. That
    // leaves no fish for an empty hook.
    db.GetFishDataBase().SetDatas({secret, baited});
    StandIn("Lake");
    SelectBait(BaitID::bugs_4);
    // Without points the secret fish cannot be bought, so the request has nothing to give.
    Model<SecretFishModel>().SetPoints(0);
    LogCapture log;
    EXPECT_FALSE(giving.RequestFish());
    // The fish of the earlier successful request must not stay on the hook after a failed one.
    EXPECT_EQ(giving.FishToGive(), nullptr);
    EXPECT_TRUE(log.Contains("only secret fish of Lake take bait 8"));

    // Cell -1 means no bait selected, which leads to the other reason for failing.
    Model<InventoryBitesModel>().SetSelectedCellID(-1);
    EXPECT_FALSE(giving.RequestFish());
    EXPECT_TRUE(log.Contains("Lake has no fish that needs no bait"));
    // Both reasons are logged below the error level, as an empty choice is an expected outcome.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST(FishChoice, TheLandedFishGoesToTheFishInventory) {
    TestEngine engine;
    LoadChoiceScene(engine);
    auto& giving = Model<GivingFishModel>();
    auto& inventory = Model<InventoryModel>();
    // The count is taken before the catch, so the check does not depend on how many cells the
    // inventory starts with.
    const int emptyBefore = inventory.ItemsContainer().GetEmptyCellsCount();
    ASSERT_TRUE(giving.RequestFish());
    // RequestFish only puts the fish on the hook; GiveFish is the step that moves it into the
    // inventory, where it takes one cell.
    giving.GiveFish();
    EXPECT_EQ(inventory.ItemsContainer().GetEmptyCellsCount(), emptyBefore - 1);
}
