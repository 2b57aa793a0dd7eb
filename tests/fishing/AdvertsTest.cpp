// Adverts in the main scene over the two simulated networks: which network serves, the
// interstitial after every third failed catch, none after a real-money purchase while rewarded
// videos still pay, the banners of three screens, and a rewarded video's result as the main
// network reports it from its own threads.
#include <gtest/gtest.h>

#include <thread>

#include "core/controllers/ControllersSystem.h"
#include "engine/ads/EngineAdService.h"
#include "engine/ads/MobileAds.h"
#include "fishing/card/FishInfoData.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/purchases/WatchRewardedStorePearlsPurchase.h"
#include "services/adverts/AdvertisementsModel.h"
#include "services/adverts/EngineAdsModel.h"
#include "core/views/ViewsSystem.h"
#include "inventory/data/ItemDbModel.h"
#include "services/adverts/EngineAdsController.h"
#include "services/adverts/PrimaryAdsController.h"
#include "services/adverts/WatchPurchases.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;
namespace ads = engine::mobileads;

namespace {

// The main network's full-screen advert as the test closes it.
struct FakePanel : ads::IAdvertPanel {
    // Kinds in the order they were opened. Nothing clears the list, so comparing it with a whole
    // vector also shows that no other advert reached the panel.
    std::vector<std::string> opened;
    std::function<void(double)> closed;
    void Open(const std::string& kind, std::function<void(double)> onClosed) override {
        opened.push_back(kind);
        closed = std::move(onClosed);
    }
    // The callback is moved out and cleared before it runs. A second Close then reports nothing,
    // and a report that opens another advert can store a new callback without losing it.
    void Close(double seconds) {
        auto report = std::move(closed);
        closed = nullptr;
        if (report) report(seconds);
    }
};

// The tests fill this by position: main interstitial, main rewarded, engine interstitial, engine
// rewarded, other thread. Empty braces mean that neither network has anything to show.
struct Networks {
    bool mainInterstitial = false, mainRewarded = false;
    bool engineInterstitial = false, engineRewarded = false;
    bool otherThread = false;
};

// The main scene with the networks filling as asked.
std::shared_ptr<FakePanel> LoadWith(TestEngine& engine, const Networks& networks) {
    // Both networks get their scripts, and the main one its panel, before the scene loads, so
    // whatever the scene asks for while loading already meets the wanted answers.
    ads::Script script;
    script.interstitialLoads = networks.mainInterstitial;
    script.rewardedLoads = networks.mainRewarded;
    script.otherThread = networks.otherThread;
    // A main rewarded video has to be watched for this long to pay: the tests close it at 5.0
    // seconds to earn and at 1.0 to miss the reward.
    script.rewardSeconds = 5;
    auto panel = std::make_shared<FakePanel>();
    ads::MobileAds::Instance().SetScript(script);
    ads::MobileAds::Instance().SetPanel(panel);
    engine::EngineAdService::Script engineScript;
    // The script's own placements are dropped first, so only those asked for below are ready.
    engineScript.readyPlacements.clear();
    if (networks.engineInterstitial) engineScript.readyPlacements.insert("video");
    if (networks.engineRewarded) engineScript.readyPlacements.insert("rewardedVideo");
    engineScript.rewardSeconds = 0;
    engine::EngineAdService::Current().SetScript(engineScript);
    playertest::LoadGameScene(engine);
    // Load results may come from other threads. Joining them and stepping one frame lets the
    // results arrive before the test looks at the models.
    ads::MobileAds::Instance().JoinReports();
    engine.Step(1);
    return panel;
}

template <class T>
T& ActiveController(ControllerID id) {
    // The cast gives null both when no controller is active under this id and when the active one
    // is of another type. Throwing then fails the test with a message instead of dereferencing
    // null.
    auto* controller = dynamic_cast<T*>(Find<ControllersSystem>().ActiveController(id));
    if (!controller) throw std::runtime_error("the controller is not active");
    return *controller;
}

int MainShown(const char* kind) { return ads::MobileAds::Instance().Shown(kind); }
bool EnginePanelOpen() { return engine::EngineAdService::Current().Panel().IsOpen(); }

}  // namespace

