// The quests window over the game's own quests: what each entry reads, which quest is the main
// one, where takeable quests sit, which buttons show, what the take, reroll and close presses
// do, and that a press always acts on the quest its entry shows, however the list moved.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "quests/RerollModel.h"
#include "services/store/StoreViewModel.h"
#include "services/tutorial/TutorialHilight.h"
#include "tests/quests/QuestsWindowScene.h"

using namespace queststest;

namespace {

// Every TEST_F gets its own engine member and a freshly loaded game scene, so quests taken, pearls
// spent and windows opened in one test do not carry over to the next. The window is not opened
// here, because several tests must set pearls or progress before it is first filled.
class QuestsWindow : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override { queststest::LoadGameScene(engine); }
};

// The quests other than the tutorial's, in the order a fresh game lists them. The zone quest comes
// last here, yet it moves to the main entry once the tutorial's quest is gone, so that test spells
// out its own order instead of using this one.
const QuestType ListOrder[] = {QuestType::CatchFish, QuestType::ReceiveBait, QuestType::ReceiveRodCards,
                               QuestType::CollectGold, QuestType::OpenLocation};

// Walks the children of the scroll content in sibling order, not the view's own array of entries,
// so the result is the order laid out on screen. Children without an entry component are passed
// over, and so is an entry that is off itself or sits under a parent that is off.
std::vector<std::string> ShownListNames(QuestsView& view) {
    std::vector<std::string> names;
    Transform& content = *view.ContentRectTransform();
    for (int i = 0; i < content.ChildCount(); ++i) {
        auto* entry = content.GetChild(i)->GetGameObject().GetComponent<QuestEntryView>();
        if (entry && entry->GetGameObject().ActiveInHierarchy()) names.push_back(NameOf(*entry));
    }
    return names;
}

}  // namespace

TEST_F(QuestsWindow, AFreshGameListsItsQuestsInOrderUnderTheTutorialsQuest) {
    QuestsView& view = Open(engine);
    EXPECT_EQ(view.HeaderText()->GetText(), "Quests");
    ASSERT_TRUE(Active(view.MainQuestEntry()));
    EXPECT_EQ(NameOf(*view.MainQuestEntry()), Quest(QuestType::CompleateTutorial).Description());
    EXPECT_EQ(view.MainQuestLabelText()->GetText(), "Task");
    // The main entry is a child of the same content, so its name leads the list: one main quest
    // and five others make six names.
    std::vector<std::string> expected{Quest(QuestType::CompleateTutorial).Description()};
    for (QuestType type : ListOrder) expected.push_back(Quest(type).Description());
    EXPECT_EQ(ShownListNames(view), expected) << "the main quest first, then the others as they started";
    // One entry per slot in the template; the one past the five listed quests is off.
    ASSERT_EQ(view.QuestEntryViews().size(), 6u);
    EXPECT_FALSE(Active(view.QuestEntryViews()[5].Get()));
    // These are the list slots only. The main entry is not among them, which is why five are on
    // while six names are shown.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(Active(view.QuestEntryViews()[k].Get())) << k;
}

TEST_F(QuestsWindow, ProgressReadsProgressOverTargetUncappedWithTheTiersLootbox) {
    IQuest& gold = Quest(QuestType::CollectGold);
    const int target = gold.requiaredProgress();
    // The rows are built from the quest's own target, so they hold whatever the quest data sets it
    // to. With a target of 10 the last row would read "12/10" and a fraction of 1.2, which a bar
    // capped at full would fail.
    struct Case {
        int progress;
        std::string text;
        float fraction;
    } cases[] = {{0, "0/" + std::to_string(target), 0.0f},
                 {1, "1/" + std::to_string(target), 1.0f / static_cast<float>(target)},
                 {target + 2, std::to_string(target + 2) + "/" + std::to_string(target),
                  static_cast<float>(target + 2) / static_cast<float>(target)}};
    QuestsView& view = Open(engine);
    for (const Case& c : cases) {
        gold.Data()->SetProgress(c.progress);
        // The entry is looked up again on each pass. Passing the target makes the quest takeable,
        // and a takeable quest moves up the list into another entry, so a pointer kept from the
        // first pass could show a different quest.
        QuestEntryView* entry = EntryOf(view, QuestType::CollectGold);
        ASSERT_NE(entry, nullptr) << c.progress;
        EXPECT_EQ(entry->QuestProgressText()->GetText(), c.text);
        const QuestViewDataPtr data = ViewController(view).DataOf(*entry);
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(data->progress, c.fraction) << "not clamped at " << c.progress;
        EXPECT_EQ(entry->LootBoxImage()->SpriteName(),
                  Find<ItemDbModel>().GetLootBoxIcon(gold.tier())->Icon());
    }
}

