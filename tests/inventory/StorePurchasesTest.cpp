// Real-money pearl packs over the simulated purchase service: a delivery credits the pack's
// pearls before anyone hears of it, saves the credit with the purchase-completed flag, and is
// completed with the service only then; what no purchaser takes stays with the service for
// the next start; an unready service answers at once; answers from another thread reach the
// game on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "tests/inventory/StoreScene.h"

using namespace store_test;

namespace {

// Puts the events of three models into one list, so a test can check their order across models and
// not just within each. The handlers hold this, so a Heard must stay where it was built. The scene
// has to be loaded first, because the constructor looks up the pearls and store models.
struct Heard {
    std::vector<std::string> lines;
    Subscriptions bag;
    explicit Heard(PurchasesModel& purchases) {
        bag.Add(purchases.OnPurchaseSuccessfully, [this](PurchaseID id) { lines.push_back("success " + std::string(EnumName(id))); });
        bag.Add(purchases.OnPurchaseUnsuccessfully, [this](PurchaseID id) { lines.push_back("failure " + std::string(EnumName(id))); });
        bag.Add(Model<PearlsModel>().OnPearlsAdded,
                [this](int pearls, AddPearlsType type) { lines.push_back("pearls " + std::to_string(pearls) + " " + std::string(EnumName(type))); });
        bag.Add(Model<PurchasersStoreModel>().OnPurchaseSuccess,
                [this](const engine::Product& product) { lines.push_back("delivered " + product.definition.storeSpecificId); });
    }
};

// Given the list of a Heard, the callback's answer lands among the events and its place between
// them can be checked. The list is held by reference and must outlive a purchase that is still
// waiting.
PurchaseCallback Caller(std::vector<std::string>& lines) {
    return [&lines](PurchaseResult result) { lines.push_back("caller " + std::string(EnumName(result))); };
}

}  // namespace

// Follows one purchase from the first frame to the disk: not ready, ready, paid, delivered, saved,
// completed. Each stage is checked before the next frame is stepped, so an answer that comes a
// frame early fails too.
TEST(StorePurchases, ADeliveredPackCreditsItsPearlsThenTheCallerThenTheEventsAndSavesThemWithTheFlag) {
    TestEngine engine;
    LoadStoreScene({});
    auto& purchases = Model<PurchasesModel>();
    auto& store = Model<PurchasersStoreModel>();
    auto& pearls = Model<PearlsModel>();
    EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::HardCurrencyPackTier02)) << "the service answers from the frame loop";
    engine.Step(1);
    ASSERT_TRUE(store.IsReady());
    ASSERT_TRUE(purchases.IsCanPurchase(PurchaseID::HardCurrencyPackTier02));
    EXPECT_EQ(purchases.GetInfo<IPurchaseStoreInfo>(PurchaseID::HardCurrencyPackTier01)->PriceString(), "$0.99");
    EXPECT_EQ(purchases.GetInfo<IPurchaseHardCurrencyReward>(PurchaseID::HardCurrencyPackTier02)->HardCurrencyReward(), 100);
    const int before = pearls.Pearls();

    // Built after the service is ready and before the purchase, so the list starts empty and holds
    // just what this purchase causes.
    Heard heard(purchases);
    purchases.Purchase(PurchaseID::HardCurrencyPackTier02, Caller(heard.lines));
    EXPECT_TRUE(purchases.IsPurchasing());
    EXPECT_TRUE(heard.lines.empty()) << "paid, not yet delivered";
    engine.Step(1);
    // The whole list is compared, so an extra, missing or swapped line fails. The pearls come
    // first: whoever hears of the purchase afterwards can already read the new balance.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"pearls 100 StorePurchase", "caller Successfully",
                                                     "success HardCurrencyPackTier02", "delivered pack.two"}));
    EXPECT_FALSE(purchases.IsPurchasing());
    EXPECT_EQ(pearls.Pearls(), before + 100);
    EXPECT_TRUE(store.AnyPurchaseComplited());
    // The helper waits for the saves and then steps a frame, so the records read below are on disk
    // by then.
    EXPECT_TRUE(CompletedWithTheService(engine))
        << "completed with the service once the credit is on disk";

    // Both are on disk, not left for the autosave.
    const Json flag = SavedRecord(engine, "store-flag");
    // Stops here if the record is absent, since the lookup by key below needs an object.
    ASSERT_TRUE(flag.is_object());
    EXPECT_EQ(flag["anyPurchaseComplited"], true);
    const Json savedPearls = SavedRecord(engine, pearls.GetData().UUID());
    ASSERT_TRUE(savedPearls.is_object());
    EXPECT_EQ(savedPearls["Pearls"], before + 100);
    const auto log = ServiceLog(engine);
    // Guards the fixed positions read below; log[2] would be out of range in a shorter log.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "initialize 4 products");
    EXPECT_EQ(log[2], "purchase pack.two");
    // rfind with position 0 matches at the start of the line only, so this is a prefix test. What
    // follows the pack's identifier is left open, and the whole line is printed on a mismatch.
    EXPECT_EQ(log.back().rfind("complete pack.two ", 0), 0u) << log.back();
}