TEST(Adverts, TheMainNetworkServesFirstAndTheEngineOnlyWhenTheMainHasNone) {
    struct Case {
        const char* name;
        Networks networks;
        bool ready;
        const char* servedBy;  // "main", "engine" or ""
    };
    // The first case settles the priority: with both networks ready, the main count must be 1 and
    // the engine's panel must stay closed. The second swaps that, with a main count of 0 and an
    // open engine panel.
    const Case cases[] = {
        {"both ready", {true, false, true, false}, true, "main"},
        {"only the engine's", {false, false, true, false}, true, "engine"},
        {"only the main's", {true, false, false, false}, true, "main"},
        {"none", {false, false, false, false}, false, ""},
    };
    for (const Case& c : cases) {
        // Each case has its own engine and scene, so an advert shown in one case cannot count in
        // the next.
        TestEngine engine;
        auto panel = LoadWith(engine, c.networks);
        auto& adverts = Find<AdvertisementsModel>();
        EXPECT_EQ(adverts.IsReadyVideo(), c.ready) << c.name;
        // Called in the last case too, where nothing is ready: the call must then show nothing on
        // either network.
        adverts.ShowVideo();
        // Making one side a std::string compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(MainShown("interstitial"), c.servedBy == std::string("main") ? 1 : 0) << c.name;
        EXPECT_EQ(EnginePanelOpen(), c.servedBy == std::string("engine")) << c.name;
    }
}

TEST(Adverts, AnInterstitialComesAtEveryThirdFailedCatchWhenOneIsReadyThen) {
    TestEngine engine;
    // Nothing is ready at the start, so the SetReady call in the loop alone decides what each
    // failure finds.
    auto panel = LoadWith(engine, {false, false, false, false});
    auto& purchases = Find<PurchasesModel>();
    auto& fail = *purchases.GetInfo<WatchVideoFishFailPurchase>(PurchaseID::WatchVideoFishFailPurchase);
    // The table below is written for a cadence of 3. Another value in the scene's data stops the
    // test here instead of failing it step by step.
    ASSERT_EQ(fail.showEveryTimes, 3);
    auto& service = engine::EngineAdService::Current();
    // Failure n with the engine's interstitial ready or not: shown at 3 and 6 only if ready then.
    struct Step {
        bool ready;
        bool shown;
    };
    // A missed turn is not made up. Failure 3 comes due with nothing ready, and failure 4 shows
    // nothing although an advert is ready again. The next turns are 6 and 9, which gives the two
    // adverts counted at the end.
    const Step steps[] = {{true, false}, {true, false}, {false, false}, {true, false}, {true, false}, {true, true},
                          {true, false}, {true, false}, {true, true}};
    int shown = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        service.SetReady("video", steps[i].ready);
        // A fresh list for each failure. Comparing it with a list of one answer checks that the
        // callback ran exactly once, and that it did so before the panel was closed.
        std::vector<PurchaseResult> answers;
        purchases.Purchase(PurchaseID::WatchVideoFishFailPurchase, [&](PurchaseResult r) { answers.push_back(r); });
        // The count rises on every failure, whether or not an advert was ready or shown.
        EXPECT_EQ(fail.TriesCount(), static_cast<int>(i) + 1);
        const bool open = EnginePanelOpen();
        EXPECT_EQ(open, steps[i].shown) << "failure " << i + 1;
        EXPECT_EQ(answers, std::vector<PurchaseResult>{steps[i].shown ? PurchaseResult::Successfully : PurchaseResult::Failure})
            << "failure " << i + 1;
        if (open) {
            ++shown;
            // The panel has to be closed before the next failure, or the one left open by failure
            // 6 would be read as shown at failure 7 as well.
            service.Panel().Close();
            engine.Step(1);
        }
    }
    EXPECT_EQ(shown, 2);
    // The count is saved.
    Find<StorageModel>().SaveAll();
    // The relaunch reads what is on disk, so the writing must have ended first.
    engine.WaitForSaves();
    playertest::Relaunch(engine);
    // The purchase is looked up again because the earlier reference was taken before the relaunch.
    // 9 is the number of steps in the table.
    EXPECT_EQ(Find<PurchasesModel>().GetInfo<WatchVideoFishFailPurchase>(PurchaseID::WatchVideoFishFailPurchase)->TriesCount(), 9);
}

