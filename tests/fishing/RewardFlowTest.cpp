// The reward flow after a pull, scripted through the fishing model's success and failure
// events (the cast and the pull minigame are not needed to end an attempt).
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/StoreViewModel.h"
#include "services/warnings/WarningModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// The fishing scene with its controllers switched on.
struct FlowScene {
    // The scene is loaded and one frame run before the subscriptions are made, so the counters
    // start from zero and miss whatever is raised during loading. The handlers capture this, so a
    // FlowScene has to stay where it was built while bag is alive.
    explicit FlowScene(TestEngine& engine) : engine(engine) {
        LoadFishingScene();
        engine.Step(1);
        // The show flag is added as a number: an opening adds 1 and a closing adds 0, so opening
        // and then closing the journal leaves the count at 1.
        bag.Add(Model<FishJournalViewModel>().OnSetShowChanged, [this] { journalShows += Model<FishJournalViewModel>().Show(); });
        bag.Add(Model<PurchasesModel>().OnPurchase,
                [this](PurchaseID id, const PurchaseCallback&) { purchases.push_back(EnumToString(id)); });
        bag.Add(Model<FishingModel>().OnThrowStart, [this] { ++throws; });
        bag.Add(Model<StoreViewModel>().OnSetShowChanged, [this] { storeOpened += Model<StoreViewModel>().Show(); });
    }
    // Prepares a catch without a cast: the weight is written into the item first, then the item is
    // set as the fish to give. The item is returned so that a test can read the retry prices of
    // this very fish.
    InventoryItemPtr Hook(FishID id, float weight) {
        auto data = Model<ItemDbModel>().GetFishData(id);
        auto item = std::make_shared<InventoryItem>(data);
        FishSavableData(item).SetWeight(weight);
        Model<GivingFishModel>().SetFishToGive(item, data);
        return item;
    }
    // Looked up on each call instead of being kept, because a flow can close one card and open
    // another. The result can be null, so a card has to be up before it is used.
    FishInfoView* Card() const { return SceneManager::FindObjectOfType<FishInfoView>(); }
    bool CardShown() const { return Model<ViewsSystem>().IsShow(ViewConfigID::FishInfoConfig); }
    bool FlowActive() const { return Model<RewardFlowModel>().RewardFlowActive(); }

    // Held by reference, so the engine has to outlive the scene. The tests declare the engine
    // first, which makes it the last to be destroyed.
    TestEngine& engine;
    Subscriptions bag;
    int journalShows = 0;
    int throws = 0;
    int storeOpened = 0;
    std::vector<std::string> purchases;
};

// Accepts null, which counts as not shown. Asking for the state in the hierarchy means that a
// button under a hidden parent is not shown either, even if its own flag is on.
bool Shown(Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

int FishOwned(const char* id) { return Model<InventoryModel>().ItemsContainer().GetItemCount(id); }

}  // namespace

TEST(RewardFlow, AFirstCatchShowsTheCardThenOpensTheJournalOnceAndWaitsForIt) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    Model<FishingModel>().FisingSuccessful(3);
    // The flag is on before the success call returns, and the card is up.
    EXPECT_TRUE(scene.FlowActive());
    ASSERT_TRUE(scene.CardShown());
    FishInfoView* card = scene.Card();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->ContinueButton()));
    EXPECT_FALSE(Shown(card->TryAgainCoinsButton()));
    // The catch is recorded by the success call itself, before the player has answered the card.
    EXPECT_TRUE(Model<FishingStatisticModel>().FishWasCatched("3"));

    // The press only starts the change. The card is checked as closed and the journal as open
    // after the next frame.
    card->ContinueButton()->Press();
    engine.Step(1);
    EXPECT_FALSE(scene.CardShown());
    auto& journal = Model<FishJournalViewModel>();
    EXPECT_TRUE(journal.Show());
    EXPECT_EQ(journal.SelectedFishId(), "3");
    EXPECT_EQ(journal.NewUnlockedBait(), nullptr);
    // Five more frames with the journal open show that the flow does not run out by itself. It
    // ends after SetShow(false) below.
    engine.Step(5);
    EXPECT_TRUE(scene.FlowActive());
    journal.SetShow(false);
    engine.Step(1);
    EXPECT_FALSE(scene.FlowActive());
    EXPECT_EQ(scene.journalShows, 1);
    EXPECT_TRUE(scene.purchases.empty());

    // A repeat catch of the species shows the card alone.
    scene.Hook(FishID::Fish3, 900);
    Model<FishingModel>().FisingSuccessful(3);
    // This time the card is left by its close button. Fish3 is already known from the first catch,
    // so the flow is over a frame later and the journal count stays at 1.
    scene.Card()->CloseButton()->Press();
    engine.Step(1);
    EXPECT_FALSE(scene.FlowActive());
    EXPECT_EQ(scene.journalShows, 1);
    EXPECT_TRUE(scene.purchases.empty());
}

