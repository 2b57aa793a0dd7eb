// The rod: experience from landed fish, cards from experience, upgrades for coins and cards.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/serialization/Json.h"
#include "fishing/GivingFishModel.h"
#include "fishing/rewards/RodsExperienceController.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/rods/FishingRodsModel.h"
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

using namespace fishing_test;

namespace {

// Hands over a fish whose health is exactly the given value (one star of that base health).
void LandFishWithHealth(int health) {
    // A copy of the database entry, because the base health is changed next. Writing to the shared
    // entry would change this fish for the rest of the test.
    auto data = std::make_shared<FishItemData>(*Model<ItemDbModel>().GetFishData(FishID::Fish1));
    data->_baseHealth = health;
    auto item = std::make_shared<InventoryItem>(data);
    // Health depends on the weight as well as on the base value. At the minimum weight it equals
    // the base health, which the next line confirms.
    FishSavableData(item).SetWeight(data->MinWeight());
    // On failure this leaves the helper and not the calling test, so no fish is given and the
    // caller's own checks fail afterwards.
    ASSERT_EQ(FishSavableData(item).Health(), health);
    Model<GivingFishModel>().SetFishToGive(item, data);
    Model<GivingFishModel>().GiveFish();
}

}  // namespace

// Exact halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, 2.5 becomes 2 and
// 3.5 becomes 4. Ordinary rounding would give 13 and 3 for the first of each pair.
TEST(RodExperience, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        int health;
        float multiplier;
        int experience;
    };
    // The case of 125 also needs the product in float. 0.1f is slightly more than 0.1; in float
    // the product rounds to exactly 12.5, but in double it stays just above and would round to 13.
    const Case cases[] = {{125, 0.1f, 12}, {135, 0.1f, 14}, {250, 0.1f, 25}, {7, 0.5f, 4}, {5, 0.5f, 2}, {0, 0.1f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RodsExperienceController::ExperienceFor(c.health, c.multiplier), c.experience)
            << c.health << " x " << c.multiplier;
}

// Landed experience is added to what is left from before, whole cards are taken out of the sum and
// the remainder waits for the next fish.
TEST(RodExperience, ExperienceTurnsIntoWholeCards) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& rods = Model<FishingRodsModel>();
    // The numbers below hold for 10 experience a card, so a changed configuration stops here with
    // a clear reason.
    ASSERT_EQ(rods.GetRodExpirienceConfig().expForCard, 10);
    std::vector<int> added;
    Subscriptions bag;
    bag.Add(rods.OnRodCardsAdded, [&](int cards) { added.push_back(cards); });
    LandFishWithHealth(250);  // 25 experience
    EXPECT_EQ(rods.RodCards(), 2);
    EXPECT_EQ(rods.RodExpirience(), 5);
    // The 5 left over plus 25 make 30, which is 3 cards and no remainder. Without the carry this
    // fish would bring 2.
    LandFishWithHealth(250);
    EXPECT_EQ(rods.RodCards(), 5);
    EXPECT_EQ(rods.RodExpirience(), 0);
    EXPECT_EQ(added, (std::vector<int>{2, 3}));

    // At the last level the experience is used up and no card is added.
    rods.SetRodLevel(rods.RodMaxLevel());
    // The earlier 5 cards are cleared. The fish then brings 25 experience: 20 are used up without
    // giving cards, 5 remain, and no third event is raised.
    rods.SetRodCards(0);
    LandFishWithHealth(250);
    EXPECT_EQ(rods.RodCards(), 0);
    EXPECT_EQ(rods.RodExpirience(), 5);
    EXPECT_EQ(added.size(), 2u);
}

TEST(RodUpgrade, CoinsAndCardsRaiseTheLevelAndTheSurplusCarriesOver) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& rods = Model<FishingRodsModel>();
    auto& coins = Model<CoinsModel>();
    // Price and cards are read from the rod data. Both must be above 0, or "one short" below would
    // mean a negative amount.
    const int price = rods.UpgradePrice();
    const int cards = rods.CardsToUpgrade();
    ASSERT_GT(price, 0);
    ASSERT_GT(cards, 0);

    // Each condition is missed by one in turn while the other is exactly met, so neither can stand
    // in for the other.
    coins.SetCoins(price - 1);
    rods.SetRodCards(cards);
    EXPECT_FALSE(rods.TryUpgradeRod());
    coins.SetCoins(price);
    rods.SetRodCards(cards - 1);
    EXPECT_FALSE(rods.TryUpgradeRod());
    EXPECT_EQ(rods.RodLevel(), 1);

    std::vector<std::string> events;
    Subscriptions bag;
    bag.Add(rods.OnRodCardsChanged, [&] { events.push_back("cards"); });
    bag.Add(rods.OnRodLevelChanged, [&] { events.push_back("level"); });
    bag.Add(coins.OnCoinsRemoved, [&](int, RemoveCoinsType type) { events.push_back(EnumToString(type)); });
    rods.SetRodCards(cards + 3);
    // SetRodCards raises the card event too, so the list is emptied to leave just what the upgrade
    // raises.
    events.clear();
    EXPECT_TRUE(rods.TryUpgradeRod());
    EXPECT_EQ(rods.RodLevel(), 2);
    EXPECT_EQ(rods.RodCards(), 3);
    EXPECT_EQ(coins.Coins(), 0);
    // The order is part of the contract: coins are paid first, then the cards, and the level event
    // comes last, when a listener finds both already paid.
    EXPECT_EQ(events, (std::vector<std::string>{"UpgradeRod", "cards", "level"}));

    // The paid level survives a kill right after the upgrade: coins and rod are on disk together.
    engine.WaitForSaves();
    std::ifstream rodFile(engine.DataDir() / rods.GetData().UUID());
    const Json rod = Json::parse(rodFile);
    EXPECT_EQ(rod["rodLevel"], 2);
    EXPECT_EQ(rod["rodCards"], 3);
    std::ifstream coinsFile(engine.DataDir() / coins.GetData().UUID());
    EXPECT_EQ(Json::parse(coinsFile)["Coins"], 0);
    // The rod is looked up again after the load, so the level comes from the file and not from the
    // object that was upgraded.
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    EXPECT_EQ(Model<FishingRodsModel>().RodLevel(), 2);
}