TEST(Adverts, AfterARealMoneyPurchaseOrWhileBlockedOnlyRewardedVideosShowAndTheyStillPay) {
    struct Case {
        const char* name;
        bool purchased, blocked;
    };
    for (const Case& c : {Case{"a purchase completed", true, false}, Case{"monetization blocked", false, true}}) {
        TestEngine engine;
        // Both networks have both kinds of advert ready, so whatever does not appear was held back
        // by the purchase or the block and not for want of an advert.
        auto panel = LoadWith(engine, {true, true, true, true});
        if (c.purchased) Find<PurchasersStoreModel>().SetAnyPurchaseComplited(true);
        Find<MonetizationModel>().SetBlocked(c.blocked);
        auto& adverts = Find<AdvertisementsModel>();
        adverts.ShowVideo();
        adverts.ShowBanner(AdPosition::TopLeft);
        EXPECT_EQ(MainShown("interstitial"), 0) << c.name;
        EXPECT_FALSE(EnginePanelOpen()) << c.name;
        // Null means that no banner was even created, which is stricter than one that exists but
        // is hidden.
        EXPECT_EQ(ActiveController<PrimaryAdsController>(ControllerID::PrimaryAdsController).Banner(), nullptr) << c.name;

        auto& pearls = Find<PearlsModel>();
        const int before = pearls.Pearls();
        std::vector<PurchaseResult> answers;
        Find<PurchasesModel>().Purchase(PurchaseID::WatchRewardedStorePearlsPurchase,
                                        [&](PurchaseResult r) { answers.push_back(r); });
        // An assertion, because closing the panel below means something only if the rewarded video
        // opened. The single entry also shows that the earlier ShowVideo did not reach this panel.
        ASSERT_EQ(panel->opened, std::vector<std::string>{"rewarded"}) << c.name;
        // Exactly the 5 seconds LoadWith asks for, so the limit itself still pays. The step after
        // it hands the result over, and the reward is two pearls.
        panel->Close(5.0);
        engine.Step(1);
        EXPECT_EQ(answers, std::vector<PurchaseResult>{PurchaseResult::Successfully}) << c.name;
        EXPECT_EQ(pearls.Pearls(), before + 2) << c.name;
    }
}

TEST(Adverts, TheFishCardAndTheQuestsWindowShowABannerAtTheTopLeftUntilTheyHaveHidden) {
    TestEngine engine;
    LoadWith(engine, {});
    auto& views = Find<ViewsSystem>();
    auto& primary = ActiveController<PrimaryAdsController>(ControllerID::PrimaryAdsController);
    // The fish card needs an item to display, while the quests window is shown without data.
    const auto fish = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(FishID::Fish1));
    struct Case {
        const char* name;
        ViewConfigID view;
        std::shared_ptr<IDataViewController> data;
    };
    const Case cases[] = {{"the fish card", ViewConfigID::FishInfoConfig, std::make_shared<FishInfoData>(true, fish, false, false)},
                          {"the quests window", ViewConfigID::QuestsConfig, nullptr}};
    // Both cases run in one scene, so the second starts with the hidden banner left by the first.
    // That is why IsShowing is checked as well as the pointer.
    for (const Case& c : cases) {
        IView* shown = views.Show(c.view, c.data);
        ASSERT_NE(shown, nullptr) << c.name;
        ASSERT_NE(primary.Banner(), nullptr) << c.name;
        EXPECT_TRUE(primary.Banner()->IsShowing()) << c.name;
        EXPECT_EQ(primary.Banner()->Position(), ads::AdPosition::TopLeft) << c.name;
        views.Hide(shown);
        engine.Step(60);  // the window's hiding plays out
        // The banner is still dereferenced here: hiding keeps the object and only stops it
        // showing.
        EXPECT_FALSE(primary.Banner()->IsShowing()) << c.name << ": hidden once the window has hidden";
    }
    // Without a real-money purchase the banner came; after one it does not.
    Find<PurchasersStoreModel>().SetAnyPurchaseComplited(true);
    // The same pointer afterwards, still not showing, means that the purchase prevents both making
    // a new banner and bringing back the old one. The window itself must open as before.
    const auto* before = primary.Banner();
    ASSERT_NE(views.Show(ViewConfigID::QuestsConfig, nullptr), nullptr);
    EXPECT_EQ(primary.Banner(), before);
    EXPECT_FALSE(primary.Banner()->IsShowing());
}