TEST_F(QuestsWindow, ATakeableQuestRisesUnderTheMainOneWithTakeOnAndNoReroll) {
    // Plenty of pearls, so a reroll button that is off below is off because of the quest's state
    // or kind and not because of the price.
    Find<PearlsModel>().SetPearls(1000);
    MakeTakeable(QuestType::ReceiveBait);
    QuestsView& view = Open(engine);
    QuestEntryView* bait = EntryOf(view, QuestType::ReceiveBait);
    QuestEntryView* fish = EntryOf(view, QuestType::CatchFish);
    ASSERT_TRUE(bait && fish);
    // Index 0 is the main quest. In a fresh list bait stands at index 2, behind the fish quest, so
    // finding it at 1 shows that it was moved.
    EXPECT_EQ(ShownListNames(view)[1], Quest(QuestType::ReceiveBait).Description());
    EXPECT_TRUE(bait->CompleteButton()->Interactable());
    EXPECT_FALSE(Active(bait->RerollButton())) << "a takeable quest is not exchanged";
    EXPECT_EQ(bait->QuestNameText()->GetColor(), bait->CompleteTextColor());
    EXPECT_FALSE(fish->CompleteButton()->Interactable());
    EXPECT_TRUE(Active(fish->RerollButton()));
    EXPECT_EQ(fish->QuestNameText()->GetColor(), fish->NormalTextColor());
    EXPECT_FALSE(Active(EntryOf(view, QuestType::CollectGold)->RerollButton())) << "gold quests cannot be exchanged";
}

TEST_F(QuestsWindow, WithFewerPearlsThanTheRerollPriceNoEntryOffersOne) {
    const int price = Find<RerollModel>().RerollPearlsPrice();
    // One pearl under the price is the tightest case: the single pearl added below brings the
    // count exactly to the price, which must already be enough.
    Find<PearlsModel>().SetPearls(price - 1);
    QuestsView& view = Open(engine);
    for (const auto& entry : view.QuestEntryViews()) {
        // Slots beyond the listed quests are off and show no quest, so their buttons are not
        // looked at.
        if (!Active(entry.Get())) continue;
        EXPECT_FALSE(Active(entry->RerollButton())) << NameOf(*entry);
    }
    // No refill is asked for here: the change of pearls has to reach the open window by itself.
    Find<PearlsModel>().AddPearls(1, AddPearlsType::StorePurchase);
    EXPECT_TRUE(Active(EntryOf(view, QuestType::CatchFish)->RerollButton())) << "a pearl bought shows it at once";
}

TEST_F(QuestsWindow, TheRerollLabelShowsThePriceOnlyFromTwo) {
    Find<PearlsModel>().SetPearls(1000);
    // At a price of 1 the label ends with the pearl sprite, and from 2 on the number follows it.
    // The highest price here, 12, stays well under the 1000 pearls set above, so the button's
    // label is read on an entry that can offer the exchange.
    const struct {
        int price;
        std::string lable;
    } cases[] = {{1, "Reroll <sprite=2>"}, {2, "Reroll <sprite=2>2"}, {5, "Reroll <sprite=2>5"}, {12, "Reroll <sprite=2>12"}};
    QuestsView& view = Open(engine);
    for (const auto& c : cases) {
        // The price is written straight into the model's field, so the test asks for the refill
        // itself on the next line before it reads the label.
        Find<RerollModel>().rerollPearlsPrice = c.price;
        ViewController(view).Data()->fetchViewDataCommand();
        EXPECT_EQ(EntryOf(view, QuestType::CatchFish)->RerollButtonLable()->GetText(), c.lable) << c.price;
    }
}

