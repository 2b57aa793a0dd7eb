// The fish journal's window: every fish as a card in location and tier order, silhouettes for
// the species never caught, the details of the selected card with its baits, the new-fish and
// record labels marked presented only once their animation has played, the new-bait reveal, a
// bite closing it, and every text fitting its place in every language.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "core/storage/StorageModel.h"
#include "core/views/ViewsSystem.h"
#include "fishing/BaitsModel.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalButtonView.h"
#include "fishing/journal/FishJournalButtonViewModel.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewController.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/data/LocalizedName.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// Makes a separate item on every call, so two catches of one species can have different weights,
// in grams.
InventoryItemPtr Fish(FishID id, float weight) {
    auto data = Model<ItemDbModel>().GetFishData(id);
    auto item = std::make_shared<InventoryItem>(data);
    FishSavableData(item).SetWeight(weight);
    return item;
}

// Lands a fish the way the game does: the item goes to GivingFishModel first, then the success is
// announced and the fish card comes up. Tests that need nothing but a caught species call
// ReciveFish on the statistics instead, which leaves the card out.
void Land(FishID id, float weight) {
    const auto item = Fish(id, weight);
    Model<GivingFishModel>().SetFishToGive(item, item->GetItemData<FishItemData>());
    Model<FishingModel>().FisingSuccessful(2);
}

// Gives null while the window is not shown, so the tests use it both to reach the journal and to
// prove that it has closed.
FishJournalView* Journal() {
    return Model<ViewsSystem>().IsShow(ViewConfigID::FishJournalConfig) ? SceneManager::FindObjectOfType<FishJournalView>()
                                                                         : nullptr;
}

// Null when the journal is closed or its controller is of another type. The data belongs to the
// controller, so it is fetched anew after the journal is opened.
const FishJournalViewControllerData* JournalData() {
    FishJournalView* view = Journal();
    auto* controller = view ? dynamic_cast<FishJournalViewController*>(Model<ViewsSystem>().GetController(view)) : nullptr;
    return controller ? controller->Data() : nullptr;
}

// Opens the journal on the fish and lets the carousel reach its card.
FishJournalView* OpenOn(TestEngine& engine, const std::string& fishId) {
    // The fish is chosen before the window is shown, so that the journal opens on it. An empty or
    // unknown id is accepted too; the journal still opens.
    Model<FishJournalViewModel>().SetSelectedFishId(fishId);
    Model<FishJournalViewModel>().SetShow(true);
    engine.Step(2);
    return Journal();
}

// The window's one button.
Button* CloseButton(FishJournalView& journal) { return journal.GetComponentInChildren<Button>(); }

// Looks at the parents as well, so a label that is switched on inside a hidden window counts as
// not shown. Null counts as not shown too.
bool Shown(GameObject* object) { return object && object->ActiveInHierarchy(); }

// Null for a species that was not caught. The pointer leads into the model's own data, so the
// tests ask again for each check instead of keeping it over a catch or a reload.
const FishTypeStatistic* Entry(const std::string& fishId) {
    for (const auto& entry : Model<FishingStatisticModel>().StatisticData())
        if (entry.fishId == fishId) return &entry;
    return nullptr;
}

// 2 s: the label's 0.5 s delay and its 1.5 s growth, with a frame to spare.
void PlayLabel(TestEngine& engine) { engine.Step(125); }

// Loads the scene and runs the one frame that brings the controllers on. It keeps a reference to
// the engine, so the engine has to be declared before it. It unloads nothing when it goes out of
// scope.
struct JournalScene {
    explicit JournalScene(TestEngine& engine) : engine(engine) {
        LoadFishingScene();
        engine.Step(1);
    }
    TestEngine& engine;
};

}  // namespace

