// The store window in the main scene, played by pointer: the pearl counter's add button opens
// it with the packs' prices (or the no-connection marks while the store cannot be reached); a
// tapped pack closes it and its pearls come with the delivery; the free pearls video pays once
// per cooldown, counted down in "hh:mm:ss"; the window cannot open while monetization is
// blocked.
#include <gtest/gtest.h>

#include "engine/ads/MobileAds.h"
#include "engine/purchasing/SimulatedPurchaseService.h"
#include "inventory/counters/PearlsView.h"
#include "inventory/currency/PearlsModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreView.h"
#include "services/store/StoreVideoModel.h"
#include "services/store/StoreViewController.h"
#include "services/store/StoreViewModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/fishing/TrustedTimeInTests.h"

using namespace game;
using namespace playertest;
namespace ads = engine::mobileads;

namespace {

// The main network's advert, closed by the test after the seconds it says.
struct FakePanel : ads::IAdvertPanel {
    // Set by Open and emptied by Close, so whether it holds a callback is the whole record of an
    // advert being on screen.
    std::function<void(double)> closed;
    void Open(const std::string&, std::function<void(double)> onClosed) override { closed = std::move(onClosed); }
    bool IsOpen() const { return static_cast<bool>(closed); }
    void Close(double seconds) {
        // The callback is moved out and the field cleared before it runs: a report that opens
        // another advert at once would otherwise have its new callback wiped. The clearing is
        // explicit because a moved-from std::function is left in an unspecified state. A second
        // Close finds nothing to call.
        auto report = std::move(closed);
        closed = nullptr;
        if (report) report(seconds);
    }
};

// What a test keeps after loading. It shares the panel given to the adverts, so it can see an
// advert open and end it after a chosen number of seconds.
struct Store {
    std::shared_ptr<FakePanel> panel = std::make_shared<FakePanel>();
};

// Both scripts and the panel are in place before the scene loads, so whatever the loading starts
// already meets them. By default the store comes up and rewarded videos load; a test passes
// another outcome to keep the store away.
Store LoadStore(TestEngine& engine, engine::PurchaseService::Outcome initialize = engine::PurchaseService::Outcome::Succeed,
                bool videos = true) {
    engine::PurchaseService::Script script;
    script.initialize = initialize;
    engine::PurchaseService::Current().SetScript(script);
    ads::Script adverts;
    adverts.rewardedLoads = videos;
    adverts.interstitialLoads = false;
    adverts.otherThread = false;
    // The watching time that earns the reward: the video test closes its advert after 1 second and
    // gets nothing, then after 5 and is paid.
    adverts.rewardSeconds = 5;
    ads::MobileAds::Instance().SetScript(adverts);
    Store store;
    ads::MobileAds::Instance().SetPanel(store.panel);
    LoadGameScene(engine);
    // The cooldown has to follow the engine's clock, since the video test skips whole hours with
    // AdvanceSeconds instead of stepping through them.
    TheTrustedTimeIsTheGameClock();
    engine.Step(2);
    return store;
}

// Throws instead of using ASSERT, which needs a function returning void. The reference is to the
// window shown now: after closing it, call this again and use the new one.
StoreView& OpenByThePearlCounter(TestEngine& engine) {
    PearlsView* counter = Shown<PearlsView>();
    if (!counter) throw std::runtime_error("no pearl counter");
    TapChild(*counter, "Add");
    engine.Step(2);
    StoreView* store = Shown<StoreView>();
    if (!store) throw std::runtime_error("the store did not open");
    return *store;
}

// Packs are numbered from 1 here and in NoConnection.
std::string PriceOf(StoreView& view, int pack) { return view.HardCurrencyView(pack)->PriceField()->GetText(); }
bool NoConnection(StoreView& view, int pack) { return view.HardCurrencyView(pack)->NoConnectionIcon()->ActiveSelf(); }

}  // namespace