// Covers the ways to change the rod apart from TryUpgradeRod, and what each does with the cards: a
// paid upgrade requires them, a free one takes what is there, and the pearl upgrade leaves them
// alone.
TEST(RodUpgrade, EdgesOfTheRules) {
    TestEngine engine;
    LoadFishingScene();
    auto& rods = Model<FishingRodsModel>();
    // Too few cards for a paid upgrade is an error and changes nothing.
    {
        // The scope limits the expected error to this one call. An error line from the steps that
        // follow is still unexpected.
        ExpectErrors expected{"Cant upgrade"};
        rods.UpgradeRod(true);
    }
    EXPECT_EQ(rods.RodLevel(), 1);
    // Free: too few cards simply drop to 0.
    rods.SetRodCards(1);
    rods.UpgradeRod(false);
    EXPECT_EQ(rods.RodLevel(), 2);
    EXPECT_EQ(rods.RodCards(), 0);
    // Cards never stay negative; the pearl upgrade keeps the cards; a reset keeps them too.
    rods.SetRodCards(-4);
    EXPECT_EQ(rods.RodCards(), 0);
    rods.SetRodCards(9);
    rods.UpgradeRodCardsFree();
    EXPECT_EQ(rods.RodLevel(), 3);
    EXPECT_EQ(rods.RodCards(), 9);
    // The 9 cards kept through the reset meet the first level's need, which is why CanUpgrade
    // holds right after it.
    rods.ResetRod();
    EXPECT_EQ(rods.RodLevel(), 1);
    EXPECT_TRUE(rods.CanUpgrade());
    // Nothing is added at the last level.
    rods.SetRodLevel(rods.RodMaxLevel());
    rods.AddRodCrads(5);
    EXPECT_EQ(rods.RodCards(), 9);
    EXPECT_FALSE(rods.TryUpgradeRod());
}

// Each saved field is corrected by itself: level 99 becomes the last level and -3 cards become 0,
// while the valid experience of 4 is kept.
TEST(RodUpgrade, ASavedLevelOutsideTheRodsIsBroughtInside) {
    ExpectErrors expected{"Can`t load FishingRodsModel::Data 7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22"};
    TestEngine engine;
    {
        // Written before the scene loads, because the rod reads its file then. The file name has
        // to be the UUID of the rod's data.
        std::ofstream out(engine.DataDir() / "7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22");
        out << R"({"_uuid":"7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22","rodCards":-3,"rodLevel":99,"rodExpirience":4})";
    }
    LoadFishingScene();
    auto& rods = Model<FishingRodsModel>();
    EXPECT_EQ(rods.RodLevel(), rods.RodMaxLevel());
    EXPECT_EQ(rods.RodCards(), 0);
    EXPECT_EQ(rods.RodExpirience(), 4);
    // A level outside the table would have no rod data, and the attack is read from that data.
    ASSERT_TRUE(rods.RodData());
    EXPECT_GT(rods.RodAttack(), 0);
}

// Amounts are capped at MaxAmount both when read from a file and when added up, so a sum cannot
// run past the 32-bit range and turn negative.
TEST(RodUpgrade, CardsAndExperienceNearTheLargestNumberAreClampedAtLoadAndStopAtTheMostInSums) {
    ExpectErrors expected{"Can`t load FishingRodsModel::Data 7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22"};
    TestEngine engine;
    const int largest = std::numeric_limits<std::int32_t>::max();
    {
        std::ofstream out(engine.DataDir() / "7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22");
        out << Json{{"rodCards", largest}, {"rodLevel", 1}, {"rodExpirience", largest}}.dump();
    }
    LogCapture log;
    LoadFishingScene();
    engine.Step(1);
    auto& rods = Model<FishingRodsModel>();
    EXPECT_EQ(rods.RodCards(), FishingRodsModel::MaxAmount);
    EXPECT_EQ(rods.RodExpirience(), FishingRodsModel::MaxAmount);
    EXPECT_EQ(log.Count((engine.DataDir() / "7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22").string() + ": /rodCards: "), 1);
    // Sums from the largest number stop at the most the rod keeps.
    rods.SetRodCards(largest);
    rods.AddRodCrads(5);
    EXPECT_EQ(rods.RodCards(), FishingRodsModel::MaxAmount);
    rods.SetRodCards(0);
    // Writing into the data directly goes around the clamp at load. A plain 32-bit sum would
    // overflow here, since the largest number less 3 leaves no room for 25 more.
    rods.GetData().rodExpirience = largest - 3;
    LandFishWithHealth(250);  // 25 more experience
    // The sum stops at MaxAmount before it is divided into cards. The rod had 0 cards, so it now
    // has exactly that quotient.
    EXPECT_EQ(rods.RodCards(), FishingRodsModel::MaxAmount / rods.GetRodExpirienceConfig().expForCard);
    EXPECT_GE(rods.RodExpirience(), 0);
}
