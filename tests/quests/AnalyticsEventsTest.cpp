// What the game reports to the analytics service, read back from the simulated service's
// log: each event's name, its parameters' keys, order and value formats, and the triggers.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/controllers/ControllersModel.h"
#include "engine/analytics/Analytics.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/analytics/AnaliticsInsightController.h"
#include "services/analytics/AnalyticsModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/time/TrustedTime.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/FishingScene.h"
#include "world/time/GameTimeModel.h"

using namespace fishing_test;

namespace {

// The log's lines from the given one on.
std::vector<std::string> LogLines(const TestEngine& engine, std::size_t from = 0) {
    std::vector<std::string> lines;
    std::ifstream in(engine.DataDir() / SimulatedAnalytics::LogFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Covers an action that logged nothing, where from equals the number of lines, and keeps the
    // iterator below from being moved past the end.
    if (from >= lines.size()) return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
}

// Turns a list into one text, so a mismatch shows whole log lines. Each line ends in a newline and
// an empty list gives an empty text, so expected texts written by hand need the final newline too.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// The game scene's models with a service that was started, as a launch with credentials has.
struct AnalyticsScene {
    // The started service is put in place before the scene loads, so the scene's reporting
    // controller finds it when it is switched on. The two frames let the scene start up before a
    // test acts.
    explicit AnalyticsScene(TestEngine& engine) : engine(engine) {
        auto service = std::make_unique<SimulatedAnalytics>();
        service->Initialize("key", "secret");
        Analytics::Current().SetService(std::move(service));
        LoadFishingScene();
        engine.Step(2);
    }
    // Runs the action and answers the lines it added to the log.
    std::vector<std::string> Reported(const std::function<void()>& action) {
        // Counts the lines first and reads the log again right after the action, so lines from
        // loading or earlier actions are left out. An action whose report needs frames has to step
        // them itself.
        const std::size_t before = LogLines(engine).size();
        action();
        return LogLines(engine, before);
    }
    // Held by reference for its data folder, so the engine must be declared before the scene and
    // outlive it.
    TestEngine& engine;
};

// Makes a single fish from the item database of the loaded scene, so it can be called only once a
// scene is up.
std::shared_ptr<InventoryItem> Fish(FishID id) {
    auto data = Model<ItemDbModel>().GetFishData(id);
    return std::make_shared<InventoryItem>(data, 1);
}

}  // namespace

TEST(AnalyticsEvents, EachEventIsSentWithItsNameKeysOrderAndFormats) {
    TestEngine engine;
    AnalyticsScene scene(engine);
    // The reports come from the scene's own controller. If it were not running, the cases that
    // expect no lines would pass for the wrong reason.
    ASSERT_TRUE(Model<ControllersModel>().ActiveControllerIDs.contains(ControllerID::AnaliticsInsightController));
    auto& fishing = Model<FishingModel>();
    auto& giving = Model<GivingFishModel>();
    auto& health = Model<FishHealthModeModel>();
    // Prepares what a lost or won fight reports: the fish on the hook and its remaining and full
    // health. The values stay set until the next call, and later cases build on that.
    const auto hook = [&](FishID id, int left, int full) {
        giving.SetFishToGive(Fish(id), Model<ItemDbModel>().GetFishData(id));
        health.SetFishFullHealth(full);
        health.SetFishHealth(left);
    };
    // A won fish is counted, and so reported as a level-up, before the win itself.
    const std::string purse = "{\"Pearls\":" + std::to_string(Model<PearlsModel>().Pearls()) +
                              ",\"Coins\":" + std::to_string(Model<CoinsModel>().Coins()) + "}";
    struct Case {
        const char* name;
        std::function<void()> action;
        std::vector<std::string> lines;
    };
    // The cases run in this order on one scene and share its state. The two wins bring the fish
    // count to 1 and then 2, the second win reuses the fish hooked by the first, and the rod case
    // reports the 2 fish received by then. Moving or adding a win changes the lines expected after
    // it.
    const Case cases[] = {
        {"coins added", [] { Model<CoinsModel>().OnCoinsAdded.Invoke(25, AddCoinsType::SellFish); },
         {R"(custom AddCoins {"Count":"25","Type":"SellFish"})"}},
        {"coins removed", [] { Model<CoinsModel>().OnCoinsRemoved.Invoke(-3, RemoveCoinsType::UpgradeRod); },
         {R"(custom RemvoeCoins {"Count":"-3","Type":"UpgradeRod"})"}},
        {"pearls added", [] { Model<PearlsModel>().OnPearlsAdded.Invoke(7, AddPearlsType::RewardedVideo); },
         {R"(custom AddPearls {"Count":"7","Type":"RewardedVideo"})"}},
        {"pearls removed, a reason without a name",
         [] { Model<PearlsModel>().OnPearlsRemoved.Invoke(2, static_cast<RemovePearlsType>(42)); },
         {R"(custom RemovePearls {"Count":"2","Type":"42"})"}},
        {"try again for coins", [] { Model<RewardFlowModel>().OnTryAgainByCoins.Invoke(FishID::Fish3, 40); },
         {R"(custom TryAgainByCoins {"FishID":"Fish3","Coins":"40"})"}},
        {"catch for pearls", [] { Model<RewardFlowModel>().OnCatchByPearls.Invoke(FishID::Fish5, 12); },
         {R"(custom CatchByPearls {"FishID":"Fish5","Pearls":"12"})"}},
        {"booster", [] { Model<BoostersModel>().OnUseBooster.Invoke(BoosterID::Pistol); },
         {R"(custom UseBooster {"BoosterID":"Pistol"})"}},
        {"bait added", [] { Model<InventoryBitesModel>().OnAddedBait.Invoke(BaitID::bugs_2, 3); },
         {R"(custom BaitAdded {"BaitID":"bugs_2","Count":"3"})"}},
        {"fishing state biting", [&] { fishing.SetState(FishingState::biting); },
         {R"(custom FishingState {"State":"biting"})"}},
        {"fishing state back to none sends nothing", [&] { fishing.SetState(FishingState::none); }, {}},
        {"escape with 1 of 3 health",
         [&] {
             // 1 of 3 is 33.3 percent, rounded to 33 and stored as the float 0.33. Written out
             // with double precision, that float reads 0.33000001311302185, hence the long number
             // expected below.
             hook(FishID::Fish2, 1, 3);
             fishing.OnFishingFailEscape.Invoke();
         },
         {R"(custom FishingFailed {"FishID":"Fish2","FishHealth":0.33000001311302185})"}},
        {"torn line with 50 of 200",
         [&] {
             // 50 of 200 is exactly 0.25, which a float holds without error, so the number is
             // written short.
             hook(FishID::Fish4, 50, 200);
             fishing.OnFishingFailTorn.Invoke();
         },
         {R"(custom FishingFailed {"FishID":"Fish4","FishHealth":0.25})"}},
        {"escape with 1 of 200 rounds to 0",
         [&] {
             // 1 of 200 is half a percent, and a half goes to the even neighbour, here 0. The
             // number is still written as 0.0 and not as 0.
             hook(FishID::Fish4, 1, 200);
             fishing.OnFishingFailEscape.Invoke();
         },
         {R"(custom FishingFailed {"FishID":"Fish4","FishHealth":0.0})"}},
        {"escape with no fish waiting sends nothing",
         [&] {
             // Clears the fish left by the case before, which would otherwise be reported again.
             giving.SetFishToGive(nullptr, nullptr);
             fishing.OnFishingFailEscape.Invoke();
         },
         {}},
        {"won, pull of 2.5 s rounds to 2",
         [&] {
             hook(FishID::Fish7, 0, 10);
             // 2.5 lies halfway between 2 and 3 and goes to the even 2; the 3.5 of the next case
             // goes to 4. Rounding halves up would give 3 here, so the two cases together pin the
             // rule down.
             fishing.SetLastFishPullingTime(2.5f);
             fishing.OnFisingSuccessful.Invoke();
         },
         {"levelup 1 " + purse, R"(custom FishingSuccessful {"FishID":"Fish7","PullingTime":2,"AllReceivedFishes":1})"}},
        {"won, pull of 3.5 s rounds to 4",
         [&] {
             fishing.SetLastFishPullingTime(3.5f);
             fishing.OnFisingSuccessful.Invoke();
         },
         {"levelup 2 " + purse, R"(custom FishingSuccessful {"FishID":"Fish7","PullingTime":4,"AllReceivedFishes":2})"}},
        {"rod upgraded",
         [] {
             Model<FishingRodsModel>().SetRodLevel(2);
         },
         {R"(custom RodUpgraded {"RodLevel":2,"AllReceivedFishes":2})"}},
        {"tutorial begins", [] { Model<TutorialModel>().ActivateTutorial(); }, {"tutorial -1"}},
        {"tutorial step", [] { Model<TutorialModel>().SetStep(3); }, {"tutorial 3"}},
        {"tutorial turned inactive sends nothing",
         [] {
             // Sets the flag and then also raises the event by hand, so the handler is sure to run
             // while the tutorial is inactive.
             Model<TutorialModel>().SetIsActive(false);
             Model<TutorialModel>().OnIsActiveChanged.Invoke();
         },
         {}},
        {"tutorial complete", [] { Model<TutorialModel>().OnComplete.Invoke(); }, {"tutorial -2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares everything the action logged, so an additional report fails just as a missing
        // one does.
        EXPECT_EQ(Joined(scene.Reported(c.action)), Joined(c.lines));
    }
}

// Raises the received-fish event by itself, without a won fight, to show that the level-up report
// hangs on this event and carries the current balances.
TEST(AnalyticsEvents, AReceivedFishIsALevelUpWithPearlsAndCoins) {
    TestEngine engine;
    AnalyticsScene scene(engine);
    auto& statistics = Model<FishingStatisticModel>();
    // Both balances are read before the event and expected unchanged in the report: receiving a
    // fish is not expected to pay anything by itself.
    const int pearls = Model<PearlsModel>().Pearls();
    const int coins = Model<CoinsModel>().Coins();
    const auto lines = scene.Reported([&] { statistics.OnReciveFish.Invoke(Fish(FishID::Fish1)); });
    EXPECT_EQ(Joined(lines), "levelup " + std::to_string(statistics.AllRecivedCount()) + " {\"Pearls\":" +
                                 std::to_string(pearls) + ",\"Coins\":" + std::to_string(coins) + "}\n");
}

TEST(AnalyticsEvents, ZoneUnlockedCarriesTheGameTimeRoundedHalfToEven) {
    TestEngine engine;
    AnalyticsScene scene(engine);
    // Left at its defaults, which the report is expected to name as PirateCamp.
    const ZoneData zone;
    const auto lines = scene.Reported([&] { Model<ZonesModel>().OnZoneUnlocked.Invoke(zone); });
    // Read with no frame stepped since the report, and rounded by the controller's own function,
    // so both sides start from the same clock. The rounding rule itself is checked with fixed
    // numbers in the next test.
    const int gameTime = AnaliticsInsightController::RoundHalfToEven(Model<GameTimeModel>().GameTime());
    EXPECT_EQ(Joined(lines), "custom ZoneUnlocked {\"ZoneID\":\"PirateCamp\",\"GameTime\":" + std::to_string(gameTime) + "}\n");
}

TEST(AnalyticsEvents, NumbersRoundHalvesToEven) {
    struct Case {
        double value;
        int expected;
    };
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, and the same below zero.
    // Values just beside a half go to the nearer number. Values beyond the range of int stop at
    // its limits; the lowest is written as a subtraction because 2147483648 does not fit an int.
    const Case rounding[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3},
                             {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const Case& c : rounding) EXPECT_EQ(AnaliticsInsightController::RoundHalfToEven(c.value), c.expected) << c.value;
    struct Share {
        int health, full;
        float expected;
    };
    // The share is rounded to whole percents, halves to even: 3 of 200 is 1.5 and gives 0.02, and
    // 5 of 200 is 2.5 and gives 0.02 as well. A full health of 0 gives 0 instead of a division by
    // zero. In the last row 57.5 goes to the even 58, while 29.4999981 lies below the half and
    // goes down to 29.
    const Share shares[] = {{37, 100, 0.37f}, {1, 3, 0.33f}, {50, 200, 0.25f}, {1, 200, 0.0f}, {3, 200, 0.02f},
                            {5, 200, 0.02f}, {200, 200, 1.0f}, {5, 0, 0.0f},
                            // where single and double precision part: 57.5 exactly and 29.4999981 in single
                            {23, 40, 0.58f}, {59, 200, 0.29f}};
    // The floats are compared exactly, with no tolerance, so the function must return the very
    // float that the literal stands for.
    for (const Share& s : shares)
        EXPECT_EQ(AnaliticsInsightController::FishHealthShare(s.health, s.full), s.expected) << s.health << " of " << s.full;
}

TEST(AnalyticsEvents, SwitchedOffReportingSubscribesToNothing) {
    TestEngine engine;
    AnalyticsScene scene(engine);
    auto* sdk = Model<AnalyticsModel>().GetInsightSDK();
    ASSERT_NE(sdk, nullptr);
    // Switched off before the second controller is enabled, because the test is about what Enable
    // does with the flag. The scene's controller subscribed earlier, while the scene was loading.
    sdk->IsAnalyticsEnabled = false;
    auto& controllers = Model<ControllersModel>();
    (void)controllers;
    // A second controller outside the scene, wired by hand with the two models this check uses.
    AnaliticsInsightController controller;
    controller.analyticsModel.Assign(&Model<AnalyticsModel>());
    controller.coinsModel.Assign(&Model<CoinsModel>());
    controller.Enable();
    // Switched on again before the event, so a subscription made in spite of the flag would show
    // up as a second line instead of being silenced by it.
    sdk->IsAnalyticsEnabled = true;
    // The scene's own controller still reports once; the switched-off one adds nothing.
    const auto lines = scene.Reported([] { Model<CoinsModel>().OnCoinsAdded.Invoke(1, AddCoinsType::SellFish); });
    EXPECT_EQ(lines.size(), 1u);
    // Ends the hand-made controller's run before it goes out of scope at the end of the test.
    controller.Disable();
}

TEST(AnalyticsEvents, PurchasesReportTheirKindAndARealPaymentItsPrice) {
    TestEngine engine;
    AnalyticsScene scene(engine);
    auto& purchases = Model<PurchasesModel>();
    struct Case {
        const char* name;
        PurchaseID id;
        std::vector<std::string> lines;
    };
    // These cases raise the success event alone, with no purchase behind it, so no credit or
    // payment line is mixed in. The kind has to be worked out from the id: packs and videos have
    // events of their own, and the last two ids send nothing.
    const Case kinds[] = {
        {"a pearl pack", PurchaseID::HardCurrencyPackTier02, {R"(custom StorePurchase {"PurchaseID":"HardCurrencyPackTier02"})"}},
        {"a rewarded video", PurchaseID::WatchRewardedFishCellPurchase,
         {R"(custom WatchVideoPurchase {"PurchaseID":"WatchRewardedFishCellPurchase"})"}},
        {"a cell for pearls is neither", PurchaseID::BaitInventorySlot, {}},
        {"an id without a purchaser", PurchaseID::TaskReroll, {}},
    };
    for (const Case& c : kinds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Joined(scene.Reported([&] { purchases.OnPurchaseSuccessfully.Invoke(c.id); })), Joined(c.lines));
    }
    // A failed purchase must leave no trace in the reports, even for a pack whose success is
    // reported.
    EXPECT_EQ(Joined(scene.Reported([&] { purchases.OnPurchaseUnsuccessfully.Invoke(PurchaseID::HardCurrencyPackTier01); })), "");

    // A real purchase through the simulated store: the credit, the payment, then the purchase.
    const auto lines = scene.Reported([&] {
        purchases.Purchase(PurchaseID::HardCurrencyPackTier01);
        // The delivery arrives with the frames, so they are stepped inside the action, where their
        // lines still count as its own.
        engine.Step(3);
    });
    std::string payment;
    for (const auto& line : lines)
        if (line.rfind("payment ", 0) == 0) payment = line;
    ASSERT_FALSE(payment.empty()) << Joined(lines);
    // 8 is the length of the prefix "payment " matched above; the rest of the line is a JSON
    // object.
    const Json reported = Json::parse(payment.substr(8));
    const engine::Product* product = Model<PurchasersStoreModel>().GetProduct(ProductID::hardCurrencyPackTier01);
    // The product and its metadata are both checked before use, because the lines below read
    // through them.
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->metadata.has_value());
    EXPECT_FALSE(reported.at("transactionId").get<std::string>().empty());
    // The price passes through a float on its way to the report, so the expected value takes the
    // same two casts. A price of 0.99, for instance, comes back as about 0.99000001 and would not
    // equal the plain double.
    EXPECT_EQ(reported.at("price").get<double>(), static_cast<double>(static_cast<float>(product->metadata->localizedPrice)));
    EXPECT_EQ(reported.at("productId"), "hardCurrencyPackTier01");  // the catalogue's id, not the store's
    EXPECT_EQ(reported.at("currency"), product->metadata->isoCurrencyCode);
    // Searched for anywhere in the added lines, so this check holds whatever other reports the
    // purchase brings along.
    EXPECT_NE(Joined(lines).find(R"(custom StorePurchase {"PurchaseID":"HardCurrencyPackTier01"})"), std::string::npos)
        << Joined(lines);
}

TEST(AnalyticsEvents, TheGameSceneRunsTheRemoteChecksBesideTheReports) {
    TestEngine engine;  // offline: nothing answers, nothing is logged as an error
    // Loaded without AnalyticsScene, so no started service is put in place and the game keeps the
    // one it sets up by itself.
    LoadFishingScene();
    engine.Step(10);
    const auto& active = Model<ControllersModel>().ActiveControllerIDs;
    // The reporting controller is looked for together with the three others, so a scene that lost
    // any one of them fails with its name.
    for (ControllerID id : {ControllerID::NetworkController, ControllerID::RealTimeController, ControllerID::VersionController,
                            ControllerID::AnaliticsInsightController})
        EXPECT_TRUE(active.contains(id)) << EnumName(id);
    // The store's free video waits on the network time, which has not come.
    EXPECT_FALSE(TrustedTime::Get().IsReady());
    // Shipped without credentials: the service stays uninitialised and writes nothing.
    EXPECT_FALSE(Analytics::Service().IsInitialized());
    // Also holds when the log file was never created, since LogLines then reads nothing.
    EXPECT_TRUE(LogLines(engine).empty());
}
