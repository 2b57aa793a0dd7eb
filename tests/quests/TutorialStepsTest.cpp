// The tutorial's steps, each entered on its own in the running game (past its own tutorial, so
// no controller runs them meanwhile): what each switches on entry, which events end it, and
// what it leaves behind.
#include <gtest/gtest.h>

#include "core/injection/InjectionSystem.h"
#include "core/views/ViewsStateModel.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoViewModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "inventory/cinematics/CinematicModel.h"
#include "inventory/cinematics/IntroCinematic.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardFactory.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsViewModel.h"
#include "inventory/trade/TradeModel.h"
#include "quests/Quest.h"
#include "quests/tutorial/TaskMessageView.h"
#include "quests/QuestModel.h"
#include "quests/tutorial/steps/TutorialStep_CatchFish.h"
#include "quests/tutorial/steps/TutorialStep_CatchFishWithBait.h"
#include "quests/tutorial/steps/TutorialStep_GetBait.h"
#include "quests/tutorial/steps/TutorialStep_GetReward.h"
#include "quests/tutorial/steps/TutorialStep_SellAllFish.h"
#include "quests/tutorial/steps/TutorialStep_SetBait.h"
#include "quests/tutorial/steps/TutorialStep_UpgradeFishingRod.h"
#include "quests/tutorial/steps/TutorialStep_UseBooster.h"
#include "quests/window/QuestsButtonViewModel.h"
#include "quests/window/QuestsViewModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "services/tutorial/TutorialDarkViewModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace playertest;

namespace {

// Enters a step as the tutorial's controller does, and ends it as the controller does when the
// tutorial moves on or completes.
class StepRunner {
public:
    // Order matters here. The step number is set while the previous step's subscriptions still
    // stand, so a change of number ends that step in the usual way. The bag is then cleared and
    // filled for the new step, which therefore never hears the change that led to its own entry.
    // Injection comes before Enter, so the step has its models by the time it runs.
    template <class S>
    std::shared_ptr<S> Enter(int tutorialStep) {
        auto& tutorial = Find<TutorialModel>();
        tutorial.SetStep(tutorialStep);
        auto step = std::make_shared<S>();
        Find<InjectionSystem>().Inject(*step);
        _bag.Clear();
        // The runner keeps a weak pointer, so the returned shared pointer is what holds the step.
        // A test has to store it for as long as the step should listen; once it is dropped, lock()
        // gives null and the handler does nothing.
        std::weak_ptr<S> entered = step;
        auto end = [entered] {
            if (auto running = entered.lock()) running->Exit();
        };
        _bag.Add(tutorial.OnStepChanged, end);
        _bag.Add(tutorial.OnComplete, end);
        // Entered last, with the handlers already in place, so a step that moves the tutorial on
        // from inside Enter would still get its Exit.
        step->Enter();
        return step;
    }

private:
    Subscriptions _bag;
};

int Step() { return Find<TutorialModel>().Step(); }
const std::string& Text(LocalizationKeyID key) { return Find<LocalizationModel>().GetString(key); }
TaskMessageViewModel& Panel() { return Find<TaskMessageViewModel>(); }
// Needs the panel both shown and carrying the text, compared in the current language. A false
// result therefore means either a hidden panel or another message.
bool Says(LocalizationKeyID key) { return Panel().Show() && Panel().Message() == Text(key); }
bool Dark() { return Find<TutorialDarkViewModel>().Show(); }

// A fish handed over as a won catch hands it over.
void GiveFish(FishID id = FishID::Fish1) {
    auto data = Find<ItemDbModel>().GetFishData(id);
    // The event below carries no argument, so the fish has to be in the model before it fires. The
    // minimum weight keeps the fish the same from run to run.
    Find<GivingFishModel>().SetFishToGive(FishSavableData::NewFish(data, data->MinWeight()), data);
    Find<GivingFishModel>().OnGiveFish.Invoke();
}
int FishCount() { return ItemsIn(Find<InventoryModel>()); }
void AddBait(BaitID bait = BaitID::product_1, int count = 1) {
    int left = 0;
    Find<InventoryBitesModel>().TryAddBite(bait, count, left);
}
void SetFishingState(FishingState state) { Find<FishingModel>().SetState(state); }
// Scans the cells in order and selects the first one holding an item, by its index. With no bait
// in the bag the selection stays as it was, so tests call AddBait first.
void SelectFirstBait() {
    auto& baits = Find<InventoryBitesModel>();
    const auto& cells = baits.ItemsContainer().Cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->Item()) {
            baits.SetSelectedCellID(static_cast<int>(i));
            return;
        }
}