TEST(RewardFlow, AFailureOffersBothRetriesAndADoubleTapChargesOnce) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    const int price = FishSavableData(fish).TryAgainCoinsCost();
    ASSERT_GT(price, 0);
    // Exactly the price of one retry, so a single charge has to bring the balance to 0.
    Model<CoinsModel>().SetCoins(price);
    std::vector<int> retries;
    scene.bag.Add(Model<RewardFlowModel>().OnTryAgainByCoins, [&](FishID, int cost) { retries.push_back(cost); });
    int clicks = 0;
    scene.bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { clicks += id == AudioID::Click; });

    Model<FishingModel>().FailEscape();
    EXPECT_TRUE(scene.FlowActive());
    FishInfoView* card = scene.Card();
    ASSERT_TRUE(card && scene.CardShown());
    EXPECT_FALSE(Shown(card->ContinueButton()));
    EXPECT_TRUE(Shown(card->TryAgainCoinsButton()));
    EXPECT_TRUE(Shown(card->TryAgainPearlsButton()));

    // No frame runs between the three presses, so the card has had no frame in which to close. The
    // first choice itself has to block the later ones, on the same button and on the other.
    card->TryAgainCoinsButton()->Press();
    card->TryAgainCoinsButton()->Press();
    card->TryAgainPearlsButton()->Press();
    EXPECT_EQ(Model<CoinsModel>().Coins(), 0);
    EXPECT_EQ(scene.throws, 1);
    EXPECT_TRUE(Model<FishingModel>().PullAgain());
    // Comparing the whole list checks two things at once: the retry was announced a single time,
    // and with the price that was charged.
    EXPECT_EQ(retries, std::vector<int>{price});
    EXPECT_EQ(clicks, 1) << "the presses after the choice do nothing, not even click";
    engine.Step(1);
    EXPECT_FALSE(scene.CardShown());
    EXPECT_FALSE(scene.FlowActive());
    // Taking a retry closes the failure card without the video request that its close button
    // makes.
    EXPECT_TRUE(scene.purchases.empty());
    EXPECT_FALSE(Model<FishingStatisticModel>().FishWasCatched("3"));
}

TEST(RewardFlow, TooLittleMoneyOpensTheStoreAndTheCardStays) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    // One coin below the price is the closest balance that still cannot pay, so this also checks
    // the edge of the comparison.
    Model<CoinsModel>().SetCoins(FishSavableData(fish).TryAgainCoinsCost() - 1);
    Model<PearlsModel>().SetPearls(0);
    Model<FishingModel>().FailTorn();
    int clicks = 0;
    scene.bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { clicks += id == AudioID::Click; });
    // Unlike a paid choice, a refused one does not lock the card. Both presses click and both ask
    // for the store, although the test does not close the store in between, hence the two counts
    // of 2.
    scene.Card()->TryAgainCoinsButton()->Press();
    scene.Card()->TryAgainPearlsButton()->Press();
    engine.Step(2);
    EXPECT_EQ(scene.storeOpened, 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(scene.CardShown());
    EXPECT_EQ(scene.throws, 0);
    // Closing the failure card requests the failed-fish video.
    scene.Card()->CloseButton()->Press();
    engine.Step(1);
    EXPECT_FALSE(scene.CardShown());
    EXPECT_FALSE(scene.FlowActive());
    EXPECT_EQ(scene.purchases, std::vector<std::string>{"WatchVideoFishFailPurchase"});
}