TEST(StorePurchases, AFailedPurchaseIsLoggedAndAnsweredFailureWithNothingCredited) {
    TestEngine engine;
    engine::PurchaseService::Script script;
    script.purchase = Outcome::Fail;
    LoadStoreScene(script);
    engine.Step(1);
    auto& purchases = Model<PurchasesModel>();
    Heard heard(purchases);
    const int before = Model<PearlsModel>().Pearls();
    purchases.Purchase(PurchaseID::HardCurrencyPackTier03, Caller(heard.lines));
    engine.Step(1);
    // Neither a pearls line nor a delivered line may appear. As with a success, the caller hears
    // the result before the event's listeners do.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"caller Failure", "failure HardCurrencyPackTier03"}));
    EXPECT_EQ(Model<PearlsModel>().Pearls(), before);
    EXPECT_FALSE(Model<PurchasersStoreModel>().AnyPurchaseComplited());
    EXPECT_FALSE(purchases.IsPurchasing());
}

// Covers a service that refuses to start and one that gives no answer to the start at all. To the
// game both must look the same: not ready, no price, and a purchase refused on the spot.
TEST(StorePurchases, AnUnreadyServiceAnswersFailureAtOnceAndLogsWhyItFailed) {
    struct Case {
        const char* name;
        Outcome initialize;
    };
    // Each case gets its own engine and scene, so nothing of the failed start reaches the silent
    // one.
    for (const Case& c : {Case{"failed", Outcome::Fail}, Case{"silent", Outcome::Silent}}) {
        TestEngine engine;
        engine::PurchaseService::Script script;
        script.initialize = c.initialize;
        script.initializeFailure = engine::InitializationFailureReason::NoProductsAvailable;
        // Capturing starts before the scene loads, so a failure logged during loading or in the
        // frames after it is caught.
        LogCapture log;
        LoadStoreScene(script);
        engine.Step(3);
        auto& purchases = Model<PurchasesModel>();
        EXPECT_FALSE(Model<PurchasersStoreModel>().IsReady()) << c.name;
        EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::HardCurrencyPackTier01)) << c.name;
        EXPECT_EQ(purchases.GetInfo<IPurchaseStoreInfo>(PurchaseID::HardCurrencyPackTier01)->PriceString(), std::nullopt) << c.name;
        Heard heard(purchases);
        purchases.Purchase(PurchaseID::HardCurrencyPackTier01, Caller(heard.lines));
        // No frame is stepped between the purchase and this check, so the answer has to come from
        // within Purchase itself.
        EXPECT_EQ(heard.lines, (std::vector<std::string>{"caller Failure", "failure HardCurrencyPackTier01"})) << c.name;
        EXPECT_FALSE(purchases.IsPurchasing()) << c.name;
        EXPECT_EQ(engine::PurchaseService::Current().PurchasesStarted(), 0) << c.name;
        // Compares two booleans, so it checks both ways: the failed start must log its reason, and
        // the silent one must not, although the script carries a reason for both.
        EXPECT_EQ(log.Contains("OnInitializeFailed NoProductsAvailable"), c.initialize == Outcome::Fail) << c.name;
    }
}