TEST(FishJournal, AFirstCatchOpensItOnTheFishAndItsCloseButtonEndsTheFlow) {
    TestEngine engine;
    JournalScene scene(engine);
    std::vector<AudioID> sounds;
    Subscriptions bag;
    // Recording starts before the landing, so the list holds every sound from there on. The bag is
    // declared after the vector and is therefore destroyed before it.
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });

    Land(FishID::Fish3, 1200);
    // The journal comes up through the card: a first catch shows the card, and its continue button
    // leads on to the journal.
    SceneManager::FindObjectOfType<FishInfoView>()->ContinueButton()->Press();
    engine.Step(2);
    FishJournalView* journal = Journal();
    ASSERT_NE(journal, nullptr) << "the journal's window is up after the card";
    FishDetailsView* details = journal->GetFishDetailsView();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(journal->HeaderText()->GetText(), "FishJournal");
    EXPECT_EQ(details->FishNameField()->GetText(), "Sea bream");
    EXPECT_EQ(details->FishCatchCountField()->GetText(), "Caught: 1");
    EXPECT_EQ(details->RewardField()->GetText(), "<sprite=0> ???");
    EXPECT_TRUE(Shown(details->NewFishLabel()));
    // The whole list is compared, so an extra sound while landing or opening would fail here.
    EXPECT_EQ(sounds, (std::vector<AudioID>{AudioID::Click, AudioID::Click})) << "the card's continue, the journal opening";

    engine.Step(30);
    // The reward flow has to stay active for as long as the journal is open; the check at the end
    // shows that closing is what ends it.
    EXPECT_TRUE(Model<RewardFlowModel>().RewardFlowActive());
    Button* close = CloseButton(*journal);
    ASSERT_NE(close, nullptr);
    close->Press();
    engine.Step(1);
    // The third sound is the close button's own.
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_FALSE(Model<FishJournalViewModel>().Show());
    EXPECT_EQ(Journal(), nullptr);
    EXPECT_FALSE(Model<RewardFlowModel>().RewardFlowActive()) << "the flow ends with the journal";
}