TEST(StoreWindow, ThePearlCountersAddButtonOpensItWithEachPacksPearlsAndPrice) {
    TestEngine engine;
    LoadStore(engine);
    StoreView& view = OpenByThePearlCounter(engine);
    const char* prices[] = {"$0.99", "$4.99", "$9.99", "$19.99"};
    const char* rewards[] = {"x30", "x100", "x250", "x600"};
    for (int pack = 1; pack <= 4; ++pack) {
        // Packs count from 1 and the tables from 0: pack 3 reads rewards[2], "x250", the same 250
        // pearls the delivery test expects from it.
        EXPECT_EQ(view.HardCurrencyView(pack)->RewardField()->GetText(), rewards[pack - 1]);
        EXPECT_EQ(PriceOf(view, pack), prices[pack - 1]);
        EXPECT_FALSE(NoConnection(view, pack));
    }
    EXPECT_EQ(view.RewardedVideoView()->RewardField()->GetText(), "x2");
    EXPECT_EQ(view.RewardedVideoView()->PriceField()->GetText(), "Free");
    // A change of language relabels the free video.
    Find<LocalizationModel>().SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(view.RewardedVideoView()->PriceField()->GetText(),
              Find<LocalizationModel>().GetString(LocalizationKeyID::free));
    // Without this the comparison above would also pass if the language had stayed English, as
    // both sides would read "Free".
    EXPECT_NE(view.RewardedVideoView()->PriceField()->GetText(), "Free");
}

TEST(StoreWindow, ATappedPackClosesTheWindowAtOnceAndItsPearlsComeWithTheDelivery) {
    TestEngine engine;
    LoadStore(engine);
    auto& pearls = Find<PearlsModel>();
    const int before = pearls.Pearls();
    StoreView& view = OpenByThePearlCounter(engine);
    TapChild(*view.HardCurrencyView(3), "Buy");
    // Checked before any frame is stepped: the tap itself turns the model's flag off, while the
    // delivery needs the steps below.
    EXPECT_FALSE(Find<StoreViewModel>().Show()) << "closed before the delivery";
    EXPECT_EQ(pearls.Pearls(), before);
    engine.Step(2);
    EXPECT_EQ(Shown<StoreView>(), nullptr);
    EXPECT_EQ(pearls.Pearls(), before + 250);
    EXPECT_TRUE(Find<PurchasersStoreModel>().AnyPurchaseComplited());
}

TEST(StoreWindow, WithoutTheStoreThePacksShowNoPriceButTheMarkUntilTheStoreComesUp) {
    TestEngine engine;
    LogCapture log;
    // Silent leaves the initialization unanswered, so the test itself can finish it later with
    // CompleteInitialization.
    LoadStore(engine, engine::PurchaseService::Outcome::Silent);
    StoreView& view = OpenByThePearlCounter(engine);
    for (int pack = 1; pack <= 4; ++pack) {
        EXPECT_EQ(PriceOf(view, pack), "") << pack;
        EXPECT_TRUE(NoConnection(view, pack)) << pack;
    }
    // A tap still asks, closes the window and buys nothing.
    const int before = Find<PearlsModel>().Pearls();
    TapChild(*view.HardCurrencyView(1), "Buy");
    engine.Step(2);
    EXPECT_EQ(Shown<StoreView>(), nullptr);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), before);
    // The pearls alone would not tell a purchase never started from one still waiting for its
    // delivery.
    EXPECT_EQ(engine::PurchaseService::Current().PurchasesStarted(), 0);
    // Up while the window shows: the prices appear and the marks go.
    StoreView& again = OpenByThePearlCounter(engine);
    engine::PurchaseService::Current().CompleteInitialization();
    engine.Step(1);
    EXPECT_EQ(PriceOf(again, 2), "$4.99");
    EXPECT_FALSE(NoConnection(again, 2));
}