TEST(StorePurchases, ASecondTapOnAPendingPackReplacesItsCallbackAndTheDeliveriesAreEachPaid) {
    TestEngine engine;
    engine::PurchaseService::Script script;
    // Silent leaves the purchases below without an answer, which keeps the first callback waiting
    // while another tap on the same pack arrives.
    script.purchase = Outcome::Silent;
    LoadStoreScene(script);
    engine.Step(1);
    auto& purchases = Model<PurchasesModel>();
    std::vector<std::string> first, second;
    purchases.Purchase(PurchaseID::HardCurrencyPackTier01, Caller(first));
    purchases.Purchase(PurchaseID::HardCurrencyPackTier01, Caller(second));
    // The second tap replaces the callback but is still passed on: the service counts two
    // purchases started for one pack.
    EXPECT_EQ(engine::PurchaseService::Current().PurchasesStarted(), 2);
    // The store answers the second one only now.
    script.purchase = Outcome::Succeed;
    engine::PurchaseService::Current().SetScript(script);
    // Read after the two silent purchases, so the difference checked at the end comes from the
    // delivery of the third one alone.
    const int before = Model<PearlsModel>().Pearls();
    Heard heard(purchases);
    purchases.Purchase(PurchaseID::HardCurrencyPackTier01, Caller(second));
    engine.Step(1);
    EXPECT_TRUE(first.empty()) << "replaced: the first caller is never answered";
    // This list was handed over with two purchases but holds one answer: a pack keeps a single
    // waiting callback, and the latest one gets it.
    EXPECT_EQ(second, (std::vector<std::string>{"caller Successfully"}));
    // One delivery arrived, so one reward of 30 is added; the two unanswered purchases add
    // nothing.
    EXPECT_EQ(Model<PearlsModel>().Pearls(), before + PackRewards[0]);
}

TEST(StorePurchases, ProductIdsAreThePositionOfTheExactStoreIdentifier) {
    TestEngine engine;
    LoadStoreScene({});
    const auto& store = Model<PurchasersStoreModel>();
    struct Case {
        const char* storeId;
        ProductID id;
    };
    // The position in the scene's list of identifiers picks the id: pack.two is second and gives
    // hardCurrencyPackTier02. Another letter case or an identifier outside the list gives None.
    for (const Case& c : {Case{"pack.one", ProductID::hardCurrencyPackTier01}, Case{"pack.two", ProductID::hardCurrencyPackTier02},
                          Case{"pack.four", ProductID::hardCurrencyPackTier04}, Case{"PACK.TWO", ProductID::None},
                          Case{"pack.five", ProductID::None}, Case{"", ProductID::None}})
        EXPECT_EQ(store.GetProductID(c.storeId), c.id) << c.storeId;
}

TEST(StorePurchases, APackThatIsNotConsumableIsADataError) {
    TestEngine engine;
    // Declared before the scene is loaded, because the error is raised by the load. It names the
    // second pack since that is the product whose type LoadStoreScene replaces.
    ExpectErrors expected{"hardCurrencyPackTier02 must be Consumable, not NonConsumable"};
    LoadStoreScene({}, "NonConsumableStore", true, "NonConsumable");
    // Searched for in the scene instead of fetched through Model, because the expected result is
    // that there is none.
    EXPECT_EQ(SceneManager::FindObjectOfType<PurchasersStoreModel>(), nullptr);
}