// Every fish of the data base, secret ones too, by location and then tier; fish with the
// same location and tier keep the data base's order.
TEST(FishJournal, ListsEveryFishByLocationThenTierKeepingTheDataBaseOrderOfEqualOnes) {
    TestEngine engine;
    JournalScene scene(engine);
    // Two catches of one species must count as 2 on a single card and not add a second card.
    Model<FishingStatisticModel>().ReciveFish(Fish(FishID::Fish8, 500));
    Model<FishingStatisticModel>().ReciveFish(Fish(FishID::Fish8, 700));
    ASSERT_NE(OpenOn(engine, ""), nullptr);
    const FishJournalViewControllerData* data = JournalData();
    ASSERT_NE(data, nullptr);

    std::vector<std::string> expected;
    const auto& datas = Model<ItemDbModel>().GetFishDataBase().Datas();
    // The expected order is built without sorting: for each location and tier the base is walked
    // from its start, so equal fish come out in the base's order. An unstable sort in the journal
    // would show up as a difference.
    for (int location = 0; location <= 5; ++location)
        for (int tier = 1; tier <= 4; ++tier)
            for (const auto& fish : datas)
                if (static_cast<int>(fish->fishBaitData().locationID) == location && static_cast<int>(fish->Tier()) == tier)
                    expected.push_back(fish->ID());
    std::vector<std::string> listed;
    for (const auto& fish : data->fishes) listed.push_back(fish->ID());
    EXPECT_EQ(listed, expected);
    // Catches a fish whose location or tier lies outside the loops' ranges and which the journal
    // left out as well; the two lists would then agree while both are too short.
    ASSERT_EQ(listed.size(), datas.size());
    // The counts run parallel to the fish, entry by entry, so the lengths must match before the
    // loop indexes them.
    ASSERT_EQ(data->catchedFishes.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(data->catchedFishes[i], listed[i] == "8" ? 2 : 0) << listed[i];
    EXPECT_EQ(Journal()->GetFishSwipeView()->FishCards().size(), listed.size());
}

TEST(FishJournal, WithNothingCaughtEveryCardIsASilhouetteAndNoLabelPlays) {
    TestEngine engine;
    JournalScene scene(engine);
    FishJournalView* journal = OpenOn(engine, "7");
    ASSERT_NE(journal, nullptr);
    // Every card is checked and not only the selected one, since no species has been caught.
    for (const auto& card : journal->GetFishSwipeView()->FishCards()) {
        EXPECT_EQ(card->IconImage()->GetColor(), (Color{0, 0, 0, 1}));
        EXPECT_FALSE(Shown(card->NameObject()));
        EXPECT_EQ(card->NameText()->GetText(), "");
    }
    FishDetailsView* details = journal->GetFishDetailsView();
    EXPECT_EQ(details->FishNameField()->GetText(), "");
    EXPECT_EQ(details->FishCatchCountField()->GetText(), "");
    EXPECT_EQ(details->FishIcon()->GetColor(), (Color{0, 0, 0, 1}));
    // A second is allowed for the size view to settle; without a catch it stays at 0 g.
    engine.Step(60);
    EXPECT_EQ(details->GetFishSizeView()->SizeText()->GetText(), "0 g");
    // Waiting out a label's whole time also rules out one that starts late.
    PlayLabel(engine);
    EXPECT_FALSE(Shown(details->NewFishLabel()));
    EXPECT_FALSE(Shown(details->RecordFishLabel()));
}

// The selected card's fish: the details follow the carousel; the card shows its tier.
TEST(FishJournal, TheCardsShowTheTierAndACaughtFishInColourWithItsName) {
    TestEngine engine;
    JournalScene scene(engine);
    // A single caught species makes the difference visible: its card has colour and a name, while
    // the others stay silhouettes.
    Model<FishingStatisticModel>().ReciveFish(Fish(FishID::Fish3, 900));
    FishJournalView* journal = OpenOn(engine, "3");
    ASSERT_NE(journal, nullptr);
    const FishJournalViewControllerData* data = JournalData();
    FishSwipeView* swipe = journal->GetFishSwipeView();
    const int selected = swipe->SelectedCardID();
    // -1 would mean that nothing is selected, and the index is used on both the fish and the cards
    // below, which share one order.
    ASSERT_GE(selected, 0);
    EXPECT_EQ(data->fishes[selected]->ID(), "3");
    const FishCardView& card = *swipe->FishCards()[selected];
    EXPECT_EQ(card.IconImage()->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(Shown(card.NameObject()));
    EXPECT_EQ(card.NameText()->GetText(), "Sea bream");
    EXPECT_EQ(card.TierText()->GetText(), TierCaption(data->fishes[selected]->Tier()));
    EXPECT_EQ(card.Outline()->GetColor(), card.SelectionOutlineColor());
    EXPECT_EQ(journal->GetFishDetailsView()->TierText()->GetText(), TierCaption(data->fishes[selected]->Tier()));
    EXPECT_EQ(journal->GetFishDetailsView()->TierBackround()->GetColor(), journal->TierColor(data->fishes[selected]->Tier()));

    // A tap on another card moves there and shows its fish.
    const int other = selected == 0 ? 1 : 0;
    FishCardView& tapped = *swipe->FishCards()[other];
    PointerEventData click;
    // The handler is called directly, so no screen position is needed for the tap.
    tapped.OnPointerClick(click);
    engine.Step(2);
    EXPECT_EQ(swipe->SelectedCardID(), other);
    EXPECT_EQ(card.Outline()->GetColor(), card.NormalOutlineColor());
    // Fish3 is the one species caught, so the empty name proves that the details moved on to the
    // other fish.
    EXPECT_EQ(journal->GetFishDetailsView()->FishNameField()->GetText(), "");
}

// The new-fish label is marked presented when its animation has played, and stays so across
// a relaunch; a journal closed before that plays it again.
TEST(FishJournal, TheNewFishLabelIsPresentedOnceItHasPlayedAndStaysPresentedAcrossARelaunch) {
    TestEngine engine;
    {
        // The block ends the first run's window pointers: the scene is loaded again after it, and
        // the journal has to be looked up anew.
        JournalScene scene(engine);
        Model<FishingStatisticModel>().ReciveFish(Fish(FishID::Fish3, 900));
        FishJournalView* journal = OpenOn(engine, "3");
        ASSERT_NE(journal, nullptr);
        EXPECT_TRUE(Shown(journal->GetFishDetailsView()->NewFishLabel()));
        // One second is half of the label's two, so the journal closes in the middle of the
        // animation.
        engine.Step(60);
        Model<FishJournalViewModel>().SetShow(false);
        // Over three seconds pass after closing, more than the label had left to play, so a timer
        // still running would have marked the fish by now.
        engine.Step(200);
        EXPECT_FALSE(Entry("3")->presented) << "closed before the label had grown";

        journal = OpenOn(engine, "3");
        ASSERT_NE(journal, nullptr);
        EXPECT_TRUE(Shown(journal->GetFishDetailsView()->NewFishLabel())) << "shown again";
        // With the two frames from opening this makes 62, still short of the 120 that the label
        // takes; the next 125 carry it past the end.
        engine.Step(60);
        EXPECT_FALSE(Entry("3")->presented) << "not while it grows";
        PlayLabel(engine);
        EXPECT_TRUE(Entry("3")->presented);
        Model<FishJournalViewModel>().SetShow(false);
        engine.Step(1);
        Model<StorageModel>().SaveAll();  // as the game does when it goes to the background
    }
    // Loading the scene again stands for the relaunch, so the mark checked below has to come from
    // what was saved.
    LoadFishingScene();
    engine.Step(1);
    ASSERT_NE(Entry("3"), nullptr);
    EXPECT_TRUE(Entry("3")->presented);
    FishJournalView* journal = OpenOn(engine, "3");
    ASSERT_NE(journal, nullptr);
    // The label gets its full time to appear before it is found hidden.
    PlayLabel(engine);
    EXPECT_FALSE(Shown(journal->GetFishDetailsView()->NewFishLabel()));
    EXPECT_FALSE(Shown(journal->GetFishDetailsView()->RecordFishLabel()));
}

TEST(FishJournal, AHeavierCatchPlaysTheRecordLabelOnce) {
    TestEngine engine;
    JournalScene scene(engine);
    auto& statistics = Model<FishingStatisticModel>();
    statistics.ReciveFish(Fish(FishID::Fish3, 900));
    // Both labels are marked as seen after the first catch, so whatever plays next comes from 1500
    // g beating 900 g.
    statistics.SetPresented("3");
    statistics.SetRecordPresented("3");
    statistics.ReciveFish(Fish(FishID::Fish3, 1500));
    ASSERT_TRUE(Entry("3")->hasNewRecordToPresent);

    FishJournalView* journal = OpenOn(engine, "3");
    ASSERT_NE(journal, nullptr);
    FishDetailsView* details = journal->GetFishDetailsView();
    EXPECT_FALSE(Shown(details->NewFishLabel()));
    // The record label shows on its own, since the new-fish label was marked as seen.
    EXPECT_TRUE(Shown(details->RecordFishLabel()));
    EXPECT_EQ(journal->RecordFishText()->GetText(), Model<LocalizationModel>().GetString(LocalizationKeyID::recordFish));
    engine.Step(60);
    EXPECT_TRUE(Entry("3")->hasNewRecordToPresent) << "not while it grows";
    PlayLabel(engine);
    // The mark is cleared by the label having played and not by the journal opening, as the check
    // a second into the animation shows.
    EXPECT_FALSE(Entry("3")->hasNewRecordToPresent);
    Model<FishJournalViewModel>().SetShow(false);
    engine.Step(1);
    // Opening again must not repeat the label, since the record has been presented.
    journal = OpenOn(engine, "3");
    EXPECT_FALSE(Shown(journal->GetFishDetailsView()->RecordFishLabel()));
}

namespace {

// The two comparisons must agree, so true finds a fish of PirateCamp and false one of any other
// location. The base's order decides which comes first, and null means that none has enough baits,
// so callers assert on it.
std::shared_ptr<const FishItemData> FirstFishWith(bool pirateCamp, std::size_t minBaits) {
    for (const auto& fish : Model<ItemDbModel>().GetFishDataBase().Datas())
        if ((fish->fishBaitData().locationID == LocationID::PirateCamp) == pirateCamp &&
            fish->fishBaitData().baits.size() >= minBaits)
            return fish;
    return nullptr;
}

}  // namespace

// The bait cells: a fish without baits shows the hook; an unproved bait the unknown-bait
// picture; PirateCamp's first bait its own from the start.
TEST(FishJournal, BaitCellsShowTheHookKnownBaitsAndTheUnknownBaitPicture) {
    TestEngine engine;
    JournalScene scene(engine);
    auto& db = Model<ItemDbModel>();
    const std::string unknown = Model<BaitsModel>().UnknownBiteIcon();
    const std::string hook = db.GetIcon(IconID::fishin_hook)->Icon();
    struct Case {
        const char* name;
        std::shared_ptr<const FishItemData> fish;
    };
    std::shared_ptr<const FishItemData> bare;
    // The loop does not stop at the first hit, so the last fish without baits is used.
    for (const auto& fish : db.GetFishDataBase().Datas())
        if (fish->fishBaitData().baits.empty()) bare = fish;
    // Two baits are the least that show the camp's rule in full: the first cell has its own
    // picture and the second the unknown one. Nothing has been caught, so no bait is proved by a
    // catch.
    const Case cases[] = {{"bare hook", bare}, {"camp", FirstFishWith(true, 2)}, {"elsewhere", FirstFishWith(false, 2)}};
    for (const Case& c : cases) {
        ASSERT_NE(c.fish, nullptr) << c.name;
        FishJournalView* journal = OpenOn(engine, c.fish->ID());
        ASSERT_NE(journal, nullptr) << c.name;
        const auto& cells = journal->GetFishDetailsView()->BaitCells();
        const auto& baits = c.fish->fishBaitData().baits;
        if (baits.empty()) {
            // The first cell is borrowed for the hook, and the rest stay hidden.
            EXPECT_TRUE(Shown(&cells[0]->GetGameObject())) << c.name;
            EXPECT_EQ(cells[0]->Icon()->SpriteName(), hook) << c.name;
            for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_FALSE(Shown(&cells[i]->GetGameObject())) << c.name << i;
        } else {
            const bool camp = c.fish->fishBaitData().locationID == LocationID::PirateCamp;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // A fish with two baits shows cells 0 and 1 and hides those after them.
                EXPECT_EQ(Shown(&cells[i]->GetGameObject()), i < baits.size()) << c.name << " cell " << i;
                if (i >= baits.size()) continue;
                const std::string own = db.GetBaitData(baits[i])->Icon();
                // Being the first bait is not enough: outside PirateCamp cell 0 shows the unknown
                // picture too.
                EXPECT_EQ(cells[i]->Icon()->SpriteName(), camp && i == 0 ? own : unknown) << c.name << " cell " << i;
            }
        }
        // The journal is closed between cases, so each fish gets a real opening and not a change
        // within an open window.
        Model<FishJournalViewModel>().SetShow(false);
        engine.Step(1);
    }
}

// The catch that proves a bait opens the journal on the fish; the bait's cell plays its
// reveal once, then shows its highlight while the journal stays open.
TEST(FishJournal, ANewlyUnlockedBaitIsRevealedOnceThenHighlighted) {
    TestEngine engine;
    JournalScene scene(engine);
    // A fish from outside PirateCamp is needed, as there no bait is known from the start. The
    // second bait is the one unlocked, so the first cell serves as a comparison.
    const auto fish = FirstFishWith(false, 2);
    ASSERT_NE(fish, nullptr);
    const auto bait = Model<ItemDbModel>().GetBaitData(fish->fishBaitData().baits[1]);
    auto& statistics = Model<FishingStatisticModel>();
    statistics.ReciveFish(Fish(fish->fishID(), fish->MinWeight()));
    // With the fish marked as presented, the new-fish label has no part in what plays.
    statistics.SetPresented(fish->ID());
    // The unlocking has to succeed, or there would be no newly proved bait to reveal.
    ASSERT_TRUE(statistics.TryUnlockBait(fish->ID(), bait->ID()));

    auto& viewModel = Model<FishJournalViewModel>();
    viewModel.SetSelectedFishId(fish->ID());
    // Setting the bait also raises ShowNewUnlockedBait. This comes before the opening, so the
    // journal finds it when it fills the cells.
    viewModel.SetNewUnlockedBait(bait);
    EXPECT_TRUE(viewModel.ShowNewUnlockedBait);
    FishJournalView* journal = OpenOn(engine, fish->ID());
    ASSERT_NE(journal, nullptr);
    CellBaitView* cell = journal->GetFishDetailsView()->BaitCells()[1].Get();
    CellBaitView* other = journal->GetFishDetailsView()->BaitCells()[0].Get();
    EXPECT_TRUE(cell->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    // The reveal's length is not fixed here; 600 frames, ten seconds, are only the limit after
    // which the test gives up.
    ASSERT_TRUE(engine.StepUntil([&] { return !cell->IsPlaying(); }, 600));
    // The end of the reveal lowers the flag, and this is what keeps a later refresh from playing
    // it again.
    EXPECT_FALSE(viewModel.ShowNewUnlockedBait);
    // By now the cell has changed from the unknown picture to the bait's own.
    EXPECT_EQ(cell->Icon()->SpriteName(), bait->Icon());

    // Shown again while open: the highlight, no second reveal.
    journal->ResetData();
    engine.Step(2);
    EXPECT_FALSE(cell->IsPlaying());
    Transform* highlight = cell->GetTransform().Find("Highlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->GetGameObject().ActiveSelf());

    // Closing forgets the bait.
    viewModel.SetShow(false);
    engine.Step(1);
    // Both the bait and the flag must be gone, so the next opening does not highlight an old bait.
    EXPECT_EQ(viewModel.NewUnlockedBait(), nullptr);
    EXPECT_FALSE(viewModel.ShowNewUnlockedBait);
}

TEST(FishJournal, ABiteClosesTheJournal) {
    TestEngine engine;
    JournalScene scene(engine);
    ASSERT_NE(OpenOn(engine, "7"), nullptr);
    // No frame is run after this, so the journal has to close within the state change itself.
    Model<FishingModel>().SetState(FishingState::biting);
    EXPECT_FALSE(Model<FishJournalViewModel>().Show());
    EXPECT_EQ(Journal(), nullptr);
}

// A data base of one fish gives one card, at position 0 and selected; an empty one gives a
// journal without cards and without a selection.
TEST(FishJournal, OneFishIsOneSelectedCardAndNoFishLeavesNothingSelected) {
    TestEngine engine;
    JournalScene scene(engine);
    auto& fishBase = Model<ItemDbModel>().GetFishDataBase();
    // A copy and not a reference, as the lists set below replace the base's own; it is needed
    // again at the end.
    const auto all = fishBase.Datas();
    fishBase.SetDatas({all[2]});
    // The id matches no fish, so the single card has to be selected for want of a match.
    FishJournalView* journal = OpenOn(engine, "no such fish");
    ASSERT_NE(journal, nullptr);
    FishSwipeView* swipe = journal->GetFishSwipeView();
    EXPECT_EQ(swipe->Positions(), std::vector<float>{0.0f});
    EXPECT_EQ(swipe->SelectedCardID(), 0);
    // The location is written although the fish was not caught; only what belongs to a catch stays
    // empty.
    EXPECT_EQ(journal->GetFishDetailsView()->LocationField()->GetText(),
              LocalizedName(EnumName(all[2]->fishBaitData().locationID)));
    engine.Step(10);
    Model<FishJournalViewModel>().SetShow(false);
    engine.Step(1);

    // The journal has already had a card by now, so this also covers going from cards to none.
    fishBase.SetDatas({});
    journal = OpenOn(engine, "");
    ASSERT_NE(journal, nullptr);
    engine.Step(10);
    EXPECT_TRUE(journal->GetFishSwipeView()->Positions().empty());
    EXPECT_EQ(journal->GetFishSwipeView()->SelectedCardID(), -1);
    // Card objects left from the earlier opening may still exist, but none of them may be visible.
    for (const auto& card : journal->GetFishSwipeView()->FishCards()) EXPECT_FALSE(Shown(&card->GetGameObject()));
    // Puts the full list back after the two shortened ones.
    fishBase.SetDatas(all);
}

TEST(FishJournal, EveryTextFitsItsPlaceInEveryLanguage) {
    TestEngine engine;
    JournalScene scene(engine);
    auto& viewModel = Model<FishJournalViewModel>();
    auto& statistics = Model<FishingStatisticModel>();
    for (const auto& fish : Model<ItemDbModel>().GetFishDataBase().Datas())
        statistics.ReciveFish(Fish(fish->fishID(), fish->MaxWeight()));  // caught, so names and counts are written
    FishJournalView* journal = OpenOn(engine, "");
    ASSERT_NE(journal, nullptr);
    FishDetailsView* details = journal->GetFishDetailsView();
    // An ASSERT in here leaves only the lambda, so the loops go on to the other texts after a
    // missing one. Width is the one measure compared.
    const auto fits = [](engine::Text* text, const std::string& where) {
        ASSERT_NE(text, nullptr) << where;
        const auto* rect = dynamic_cast<const RectTransform*>(&text->GetTransform());
        ASSERT_NE(rect, nullptr);
        EXPECT_LE(text->PreferredWidth(), rect->Size().x) << where << " " << text->GetGameObject().Name() << ": " << text->GetText();
    };
    for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
        if (language == LocalizationLanguageID::None) continue;
        Model<LocalizationModel>().SetLanguage(language);
        // Changing the language alone is not relied on to rewrite the cards, so the data is set up
        // again before they are measured.
        journal->ResetData();  // the cards are written in the new language
        for (const auto& card : journal->GetFishSwipeView()->FishCards()) {
            fits(card->NameText(), EnumToString(language));
            fits(card->TierText(), EnumToString(language));
        }
        for (const auto& fish : JournalData()->fishes) {
            // The details show one fish at a time, so each is selected in turn and given two
            // frames to be reached and written.
            viewModel.SetSelectedFishId(fish->ID());
            engine.Step(2);
            // The header and the label texts do not depend on the fish, but measuring them in the
            // same loop costs little. The label texts are measured whether or not their labels are
            // showing.
            for (engine::Text* text : {journal->HeaderText(), journal->NewFishText(), journal->RecordFishText(),
                                       details->FishNameField(), details->LocationField(), details->FishCatchCountField(),
                                       details->RewardField(), details->TierText()})
                fits(text, EnumToString(language));
        }
    }
}

namespace {

// Null while the button's view is not shown, as with the journal's own lookup.
FishJournalButtonView* JournalButton() {
    return Model<ViewsSystem>().IsShow(ViewConfigID::FishJournalButtonConfig)
               ? SceneManager::FindObjectOfType<FishJournalButtonView>()
               : nullptr;
}

}  // namespace

// The HUD's journal button: a tap clicks, clears the button's highlight and opens the journal,
// also when it is open already.
TEST(FishJournalButton, ATapOpensTheJournalAndClearsTheHighlight) {
    TestEngine engine;
    JournalScene scene(engine);
    FishJournalButtonView* button = JournalButton();
    ASSERT_NE(button, nullptr) << "the button is on the HUD";
    auto& buttonModel = Model<FishJournalButtonViewModel>();
    auto& journal = Model<FishJournalViewModel>();
    std::vector<AudioID> sounds;
    int opened = 0, hilightEvents = 0;
    Subscriptions bag;
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });
    // Show() adds 1 when the journal is shown and 0 when it is hidden, so closing would not be
    // counted.
    bag.Add(journal.OnSetShowChanged, [&] { opened += journal.Show(); });
    bag.Add(buttonModel.OnHilightChanged, [&] { ++hilightEvents; });

    // The highlight is set on the model and on the view, so the checks after the press cover both
    // of them.
    buttonModel.SetHilight(true);
    button->SetHlight(true);
    ASSERT_TRUE(Shown(button->Highlight()));
    Button* press = button->GetComponentInChildren<Button>();
    ASSERT_NE(press, nullptr);
    press->Press();
    engine.Step(2);
    EXPECT_FALSE(buttonModel.Hilight());
    EXPECT_FALSE(Shown(button->Highlight()));
    EXPECT_TRUE(journal.Show());
    EXPECT_NE(Journal(), nullptr);
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is compared, since opening the journal may add its own after the
    // button's click.
    EXPECT_EQ(sounds.front(), AudioID::Click);

    // Again while open: the journal's show event once more, still open; the highlight event
    // is raised though nothing was set.
    const int events = hilightEvents;
    // The press does not turn an open journal off: the show event comes again and the count goes
    // from 1 to 2.
    press->Press();
    engine.Step(1);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(journal.Show());
    EXPECT_NE(Journal(), nullptr);
    EXPECT_EQ(hilightEvents, events + 1);
}