class TutorialSteps : public ::testing::Test {
protected:
    // Declared before the runner on purpose: members are destroyed in reverse order, so the
    // runner's subscriptions go while the engine is still there.
    TestEngine engine;
    StepRunner runner;
    void SetUp() override { LoadGameScene(engine); }

    template <class S>
    std::shared_ptr<S> Entered(int tutorialStep) {
        return runner.Enter<S>(tutorialStep);
    }
};

}  // namespace

// The same step is entered twice: once with the intro switched off for new games, once with it on.
// The unplayed flag is set by hand because the loaded scene counts the intro as played, which the
// next test relies on.
TEST_F(TutorialSteps, CatchFishStartsTheIntroFirstAndAsksForTheCastOnlyWhenItEnds) {
    auto& cinematic = Find<CinematicModel>();
    cinematic.SetIsIntroPlayed(false);
    cinematic.SetIntroPlaysOnNewGame(false);
    // The returned pointer lives only to the end of this statement. Exit is called on it
    // explicitly, so nothing of the first pass is left running when the step is entered again
    // below.
    Entered<TutorialStep_CatchFish>(0)->Exit();
    EXPECT_FALSE(Find<IntroCinematic>().IsActive()) << "a game shipped without the intro never plays it";

    cinematic.SetIntroPlaysOnNewGame(true);
    auto step = Entered<TutorialStep_CatchFish>(0);
    IntroCinematic& intro = Find<IntroCinematic>();
    ASSERT_TRUE(intro.IsActive()) << "an unplayed intro plays first";
    EXPECT_FALSE(Says(LocalizationKeyID::tutorial_catchFirstFish)) << "no message over the intro";
    // Called directly in place of playing the cinematic through. The message, the fill and the
    // protection from losing are checked after it because the step holds its request back until
    // this point.
    intro.OnCinematicEnd();
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_catchFirstFish));
    EXPECT_TRUE(Panel().ShowFill());
    EXPECT_TRUE(Find<FishingDifficultyModel>().IsImpossibleToLose());
    step->Exit();
}

// Follows one catch through its messages: the request to cast on entry, the wait once the state is
// biting, and the pull once OnBiting fires with true. The state change and the event are separate
// signals, and the step answers each with its own text.
TEST_F(TutorialSteps, CatchFishWithTheIntroPlayedAsksAtOnceAndFollowsTheFloat) {
    auto step = Entered<TutorialStep_CatchFish>(0);
    EXPECT_FALSE(Find<IntroCinematic>().IsActive()) << "a played intro does not play again";
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_catchFirstFish));
    EXPECT_EQ(Panel().FillAmount(), 0.0f);

    SetFishingState(FishingState::biting);
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_waitForFish));
    EXPECT_TRUE(Panel().IgnoreShowBlock()) << "the wait's text shows through the panel's block";

    engine.Step(60);  // the panel has slid in
    Find<FishingModel>().OnBiting.Invoke(true);
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_pullFish));
    EXPECT_TRUE(Find<FishingModel>().IsEndlessBite()) << "the bite waits for the player's tap";
    // The old text slides out; the pull's comes in at the fast speed.
    TaskMessageView* view = Shown<TaskMessageView>();
    ASSERT_NE(view, nullptr);
    // Compared as an optional, so a missing value fails the check instead of being read.
    EXPECT_EQ(view->OneShotAnimationTime(), std::optional<float>(0.1f));
}

// Nothing here calls Exit. The given fish moves the tutorial from 0 to 1, the runner's
// OnStepChanged handler exits the step, and that is what the checks for undone switches rest on.
TEST_F(TutorialSteps, TheFirstFishGivenEndsCatchFishAndUndoesWhatItSwitched) {
    auto step = Entered<TutorialStep_CatchFish>(0);
    // Fired first so that the endless bite is really on; otherwise finding it off at the end would
    // prove nothing.
    Find<FishingModel>().OnBiting.Invoke(true);
    GiveFish();
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Find<FishingModel>().IsEndlessBite());
    EXPECT_FALSE(Find<FishingDifficultyModel>().IsImpossibleToLose());
    EXPECT_FALSE(Panel().ShowFill());
    EXPECT_FALSE(Panel().OneShotAnimationTime().has_value());
    EXPECT_FALSE(Panel().Show());
    // The fill ran after the goal, over the same dispatch, and counted the fish.
    EXPECT_EQ(Panel().FillAmount(), 1.0f);
}