TEST(RewardFlow, PearlsTakeTheFishAndTheSuccessFlowFollowsTheClosedFailureCard) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    const int price = FishSavableData(fish).TryAgainPearlsCost();
    // The 2 spare pearls make the expected remainder differ from zero: price + 2 less one payment
    // leaves 2.
    Model<PearlsModel>().SetPearls(price + 2);
    Model<FishingModel>().FailEscape();
    scene.Card()->TryAgainPearlsButton()->Press();
    scene.Card()->TryAgainPearlsButton()->Press();
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 2);
    // Two frames are needed here because the cards follow each other: the failure card has to
    // close before the success card can take its place.
    engine.Step(1);
    engine.Step(1);
    // The success card of the same fish, after the failure card closed.
    ASSERT_TRUE(scene.CardShown());
    EXPECT_TRUE(scene.FlowActive());
    EXPECT_TRUE(Model<FishingStatisticModel>().FishWasCatched("3"));
    EXPECT_TRUE(Shown(scene.Card()->ContinueButton()));
    // From here the path is that of an ordinary first catch: the card leads to the journal, and
    // closing the journal ends the flow.
    scene.Card()->ContinueButton()->Press();
    engine.Step(1);
    Model<FishJournalViewModel>().SetShow(false);
    engine.Step(1);
    EXPECT_FALSE(scene.FlowActive());
    EXPECT_TRUE(scene.purchases.empty());
}

TEST(RewardFlow, ThePearlsAndTheFishTheyBuyAreSavedTogetherAndSurviveAKill) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    const int price = FishSavableData(fish).TryAgainPearlsCost();
    ASSERT_GT(price, 0);
    Model<PearlsModel>().SetPearls(price + 2);
    ASSERT_EQ(FishOwned("3"), 0);
    Model<FishingModel>().FailEscape();
    scene.Card()->TryAgainPearlsButton()->Press();
    // Killed right after the press, before the catch ends: no autosave ran.
    engine.WaitForSaves();
    // Loading the scene again plays the restart, so what is read below has to come from the save.
    // A save with only half of the exchange would show up as 2 pearls with no fish, or as a fish
    // with price + 2 pearls.
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    engine.Step(1);
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 2);
    EXPECT_EQ(FishOwned("3"), 1) << "the pearls were taken, so the fish must be there";
}

TEST(RewardFlow, AFishBoughtWithPearlsIsHandedOverOnceAndStillEarnsTheRodItsExperience) {
    TestEngine engine;
    FlowScene scene(engine);
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    Model<PearlsModel>().SetPearls(FishSavableData(fish).TryAgainPearlsCost());
    Model<FishingModel>().FailTorn();
    scene.Card()->TryAgainPearlsButton()->Press();
    // The fish is in the inventory as soon as the press returns, before the success card is
    // answered. The later hand-over must therefore not add it a second time.
    EXPECT_EQ(FishOwned("3"), 1);
    engine.Step(2);
    scene.Card()->ContinueButton()->Press();
    engine.Step(1);
    Model<FishJournalViewModel>().SetShow(false);
    engine.Step(1);
    ASSERT_FALSE(scene.FlowActive());
    auto& rods = Model<FishingRodsModel>();
    // Read just before the hand-over, so that any difference found afterwards comes from GiveFish.
    const int experience = rods.RodExpirience(), cards = rods.RodCards();
    Model<GivingFishModel>().GiveFish();  // the rod back at rest hands the catch over
    EXPECT_EQ(FishOwned("3"), 1);
    // Experience and cards are compared as a pair because a gain may show in either number.
    EXPECT_NE(std::pair(rods.RodExpirience(), rods.RodCards()), std::pair(experience, cards));

    // The next catch goes to the inventory at its hand-over as always.
    scene.Hook(FishID::Fish3, 900);
    Model<GivingFishModel>().GiveFish();
    // Having been handed over early holds for the bought fish alone. The next catch is added
    // normally, taking the count from 1 to 2.
    EXPECT_EQ(FishOwned("3"), 2);
}