TEST_F(QuestsWindow, TheZoneQuestBecomesTheMainOneOnceTheTutorialsQuestIsGone) {
    QuestsView& view = Open(engine);
    EXPECT_NE(EntryOf(view, QuestType::OpenLocation), view.MainQuestEntry()) << "listed while the tutorial's quest is on";
    // Done with the window already open, so the take button checked next also shows that the entry
    // follows a change of progress.
    MakeTakeable(QuestType::CompleateTutorial);
    ASSERT_TRUE(Active(view.MainQuestEntry()->CompleteButton()));
    view.MainQuestEntry()->CompleteClick();
    // Other quests are replaced by a new one of the same type when taken. This one leaves nothing
    // behind, and that frees the main entry for the zone quest.
    ASSERT_EQ(QuestOfType(QuestType::CompleateTutorial), nullptr) << "no tutorial quest follows its reward";
    EXPECT_EQ(EntryOf(view, QuestType::OpenLocation), view.MainQuestEntry());
    std::vector<std::string> expected{Quest(QuestType::OpenLocation).Description()};
    for (QuestType type : {QuestType::CatchFish, QuestType::ReceiveBait, QuestType::ReceiveRodCards, QuestType::CollectGold})
        expected.push_back(Quest(type).Description());
    EXPECT_EQ(ShownListNames(view), expected);
    // With the zone quest moved up to the main entry only four quests remain in the list, so the
    // fifth slot, index 4, goes off as well.
    EXPECT_FALSE(Active(view.QuestEntryViews()[4].Get()));
}

TEST_F(QuestsWindow, TheTutorialsQuestPaysThreeRodCardsInsteadOfADraw) {
    QuestsView& view = Open(engine);
    MakeTakeable(QuestType::CompleateTutorial);
    view.MainQuestEntry()->CompleteClick();
    const RewardList& rewards = Find<RewardsModel>().Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    // The saved form of a reward carries its type and count as plain fields, so both can be
    // checked without casting to the concrete reward class.
    const auto saved = RewardFactory::GetRewardSavebleData(*rewards.front());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rewardType, RewardType::RodCards);
    EXPECT_EQ(saved->count, 3);
}

// Setting the tutorial's three rod cards up for a press that pays nothing would hand them out
// in place of the next lootbox's draw.
TEST_F(QuestsWindow, APressOnTheTutorialsQuestBeforeItsTargetSetsNoRewardUp) {
    QuestsView& view = Open(engine);
    // The test means something only while the quest is short of its target. If a fresh game ever
    // started with it takeable, this stops the test instead of letting it fail on the wrong point.
    ASSERT_FALSE(Quest(QuestType::CompleateTutorial).canTakeReward());
    const QuestViewDataPtr data = ViewController(view).DataOf(*view.MainQuestEntry());
    ASSERT_NE(data, nullptr);
    // The handler is called directly, because a press through the entry could be stopped by the
    // button's own state and the handler's refusal would go untested.
    EXPECT_FALSE(WindowController().CompleateRequestHandler(*data));
    EXPECT_FALSE(Find<RewardsModel>().HasPredefinedReward());
}