// The carousel keeps its selection across closing and reopening; setting the cards up again
// returns every outline to normal, and reaching the same card selects nothing new, so it
// keeps the normal outline until another card is selected.
TEST(FishJournal, TheSelectionSurvivesReopeningAndARebuildLeavesThePlainOutline) {
    TestEngine engine;
    JournalScene scene(engine);
    FishJournalView* journal = OpenOn(engine, "3");
    ASSERT_NE(journal, nullptr);
    FishSwipeView* swipe = journal->GetFishSwipeView();
    const int selected = swipe->SelectedCardID();
    ASSERT_GE(selected, 0);
    int changes = 0;
    Subscriptions bag;
    // Subscribed after the opening, so the selection made by opening is not counted.
    bag.Add(swipe->OnSelectedCardChanged, [&] { ++changes; });

    // Moving to the card that is already selected must raise no event, even after the carousel has
    // had frames to settle.
    swipe->MoveScrollToCard(selected);
    engine.Step(3);
    EXPECT_EQ(changes, 0) << "the card already selected";

    journal->ResetData();
    engine.Step(3);
    const FishCardView& card = *swipe->FishCards()[selected];
    // The index is kept while the outline goes back to normal, so after a rebuild the colour does
    // not tell which card is selected.
    EXPECT_EQ(swipe->SelectedCardID(), selected);
    EXPECT_EQ(card.Outline()->GetColor(), card.NormalOutlineColor());
    EXPECT_EQ(changes, 0);

    Model<FishJournalViewModel>().SetShow(false);
    engine.Step(1);
    journal = OpenOn(engine, "3");
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->GetFishSwipeView()->SelectedCardID(), selected);

    // Fish 3 is not the last card, so there is a next one to move to. The carousel pointer from
    // the first opening is used again, which relies on closing to hide the window and not to
    // destroy it.
    swipe->MoveScrollToCard(selected + 1);
    engine.Step(3);
    EXPECT_EQ(swipe->SelectedCardID(), selected + 1);
    // A real change of selection brings the outline back, on the new card. The colour is read from
    // the old card, as the cards share one selection colour.
    EXPECT_EQ(swipe->FishCards()[selected + 1]->Outline()->GetColor(), card.SelectionOutlineColor());
}