TEST(RewardFlow, APearlsCatchWithoutRoomForTheFishChargesNothing) {
    TestEngine engine;
    FlowScene scene(engine);
    auto& inventory = Model<InventoryModel>();
    int left = 0;
    // Fills the inventory with another species, so the count of Fish3 stays at 0. The limit of
    // 1000 keeps the test from hanging if the cells do not fill up, and the assertion below tells
    // which condition ended the loop.
    for (int i = 0; i < 1000 && inventory.ItemsContainer().HasEmptyCell(); ++i)
        inventory.TryAddFish(*scene.Hook(FishID::Fish1, 100), left);
    ASSERT_FALSE(inventory.ItemsContainer().HasEmptyCell());
    // Hooked after the filling, because each Hook in the loop also replaces the fish to give.
    const auto fish = scene.Hook(FishID::Fish3, 1200);
    const int price = FishSavableData(fish).TryAgainPearlsCost();
    Model<PearlsModel>().SetPearls(price);
    std::vector<std::string> warnings;
    scene.bag.Add(Model<WarningModel>().OnShowWarning, [&](const std::string& text) { warnings.push_back(text); });
    Model<FishingModel>().FailEscape();
    scene.Card()->TryAgainPearlsButton()->Press();
    engine.Step(2);
    EXPECT_EQ(Model<PearlsModel>().Pearls(), price);
    EXPECT_EQ(FishOwned("3"), 0);
    EXPECT_EQ(warnings, std::vector<std::string>{"The fish inventory is full"});
    EXPECT_TRUE(scene.CardShown()) << "the card stays for another choice";
    EXPECT_FALSE(Model<FishingStatisticModel>().FishWasCatched("3"));
}

TEST(RewardFlow, TheModeSwitchSkipsTheFlowButStillRecordsTheCatch) {
    TestEngine engine;
    FlowScene scene(engine);
    Model<FishingModeModel>().SetRewardFlow(false);
    // Counting the changes shows that the flow was not even switched on and off again within the
    // call, which reading the flag afterwards would miss.
    int changes = 0;
    scene.bag.Add(Model<RewardFlowModel>().OnRewardFlowActiveChanged, [&] { ++changes; });
    scene.Hook(FishID::Fish3, 1200);
    Model<FishingModel>().FisingSuccessful(1);
    EXPECT_FALSE(scene.CardShown());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Model<FishingStatisticModel>().FishWasCatched("3"));
}

TEST(RewardFlow, AKillRightAfterTheHandOverKeepsTheFishAndTheRodsExperienceTogether) {
    TestEngine engine;
    FlowScene scene(engine);
    auto& rods = Model<FishingRodsModel>();
    const int experience = rods.RodExpirience(), cards = rods.RodCards();
    scene.Hook(FishID::Fish3, 1200);
    Model<GivingFishModel>().GiveFish();
    ASSERT_EQ(FishOwned("3"), 1);
    // What the hand-over earned is kept here and compared after the reload. The assertion makes
    // sure there was a gain to lose.
    const auto gained = std::pair(rods.RodExpirience(), rods.RodCards());
    ASSERT_NE(gained, std::pair(experience, cards));
    // Killed before any autosave.
    engine.WaitForSaves();
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    engine.Step(1);
    EXPECT_EQ(FishOwned("3"), 1);
    // The model is asked for again instead of using the reference taken before the reload.
    EXPECT_EQ(std::pair(Model<FishingRodsModel>().RodExpirience(), Model<FishingRodsModel>().RodCards()), gained);
}