// Taking a reward moves every later quest up the list and appends the replacement; the
// entries follow at once, so the next press lands on the quest the player sees.
TEST_F(QuestsWindow, AfterARewardShiftedTheListAPressActsOnTheQuestItsEntryShows) {
    Find<PearlsModel>().SetPearls(1000);
    QuestsView& view = Open(engine);
    MakeTakeable(QuestType::CatchFish);
    // The replacement has the same type as the quest it follows, so the tests tell old from new by
    // comparing the pointers, not the type or the text.
    const QuestPtr caught = QuestOfType(QuestType::CatchFish);
    EntryOf(view, QuestType::CatchFish)->CompleteClick();
    ASSERT_NE(QuestOfType(QuestType::CatchFish), caught) << "the fish quest was replaced";

    // Both are taken after the reward and before the reroll, so any difference found later comes
    // from the reroll alone.
    const QuestPtr bait = QuestOfType(QuestType::ReceiveBait);
    const QuestPtr cards = QuestOfType(QuestType::ReceiveRodCards);
    // The bait quest has moved into an earlier entry by now, so its entry has to be looked up
    // after the reward. An entry still tied to its old position would exchange the rod cards
    // quest, which is what the check on that quest guards against.
    QuestEntryView* baitEntry = EntryOf(view, QuestType::ReceiveBait);
    ASSERT_NE(baitEntry, nullptr);
    ASSERT_TRUE(Active(baitEntry->RerollButton()));
    const int pearls = Find<PearlsModel>().Pearls();
    baitEntry->RerollClick();
    EXPECT_NE(QuestOfType(QuestType::ReceiveBait), bait) << "the bait quest the entry showed was exchanged";
    EXPECT_EQ(QuestOfType(QuestType::ReceiveRodCards), cards);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), pearls - Find<RerollModel>().RerollPearlsPrice());
    EXPECT_EQ(EntryOf(view, QuestType::ReceiveBait) != nullptr, true) << "the window shows the new bait quest";
}

// Data kept from before the list changed finds no quest: it never acts on the one now in its place.
TEST_F(QuestsWindow, ARequestWithDataFromAnEarlierBuildDoesNothing) {
    // With this many pearls the refusal below cannot come from the price. It has to come from the
    // data being out of date.
    Find<PearlsModel>().SetPearls(1000);
    Open(engine);
    ActivateQuestsViewController& controller = WindowController();
    // A copy, so the entry data taken from it stays as it was when the change below makes the
    // controller build a new set.
    const ViewsData before = controller.ViewData()->viewsData();
    ASSERT_FALSE(before.quests.empty());
    const QuestViewDataPtr fishEntry = before.quests.front();
    MakeTakeable(QuestType::ReceiveBait);  // any change rebuilds
    const QuestPtr fish = QuestOfType(QuestType::CatchFish);
    const int pearls = Find<PearlsModel>().Pearls();
    EXPECT_FALSE(controller.RerollRequestHandler(*fishEntry));
    EXPECT_EQ(QuestOfType(QuestType::CatchFish), fish);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), pearls);
}

// A plain TEST with an engine per row, because a block, an opened store or an exchanged quest from
// one row would spoil the next.
TEST(QuestsWindowReroll, ARerollIsPaidOrOpensTheStoreOnlyWhenPearlsAreShort) {
    // The second column is counted from the price. A price of 10 would give 10, 9 and 40 pearls:
    // the first is paid down to 0, the second stays 9 and opens the store, and the third stays 40,
    // since a block neither takes pearls nor sends the player to the store.
    const struct {
        const char* name;
        int pearlsOverPrice;
        bool blocked;
        bool exchanged;
        bool store;
    } cases[] = {
        {"enough pearls", 0, false, true, false},
        {"pearls short", -1, false, false, true},
        {"blocked by the tutorial", 30, true, false, false},
    };
    for (const auto& c : cases) {
        TestEngine fresh;
        queststest::LoadGameScene(fresh);
        const int price = Find<RerollModel>().RerollPearlsPrice();
        const int pearls = price + c.pearlsOverPrice;  // the price and this many more
        Find<PearlsModel>().SetPearls(pearls);
        Find<RerollModel>().SetBlockReroll(c.blocked);
        QuestsView& view = Open(fresh);
        const QuestPtr fish = QuestOfType(QuestType::CatchFish);
        const QuestViewDataPtr data = ViewController(view).DataOf(*EntryOf(view, QuestType::CatchFish));
        ASSERT_NE(data, nullptr) << c.name;
        // Called past the button, since an entry shows no reroll button while pearls are short and
        // that row could not be reached by a press.
        EXPECT_EQ(WindowController().RerollRequestHandler(*data), c.exchanged) << c.name;
        EXPECT_EQ(QuestOfType(QuestType::CatchFish) != fish, c.exchanged) << c.name;
        EXPECT_EQ(Find<PearlsModel>().Pearls(), pearls - (c.exchanged ? price : 0)) << c.name;
        EXPECT_EQ(Find<StoreViewModel>().Show(), c.store) << c.name;
    }
}