TEST(StorePurchases, ADeliveryNoPurchaserTakesStaysWithTheServiceAndIsPaidOnceAtTheNextStart) {
    // The process id keeps test processes running at the same time out of each other's folder. Ids
    // are reused, so whatever an earlier run left there is removed first.
    const auto folder = std::filesystem::temp_directory_path() / ("store-pending-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    TestEngine::Options options;
    options.persistentDataPath = folder;
    int before = 0;
    {
        // Paid while no purchaser listens (the packs switched off).
        TestEngine engine(options);
        LogCapture log;
        LoadStoreScene({}, "StoreWithoutPacks", false);
        engine.Step(1);
        before = Model<PearlsModel>().Pearls();
        // Buys straight from the store model, so no callback is registered and the delivery meets
        // neither a caller nor a purchaser.
        Model<PurchasersStoreModel>().BuyProduct(ProductID::hardCurrencyPackTier03);
        engine.Step(1);
        EXPECT_EQ(Model<PearlsModel>().Pearls(), before);
        EXPECT_FALSE(Model<PurchasersStoreModel>().AnyPurchaseComplited());
        EXPECT_EQ(engine::PurchaseService::Current().PendingDeliveries(), (std::vector<std::string>{"pack.three"}));
        EXPECT_TRUE(log.Contains("is kept pending: no purchaser takes it"));
        // Puts the unpaid balance on disk, so the next start begins from the same number that
        // before holds.
        Model<StorageModel>().SaveAll();
        engine.WaitForSaves();
    }
    // The first start pays the kept delivery: before + 250. The second must show the same sum,
    // which proves that the payment and its completion were both saved.
    for (int start = 0; start < 2; ++start) {
        // Restored at the next start: no caller waits, the events hear it; never again after.
        TestEngine engine(options);
        LoadStoreScene({}, "StoreAgain" + std::to_string(start));
        // Listening begins before the first frame of this start, so the restored delivery cannot
        // pass unheard.
        Heard heard(Model<PurchasesModel>());
        engine.Step(2);
        EXPECT_EQ(Model<PearlsModel>().Pearls(), before + PackRewards[2]) << "start " << start;
        EXPECT_TRUE(Model<PurchasersStoreModel>().AnyPurchaseComplited()) << "start " << start;
        EXPECT_TRUE(CompletedWithTheService(engine))
            << "start " << start;
        if (start == 0)
            EXPECT_EQ(heard.lines, (std::vector<std::string>{"pearls 250 StorePurchase", "success HardCurrencyPackTier03",
                                                             "delivered pack.three"}));
        else
            EXPECT_TRUE(heard.lines.empty());
    }
    std::filesystem::remove_all(folder);
}

// Replays a delivery whose credit was saved but whose completion was lost, by putting an older
// list of pending deliveries back between two runs.
TEST(StorePurchases, ADeliveryCreditedBeforeAndDeliveredAgainIsCompletedWithoutPayingTwice) {
    const auto folder = std::filesystem::temp_directory_path() / ("store-twice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    TestEngine::Options options;
    options.persistentDataPath = folder;
    int paid = 0;
    std::string pendingList;
    {
        TestEngine engine(options);
        LoadStoreScene({});
        engine.Step(1);
        // The list of deliveries as it stood before the confirmation: as a kill between the save
        // and the confirmation leaves it.
        Model<PurchasesModel>().Purchase(PurchaseID::HardCurrencyPackTier01);
        // Read after the purchase and before the next frame, while the delivery is still listed as
        // pending.
        std::ifstream in(folder / engine::PurchaseService::PendingFileName);
        pendingList.assign(std::istreambuf_iterator<char>(in), {});
        engine.Step(1);
        paid = Model<PearlsModel>().Pearls();
        ASSERT_TRUE(CompletedWithTheService(engine));
    }
    // Without the pack in the copied list the second run would have nothing to deliver again, and
    // its checks would pass without testing anything.
    ASSERT_NE(pendingList.find("pack.one"), std::string::npos);
    // Written while no engine is running, so the next start reads it. The temporary stream closes
    // at the end of the statement, which flushes the file.
    std::ofstream(folder / engine::PurchaseService::PendingFileName) << pendingList;
    {
        TestEngine engine(options);
        LogCapture log;
        LoadStoreScene({}, "StoreAfterTheKill");
        engine.Step(2);
        EXPECT_EQ(Model<PearlsModel>().Pearls(), paid);
        EXPECT_TRUE(engine::PurchaseService::Current().PendingDeliveries().empty()) << "completed at once";
        EXPECT_TRUE(log.Contains("was credited before: completed again"));
        // A new purchase of the same pack in this run is a new transaction, and paid.
        Model<PurchasesModel>().Purchase(PurchaseID::HardCurrencyPackTier01);
        engine.Step(1);
        // Here the reward of 30 is due, so a repeat must be told apart by its transaction and not
        // by the pack.
        EXPECT_EQ(Model<PearlsModel>().Pearls(), paid + PackRewards[0]);
    }
    std::filesystem::remove_all(folder);
}

TEST(StorePurchases, AnswersFromAnotherThreadReachTheGameOnTheMainThread) {
    TestEngine engine;
    engine::PurchaseService::Script script;
    script.otherThread = true;
    LoadStoreScene(script);
    auto& service = engine::PurchaseService::Current();
    // Waits for the answers to the start; this test steps no frames itself, so readiness and the
    // delivery both depend on this call.
    service.WaitForAnswers();
    ASSERT_TRUE(Model<PurchasersStoreModel>().IsReady());
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    Subscriptions bag;
    bag.Add(Model<PearlsModel>().OnPearlsAdded, [&](int, AddPearlsType) { threads.push_back(std::this_thread::get_id()); });
    Model<PurchasesModel>().Purchase(PurchaseID::HardCurrencyPackTier04,
                                     [&](PurchaseResult) { threads.push_back(std::this_thread::get_id()); });
    service.WaitForAnswers();
    // The pearls event fills the first place and the caller the second. A count other than two
    // would mean a lost or repeated answer, and the indexes below need both.
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0], main);
    EXPECT_EQ(threads[1], main);
}