// Walks the highlight along the player's path: the quests button, then the completed quest in the
// open window, then the lootbox. The tutorial's number stays 1 while the lootbox is open and
// becomes 2 when it closes, and leaving the step also shuts the quests window.
TEST_F(TutorialSteps, GetRewardPaysTenCoinsAndEndsWhenTheLootboxClosesNotWhenItOpens) {
    auto step = Entered<TutorialStep_GetReward>(1);
    EXPECT_TRUE(Find<QuestsButtonViewModel>().TutorialHilight());
    EXPECT_TRUE(Dark());
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_takeReward));
    auto& rewards = Find<RewardsModel>();
    ASSERT_TRUE(rewards.HasPredefinedReward());
    // Receiving a reward fills the model's list from the predefined one. The entry is then turned
    // into its savable form, which is where its type and count can be read.
    rewards.ReciveReward(TierType::tier1);
    const RewardList& predefined = rewards.Rewards();
    ASSERT_EQ(predefined.size(), 1u);
    const auto saved = RewardFactory::GetRewardSavebleData(*predefined[0]);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rewardType, RewardType::Coins);
    EXPECT_EQ(saved->count, 10);

    // Opening the window hands the highlight over: the button loses it and the completed quest
    // gets it.
    Find<QuestsViewModel>().SetShow(true);
    EXPECT_FALSE(Find<QuestsButtonViewModel>().TutorialHilight());
    EXPECT_TRUE(Find<QuestsViewModel>().TutorialCompleatedQuetsHilight());

    Find<LootBoxViewModel>().SetShow(true);
    EXPECT_EQ(Step(), 1) << "an open lootbox is not yet the reward taken";
    EXPECT_EQ(Find<TutorialDarkViewModel>().Step(), std::optional<int>(8)) << "the lootbox picture";
    EXPECT_TRUE(Dark());
    Find<LootBoxViewModel>().SetShow(false);
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(Find<QuestsViewModel>().Show());
    EXPECT_FALSE(Find<QuestsViewModel>().TutorialCompleatedQuetsHilight());
    EXPECT_FALSE(Dark());
}

TEST_F(TutorialSteps, GetBaitAsksForTheBaitCreatureUntilABaitIsInTheBag) {
    auto step = Entered<TutorialStep_GetBait>(2);
    EXPECT_TRUE(Find<TutorialModel>().ShowTutorialSeagul());
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_getBait));
    // One bait in the bag is enough to end the step, moving 2 to 3; it need not be selected, which
    // is the next step's task.
    AddBait();
    EXPECT_EQ(Step(), 3);
    EXPECT_FALSE(Find<TutorialModel>().ShowTutorialSeagul());
    EXPECT_FALSE(Panel().Show());
}

TEST_F(TutorialSteps, SetBaitOpensThePanelClosesTheWindowsAndEndsOnASelection) {
    // The bait goes in before the step is entered so there is something to select. The quests
    // window is opened and the bait panel collapsed for the same reason: entry has to reverse
    // both, and the checks below would pass by themselves if they started out that way.
    AddBait();
    Find<QuestsViewModel>().SetShow(true);
    Find<InventoryBitesViewModel>().SetCollapsed(true);
    auto step = Entered<TutorialStep_SetBait>(3);
    EXPECT_FALSE(Find<QuestsViewModel>().Show());
    EXPECT_FALSE(Find<InventoryBitesViewModel>().Collapsed());
    EXPECT_TRUE(Find<InventoryBitesViewModel>().TutorialHilight());
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_selectBait));
    SelectFirstBait();
    EXPECT_EQ(Step(), 4);
    EXPECT_FALSE(Find<InventoryBitesViewModel>().TutorialHilight());
    EXPECT_FALSE(Dark());
}