TEST_F(QuestsWindow, AQuestOfAKindThatIsNeverExchangedRefusesARerollWithoutTheStore) {
    // With no pearls a quest that can be exchanged would open the store. The gold quest must be
    // refused for its kind before the shortage leads there.
    Find<PearlsModel>().SetPearls(0);
    QuestsView& view = Open(engine);
    const QuestViewDataPtr data = ViewController(view).DataOf(*EntryOf(view, QuestType::CollectGold));
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(WindowController().RerollRequestHandler(*data));
    EXPECT_FALSE(Find<StoreViewModel>().Show());
}

TEST_F(QuestsWindow, TheTutorialLightsTakeableQuestsUntilTheirRewardIsTaken) {
    MakeTakeable(QuestType::ReceiveRodCards);
    QuestsView& view = Open(engine);
    Find<QuestsViewModel>().HilightCompleatedQuests();
    QuestEntryView* cards = EntryOf(view, QuestType::ReceiveRodCards);
    QuestEntryView* fish = EntryOf(view, QuestType::CatchFish);
    ASSERT_TRUE(cards && fish);
    // An entry counts as lit only when both highlights are present and enabled: the animated one
    // on its take button and the plain one on the whole entry. If either is absent or off, the
    // entry is not lit.
    const auto lit = [](QuestEntryView& entry) {
        auto* take = entry.CompleteButton()->GetGameObject().GetComponent<TutorialHilightAndAnimation>();
        auto* whole = entry.GetGameObject().GetComponent<TutorialHilight>();
        return take && take->Enabled() && whole && whole->Enabled();
    };
    EXPECT_TRUE(lit(*cards));
    EXPECT_FALSE(lit(*fish)) << "only takeable quests";
    cards->CompleteClick();
    // The same entry is read on purpose: whichever quest it shows after the press, the light of
    // the one just taken must not stay on it.
    EXPECT_FALSE(lit(*cards));
    Find<QuestsViewModel>().RemoveTutorialHilight();
    for (const auto& entry : view.QuestEntryViews()) {
        if (!Active(entry.Get())) continue;
        EXPECT_FALSE(lit(*entry)) << NameOf(*entry);
    }
}

TEST_F(QuestsWindow, CloseClicksThenHidesTheWindow) {
    QuestsView& view = Open(engine);
    std::vector<std::string> happened;
    Subscriptions bag;
    // Sounds and the change of visibility go into one vector, so the comparison below checks their
    // order and also that nothing else was played or reported in between.
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { happened.push_back(std::string(EnumName(id))); });
    bag.Add(Find<QuestsViewModel>().OnSetShowChanged, [&] { happened.push_back("hide"); });
    view.Close();
    EXPECT_EQ(happened, (std::vector<std::string>{"Click", "hide"}));
    EXPECT_FALSE(Find<QuestsViewModel>().Show());
    EXPECT_EQ(Window(), nullptr);
}

// Each entry answers a press once however often it was filled: a second answer would act on
// the quest that moved into the entry after the first one was taken.
TEST_F(QuestsWindow, APressAfterManyRefillsTakesOneRewardOnly) {
    MakeTakeable(QuestType::ReceiveRodCards);
    // The gold quest is takeable too, so a second answer to the same press would have something to
    // take. Otherwise it would go unnoticed.
    MakeTakeable(QuestType::CollectGold);
    QuestsView& view = Open(engine);
    // If each refill added another listener to the button, a press would be answered several
    // times. The rod cards go first, gold moves up into the freed entry, and the next answer would
    // take it.
    for (int i = 0; i < 3; ++i) ViewController(view).Data()->fetchViewDataCommand();
    const QuestPtr cards = QuestOfType(QuestType::ReceiveRodCards);
    const QuestPtr gold = QuestOfType(QuestType::CollectGold);
    EntryOf(view, QuestType::ReceiveRodCards)->CompleteClick();
    EXPECT_NE(QuestOfType(QuestType::ReceiveRodCards), cards);
    EXPECT_EQ(QuestOfType(QuestType::CollectGold), gold) << "the gold quest waits for its own press";
}