TEST(StoreWindow, TheFreeVideoPaysThenCountsDownItsCooldownWhichSurvivesClosingTheWindow) {
    TestEngine engine;
    Store store = LoadStore(engine);
    auto& pearls = Find<PearlsModel>();
    const int before = pearls.Pearls();
    StoreView& view = OpenByThePearlCounter(engine);
    EXPECT_TRUE(view.VideoButtonGroup()->Interactable()) << "a fresh save may watch at once";
    EXPECT_FALSE(view.VideoTimerText()->GetGameObject().ActiveSelf());

    // Closed early: nothing paid, no cooldown.
    TapChild(*view.RewardedVideoView(), "Buy");
    ASSERT_TRUE(store.panel->IsOpen());
    // One second is short of the five the advert script asks for.
    store.panel->Close(1.0);
    engine.Step(2);
    EXPECT_EQ(pearls.Pearls(), before);
    EXPECT_TRUE(view.VideoButtonGroup()->Interactable());
    // Zero stands for no cooldown running.
    EXPECT_EQ(Find<StoreVideoModel>().NextVideoTime(), 0);

    // Watched: paid, and the button waits 3 hours.
    ASSERT_TRUE(engine.StepUntil([] { return Find<PurchasesModel>().IsCanPurchase(PurchaseID::WatchRewardedStorePearlsPurchase); }, 10));
    TapChild(*view.RewardedVideoView(), "Buy");
    ASSERT_TRUE(store.panel->IsOpen());
    store.panel->Close(5.0);
    engine.Step(1);
    EXPECT_EQ(pearls.Pearls(), before + 2);
    EXPECT_FALSE(view.VideoButtonGroup()->Interactable());
    EXPECT_FLOAT_EQ(view.VideoButtonGroup()->Alpha(), StoreView::InactiveVideoAlpha);
    EXPECT_TRUE(view.VideoTimerText()->GetGameObject().ActiveSelf());
    engine.Step(120);  // two seconds
    // The cooldown is 3 * 3600 = 10800 s; two seconds on, 10798 s are left.
    EXPECT_EQ(view.VideoTimerText()->GetText(), "02:59:58");
    // The pearls and the next video time reached the disk together.
    engine.WaitForSaves();

    // Closed and opened again: the countdown goes on from the saved time.
    TapChild(view, "Window/Close");
    engine.Step(2);
    ASSERT_EQ(Shown<StoreView>(), nullptr);
    engine.Clock().AdvanceSeconds(3600);
    StoreView& reopened = OpenByThePearlCounter(engine);
    engine.Step(1);
    // 10800 - 3602.1 leaves 7197.9 s, and the fraction is dropped: 7197 s is 1 h 59 min 57 s.
    EXPECT_EQ(reopened.VideoTimerText()->GetText(), "01:59:57");  // 3602.1 s after the reward
    // At zero the button is back.
    engine.Clock().AdvanceSeconds(2 * 3600);
    engine.Step(2);
    EXPECT_TRUE(reopened.VideoButtonGroup()->Interactable());
    EXPECT_FALSE(reopened.VideoTimerText()->GetGameObject().ActiveSelf());
}

TEST(StoreWindow, TheCountdownShowsHoursMinutesAndSecondsWithoutDays) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Part seconds are cut, not rounded, so 59.9 gives 59. Whole days fall away: 86400 + 3723
    // keeps 3723 = 3600 + 2 * 60 + 3, shown as "01:02:03".
    for (const Case& c : {Case{10798, "02:59:58"}, Case{59.9, "00:00:59"}, Case{3600, "01:00:00"},
                          Case{86400 + 3723, "01:02:03"}, Case{0, "00:00:00"}})
        EXPECT_EQ(StoreViewController::FormatTimer(static_cast<Ticks>(c.seconds * TicksPer::Second)), c.text) << c.seconds;
}

TEST(StoreWindow, WhileMonetizationIsBlockedTheStoreNeitherOpensNorCloses) {
    TestEngine engine;
    LoadStore(engine);
    auto& store = Find<StoreViewModel>();
    // Opened through the model while nothing is blocked, so that the refusal to close can be tried
    // first.
    store.SetShow(true);
    engine.Step(1);
    ASSERT_NE(Shown<StoreView>(), nullptr);
    Find<MonetizationModel>().SetBlocked(true);
    EXPECT_TRUE(store.IsShowBlocked());
    LogCapture log;
    store.SetShow(false);
    EXPECT_TRUE(store.Show()) << "closing is refused too";
    EXPECT_TRUE(log.Contains("Show store is blocked"));
    // The block is lifted just long enough to close the window, because the refusal to open has to
    // be tried from the closed state.
    Find<MonetizationModel>().SetBlocked(false);
    store.SetShow(false);
    Find<MonetizationModel>().SetBlocked(true);
    // The refused closing logged the same words; left in the log, they would satisfy the last
    // check whatever the opening did.
    log.Clear();
    store.SetShow(true);
    engine.Step(1);
    EXPECT_FALSE(store.Show());
    EXPECT_EQ(Shown<StoreView>(), nullptr);
    EXPECT_TRUE(log.Contains("Show store is blocked"));
}