TEST(Adverts, ARewardedVideosResultIsWhatThePlayerEarnedHandedOverAtTheNextFrameStep) {
    struct Case {
        const char* name;
        double watchedSeconds;
        bool showFails;
        std::vector<bool> results;  // what the callback heard
    };
    // An early close is an answer, false, while a failed show gives no answer at all, hence the
    // empty list.
    const Case cases[] = {
        {"watched to the end", 5.0, false, {true}},
        {"closed early", 1.0, false, {false}},
        {"failed to show", 5.0, true, {}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        // The last value makes the main network report from its own threads, which the thread
        // check below depends on.
        auto panel = LoadWith(engine, {false, true, false, false, true});
        // Changing a copy of the current script keeps what LoadWith set. It is applied after
        // loading, so the video is ready and only its showing fails.
        ads::Script script = ads::MobileAds::Instance().GetScript();
        script.rewardedShowFails = c.showFails;
        ads::MobileAds::Instance().SetScript(script);
        auto& adverts = Find<AdvertisementsModel>();
        ASSERT_TRUE(adverts.IsReadyRewardedVideo()) << c.name;
        std::vector<bool> results;
        std::vector<std::thread::id> threads;
        adverts.ShowRewardedVideo([&](bool earned) {
            results.push_back(earned);
            threads.push_back(std::this_thread::get_id());
        });
        // If a failed show never opened the panel, there is no stored callback and this does
        // nothing.
        panel->Close(c.watchedSeconds);
        // Once the reporting threads have ended, an empty list proves that the result waits for
        // the frame step and is not merely late.
        ads::MobileAds::Instance().JoinReports();
        EXPECT_TRUE(results.empty()) << c.name << ": reported, not yet handed over";
        engine.Step(1);
        EXPECT_EQ(results, c.results) << c.name;
        // The callback must run on the thread that steps the engine, here the test's own, and not
        // on the network's.
        for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id()) << c.name;
        // A second step would bring out a result that had been queued twice.
        engine.Step(1);
        EXPECT_EQ(results, c.results) << c.name << ": once only";
        // The next one is asked for after a close, or at the next query after a failure.
        EXPECT_TRUE(adverts.IsReadyRewardedVideo() || (ads::MobileAds::Instance().JoinReports(), engine.Step(1),
                                                       adverts.IsReadyRewardedVideo()))
            << c.name;
    }
}

TEST(Adverts, TheEngineNetworkAnnouncesItsOwnPlacementsAndPaysOnlyAFinishedRewardedVideo) {
    TestEngine engine;
    LoadWith(engine, {});
    auto& model = Find<EngineAdsModel>();
    int readyVideo = 0, readyRewarded = 0;
    // Declared after the engine and the counters, so the subscriptions are dropped first at the
    // end of the test, while everything they refer to still exists.
    Subscriptions bag;
    bag.Add(model.OnReadyVideo, [&] { ++readyVideo; });
    bag.Add(model.OnReadyRewardedVideo, [&] { ++readyRewarded; });
    auto& service = engine::EngineAdService::Current();
    service.SetReady("rewardedVideo", true);
    // A placement the model does not know must raise neither event: the rewarded count stays at 1
    // and the video count at 0.
    service.SetReady("somethingElse", true);
    engine.Step(1);
    EXPECT_EQ(readyRewarded, 1);
    EXPECT_EQ(readyVideo, 0);

    std::vector<bool> results;
    engine::EngineAdService::Script script;
    script.rewardSeconds = 100;  // closed at once: skipped
    service.SetScript(script);
    // The video needs 100 seconds and is closed at once, so the callback hears false.
    model.ShowRewardedVideo([&](bool earned) { results.push_back(earned); });
    ASSERT_TRUE(service.Panel().IsOpen());
    service.Panel().Close();
    engine.Step(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    // A second finish reaches no callback.
    auto& controller = ActiveController<EngineAdsController>(ControllerID::EngineAdsController);
    // The handler is called directly, as if the network had reported twice. The callback was used
    // up by the first result, so even a finished video adds nothing to the list.
    controller.OnAdsDidFinish("rewardedVideo", engine::ShowResult::Finished);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(Adverts, AnInterstitialCadenceBelowOneIsADataError) {
    TestEngine engine;
    // Set up before the scene is registered and loaded, since the error is reported during that
    // work.
    ExpectErrors expected{"showEveryTimes: at least 1"};
    Json scene = Json::parse(R"({ "objects": [ { "name": "Ads", "components": [
        { "type": "WatchVideoFishFailPurchase", "showEveryTimes": 0, "_data": { "_uuid": "fails" } } ] } ] })");
    SceneManager::RegisterScene("BadCadence", std::move(scene));
    SceneManager::LoadScene("BadCadence");
    // The component with the bad value is left out of the scene and not kept with a corrected one.
    EXPECT_EQ(SceneManager::FindObjectOfType<WatchVideoFishFailPurchase>(), nullptr);
}