// A plain TEST without the fixture, because each case needs its own engine and freshly loaded
// scene inside the loop; bait left from one case would change where the next one starts.
TEST(TutorialStepsChain, FetchesThenSelectsThenAsksForTheCatch) {
    struct Case {
        const char* name;
        int baits;
        bool selected;
    };
    // The starting state decides how much of the chain runs. "no bait" passes through all three
    // messages, "a bait, none selected" starts at the selection, and "a bait selected" goes
    // straight to the catch.
    const Case cases[] = {{"no bait", 0, false}, {"a bait, none selected", 1, false}, {"a bait selected", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        LoadGameScene(engine);
        StepRunner runner;
        // The bag is prepared before the step is entered, since the step picks its first sub-step
        // from what it finds there.
        if (c.baits) AddBait();
        if (c.selected) SelectFirstBait();
        auto step = runner.Enter<TutorialStep_CatchFishWithBait>(4);
        if (c.baits == 0) {
            EXPECT_TRUE(Says(LocalizationKeyID::tutorial_getBait));
            AddBait();
        }
        // True for the "no bait" case as well, so adding the bait above must have brought the
        // chain on to the selection.
        if (!c.selected) {
            EXPECT_TRUE(Says(LocalizationKeyID::tutorial_selectBait));
            SelectFirstBait();
        }
        EXPECT_TRUE(Says(LocalizationKeyID::tutorial_catchFishOnBait));
        EXPECT_EQ(Step(), 4) << "the chain's sub-steps leave the tutorial's step alone";
        step->Exit();
    }
}

// The retry is paid in coins here, so the retry for pearls is switched off during the step and
// comes back when it ends.
TEST_F(TutorialSteps, CatchWithBaitTopsTheCoinsUpExactlyToTheRetryAndEndsOnThePaidRetry) {
    AddBait();
    SelectFirstBait();
    auto step = Entered<TutorialStep_CatchFishWithBait>(4);
    EXPECT_FALSE(Find<FishingModel>().TryAgainForPearlsAbaliable());
    auto data = Find<ItemDbModel>().GetFishData(FishID::Fish1);
    const InventoryItemPtr fish = FishSavableData::NewFish(data, data->MinWeight());
    Find<GivingFishModel>().SetFishToGive(fish, data);
    // Asked of the very fish that was set to be given, so the expected amount follows the game's
    // data. The assertion below keeps a free retry from making the top-up checks empty.
    const int price = FishSavableData(fish).TryAgainCoinsCost();
    ASSERT_GT(price, 0);
    auto& coins = Find<CoinsModel>();
    // Emptied first, so the whole balance after the top-up is what the step added: from 0 up to
    // the price.
    coins.RemvoeCoins(coins.Coins(), RemoveCoinsType::Undefined);

    Find<RewardFlowModel>().SetRewardFlowActive(true);
    EXPECT_EQ(coins.Coins(), price) << "topped up to the price, not past it";
    EXPECT_TRUE(Find<FishInfoViewModel>().TutorialHilightForTryAgainButton());
    EXPECT_TRUE(Dark());
    // Activated a second time with the balance already equal to the price, so the shortfall is 0
    // and the balance must stay put.
    Find<RewardFlowModel>().SetRewardFlowActive(true);
    EXPECT_EQ(coins.Coins(), price) << "enough coins get nothing more";

    Find<RewardFlowModel>().TryAgainByCoins(FishID::Fish1, price);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(Find<FishingModel>().TryAgainForPearlsAbaliable());
    EXPECT_FALSE(Find<FishInfoViewModel>().TutorialHilightForTryAgainButton());
    EXPECT_FALSE(Find<InventoryBitesViewModel>().BlockBaitSelectionWhenBaitIsSelected());
}

// The fixed difficulty and the instant kill are set on entry, before any bite, while the darkening
// and the booster's highlight wait for the pulling state. Using a booster moves 5 to 6 and takes
// all of them back.
TEST_F(TutorialSteps, UseBoosterAsksForTheBoosterOnlyInThePull) {
    auto step = Entered<TutorialStep_UseBooster>(5);
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_catchFish));
    EXPECT_FALSE(Dark());
    auto& difficulty = Find<FishingDifficultyModel>();
    EXPECT_EQ(difficulty.PredefinedDifficulty(), std::optional<PullDifficulty>(PullDifficulty::Static));
    EXPECT_TRUE(difficulty.IsBoosterInstantKill());
    SetFishingState(FishingState::pulling);
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_useBooster));
    EXPECT_TRUE(Dark());
    EXPECT_TRUE(Find<BoostersViewModel>().TutorialHilight());
    Find<BoostersModel>().UseBooster(BoosterID::Pistol);
    EXPECT_EQ(Step(), 6);
    EXPECT_FALSE(difficulty.PredefinedDifficulty().has_value());
    EXPECT_FALSE(difficulty.IsBoosterInstantKill());
    EXPECT_FALSE(Find<BoostersViewModel>().TutorialHilight());
    EXPECT_FALSE(Dark());
}

// Two different fish are needed to tell "a fish sold" from "all fish sold". The first sale leaves
// one and the number stays 6; the second leaves none and it becomes 7.
TEST_F(TutorialSteps, SellAllFishEndsOnlyWithTheLastFishSold) {
    GiveFish();
    GiveFish(FishID::Fish2);
    ASSERT_EQ(FishCount(), 2);
    auto step = Entered<TutorialStep_SellAllFish>(6);
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_sellFishesToTrader));
    Find<InventoryViewModel>().SetCanTrade(true);
    EXPECT_TRUE(Find<InventoryViewModel>().IsTutrialHililghtForSellButton());
    EXPECT_TRUE(Dark());
    auto& fish = Find<InventoryModel>();
    // The cell is emptied before the event fires, so a listener counting the bag already finds one
    // fish less. In the other order the last sale would still find a fish. The lambda uses the
    // found cell without a check, so it may run only while a fish is left.
    auto sell = [&] {
        fish.ItemsContainer().FindNonEmptyCell()->SetItem(nullptr);
        Find<TradeModel>().OnFishSold.Invoke("fish");
    };
    sell();
    EXPECT_EQ(Step(), 6) << "a fish is left";
    sell();
    EXPECT_EQ(Step(), 7);
    EXPECT_FALSE(Find<InventoryViewModel>().IsTutrialHililghtForSellButton());
    EXPECT_FALSE(Dark());
}

TEST_F(TutorialSteps, UpgradeRodOpensTheQuestsWindowForAWaitingRewardFirst) {
    QuestModel& quests = Find<QuestModel>();
    ASSERT_FALSE(quests.Quests().empty());
    auto* quest = dynamic_cast<Quest*>(quests.Quests().front().get());
    ASSERT_NE(quest, nullptr);
    // Adds just what is missing: a quest at 1 of 3 would get 2. That completes it and leaves its
    // reward waiting, as the assertion below confirms before the step is entered.
    quest->Progress(quest->requiaredProgress() - quest->progress());
    ASSERT_TRUE(quests.AvaliableReward());
    auto step = Entered<TutorialStep_UpgradeFishingRod>(7);
    EXPECT_TRUE(Find<QuestsViewModel>().Show());
    EXPECT_TRUE(Find<QuestsViewModel>().TutorialCompleatedQuetsHilight());
    EXPECT_FALSE(Find<RodsViewModel>().TutorialHilight_UpgradeButton()) << "the reward first";
    // Exited by hand, since nothing in this test moves the tutorial on.
    step->Exit();
    EXPECT_FALSE(Find<QuestsViewModel>().TutorialCompleatedQuetsHilight());
}

// The step answers to the card count while it runs: with too few cards there is neither highlight
// nor coins, and once the cards suffice both arrive together.
TEST_F(TutorialSteps, UpgradeRodLightsTheUpgradeWhenTheCardsSufficeWithTheCoinsToppedUp) {
    auto& rods = Find<FishingRodsModel>();
    auto& coins = Find<CoinsModel>();
    coins.RemvoeCoins(coins.Coins(), RemoveCoinsType::Undefined);
    auto step = Entered<TutorialStep_UpgradeFishingRod>(7);
    EXPECT_FALSE(Find<RodsViewModel>().TutorialHilight_UpgradeButton()) << "too few cards";
    EXPECT_EQ(coins.Coins(), 0);

    // Cards set, not added: added ones count into a quest, whose reward would come first.
    rods.SetRodCards(rods.CardsToUpgrade());
    // A waiting reward would send the step to the quests window instead, as the test above shows,
    // so its absence is made sure of first.
    ASSERT_FALSE(Find<QuestModel>().AvaliableReward());
    EXPECT_TRUE(Find<RodsViewModel>().TutorialHilight_UpgradeButton());
    EXPECT_TRUE(Find<RodsViewModel>().ShowUpgradeButtons());
    EXPECT_EQ(coins.Coins(), rods.UpgradePrice()) << "exactly the price";
    EXPECT_TRUE(Says(LocalizationKeyID::tutorial_upgradeFishingRod));
    EXPECT_TRUE(Dark());

    // Ends by completion, not by a new step number, so this is where the runner's OnComplete
    // subscription does the exit and the highlight and the darkening go.
    ASSERT_TRUE(rods.TryUpgradeRod());
    EXPECT_TRUE(Find<TutorialModel>().IsComplete()) << "the last step completes the tutorial";
    EXPECT_FALSE(Find<RodsViewModel>().TutorialHilight_UpgradeButton());
    EXPECT_FALSE(Dark());
}
