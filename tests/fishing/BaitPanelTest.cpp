// The bait panel as the player meets it on the HUD: folded in at the start, unfolded by the
// baits button, a bait chosen by a tap, a cell bought for pearls or a video, and its flashes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/audio/AudioSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/SceneManager.h"
#include "inventory/baits/InventoryBitesView.h"
#include "inventory/baits/InventoryBitesViewController.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/purchases/WatchRewardedCellPurchase.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"
#include "services/tutorial/TutorialHilight.h"
#include "fishing/bite/MiniGameExitViewController.h"
#include "tests/fishing/MinigameScene.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/support/ExpectErrors.h"

using namespace game;
using playertest::Find;
using playertest::Shown;
using playertest::Tap;

namespace {

// The record's name is also its file name in the engine's data directory, where Saved reads it.
constexpr const char* PearlsRecord = "2c7f9e14-4d8a-4b63-9f2e-6c5b4a3d2f09";

// Throws when the panel is hidden, so a test fails with a message instead of using a null pointer.
InventoryBitesView& Panel() {
    InventoryBitesView* panel = Shown<InventoryBitesView>();
    if (!panel) throw std::runtime_error("the bait panel is not shown");
    return *panel;
}

// Drops the alpha, which the flash animates, so a test can compare the colour alone at any moment
// of the fade.
Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Taps the point on the screen where the element's centre is now. Whether the element gets the tap
// depends on its position and its mask, as for a player; the folded panel's test relies on this.
void TapOn(Component& element) { Tap(EventSystem::ScreenCenterOf(element.GetGameObject())); }

// Writes straight into the given cell, which must already exist. Going round TryAddBite lets a
// test leave gaps between baits and choose the size of a stack.
void PutBait(int cell, BaitID bait, int count) {
    auto item = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetBaitData(bait), count);
    Find<InventoryBitesModel>().ItemsContainer().FindCellAt(cell)->SetItem(item);
}

// Counts only click sounds, and only those played while the action runs: the subscription ends
// with the function, so a sound from a later frame is missed.
int Clicks(const std::function<void()>& action) {
    int clicks = 0;
    Subscriptions bag;
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { clicks += id == AudioID::Click; });
    action();
    return clicks;
}

// Waits for pending writes before reading. A file that cannot be opened gives an empty string, so
// the searches made in the result fail and do not pass by accident.
std::string Saved(TestEngine& engine, const std::string& uuid) {
    // A loaded machine may take a while to write.
    Find<StorageModel>().WaitUntilWritten(std::chrono::seconds(30));
    std::ifstream in(engine.DataDir() / uuid, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test of this fixture gets its own engine and a freshly loaded scene, with the panel folded.
// Tests that need an engine per case, or another scene, stand outside it.
struct BaitPanel : ::testing::Test {
    TestEngine engine;
    void SetUp() override { playertest::LoadGameScene(engine); }
    // The button toggles, so this must be called while the panel is folded. The 30 steps let the
    // slide finish, so that later taps find the cells at rest. A failed assertion leaves only this
    // helper, and the calling test goes on.
    void Unfold() {
        TapOn(*Panel().BaitsButton());
        engine.Step(30);
        ASSERT_FALSE(Find<InventoryBitesViewModel>().Collapsed());
    }
};

}  // namespace

TEST_F(BaitPanel, StartsFoldedAndTheBaitsButtonUnfoldsAndFoldsIt) {
    InventoryBitesView& panel = Panel();
    RectTransform& strip = *panel.UnfoldTarget();
    EXPECT_TRUE(Find<InventoryBitesViewModel>().Collapsed());
    // Lets the strip come to rest, since its position is compared exactly. Folded, it stands at
    // the unfolded x plus the shift; unfolded, at that x itself.
    engine.Step(30);
    const float unfoldedX = *panel.DefaultXPosition();
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, unfoldedX + panel.XAxisAnimationShift()) << "slid out of sight";
    EXPECT_FALSE(panel.IsAddCellButtonActive());
    EXPECT_FALSE(panel.IsAddCellVideoButtonActive());

    EXPECT_EQ(Clicks([&] { TapOn(*panel.BaitsButton()); }), 1);
    engine.Step(30);
    EXPECT_FALSE(Find<InventoryBitesViewModel>().Collapsed());
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, unfoldedX);
    EXPECT_TRUE(panel.IsAddCellButtonActive()) << "unfolded, the next cell is offered for pearls";
    EXPECT_TRUE(strip.GetGameObject().ActiveSelf());

    TapOn(*panel.BaitsButton());
    engine.Step(30);
    EXPECT_TRUE(Find<InventoryBitesViewModel>().Collapsed());
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, unfoldedX + panel.XAxisAnimationShift());
    EXPECT_FALSE(panel.IsAddCellButtonActive());
    EXPECT_TRUE(strip.GetGameObject().ActiveSelf()) << "folded, the strip stays active";
}

TEST_F(BaitPanel, CellsShowTheirBaitsAndTheFillReadsUsedOverTotal) {
    auto& baits = Find<InventoryBitesModel>();
    // The scene starts with four cells, so two more make the six that the fill is measured
    // against.
    baits.ItemsContainer().AddCell();
    baits.ItemsContainer().AddCell();
    PutBait(0, BaitID::worms_1, 1);
    PutBait(1, BaitID::bugs_2, 2);
    PutBait(2, BaitID::product_3, 5);
    PutBait(4, BaitID::delicacy_4, 1);
    // The views for the added cells are cloned by the panel, so it gets a frame before they are
    // read.
    engine.Step(1);
    InventoryBitesView& panel = Panel();
    // Used cells are counted, not baits: the four stacks hold 1 + 2 + 5 + 1 = 9 baits but fill 4
    // of the 6 cells. Cell 3 is left empty between them.
    EXPECT_EQ(panel.CountText()->GetText(), "4/6");
    EXPECT_NEAR(panel.FillImage()->FillAmount(), 4.0f / 6.0f, 1e-4f);
    const std::vector<CellView*> cells = panel.Cells();
    ASSERT_EQ(cells.size(), 6u) << "two cell views cloned for the bought cells";
    EXPECT_EQ(cells[0]->CountText()->GetText(), "") << "a stack of 1 shows no count";
    EXPECT_EQ(cells[1]->CountText()->GetText(), "2");
    EXPECT_EQ(cells[2]->CountText()->GetText(), "5");
    const auto bugs = Find<ItemDbModel>().GetBaitData(BaitID::bugs_2);
    EXPECT_EQ(cells[1]->Icon()->SpriteName(), bugs->Icon());
    // The background follows the bait's tier through the cell's own colour profile; the empty cell
    // 3 falls back to the default colour.
    EXPECT_EQ(cells[1]->Background()->GetColor(), cells[1]->GetColorProfile().GetColor(bugs->Tier()));
    EXPECT_EQ(cells[3]->Icon()->SpriteName(), "");
    EXPECT_EQ(cells[3]->Background()->GetColor(), cells[3]->DefaultBackgroundColor());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A view's Id is its cell's index. The click handler finds the bait's cell by it, so
        // cloned views must carry on the numbering.
        EXPECT_EQ(cells[i]->Id, static_cast<int>(i));
        EXPECT_TRUE(cells[i]->GetGameObject().ActiveSelf());
    }
}

TEST_F(BaitPanel, ATapChoosesABaitAnEmptyCellChangesNothingAndTheNoBaitCellClearsIt) {
    PutBait(0, BaitID::worms_1, 3);
    PutBait(2, BaitID::bugs_1, 1);
    Unfold();
    InventoryBitesView& panel = Panel();
    auto& baits = Find<InventoryBitesModel>();
    const auto cells = panel.Cells();
    // -1 stands for no bait chosen, and then the no-bait cell carries the outline.
    ASSERT_EQ(baits.SelectedCellID(), -1);
    EXPECT_TRUE(panel.DefautlCell()->Outline()->GetGameObject().ActiveSelf()) << "no bait chosen";

    TapOn(*cells[2]);
    EXPECT_EQ(baits.SelectedCellID(), 2);
    EXPECT_TRUE(cells[2]->Outline()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.DefautlCell()->Outline()->GetGameObject().ActiveSelf());

    // Cell 1 was left without a bait. The tap is heard, but the choice stays on cell 2.
    EXPECT_EQ(Clicks([&] { TapOn(*cells[1]); }), 1) << "an empty cell still clicks";
    EXPECT_EQ(baits.SelectedCellID(), 2);
    // A second tap on the chosen cell is not a toggle; clearing the choice goes through the
    // no-bait cell below.
    TapOn(*cells[2]);
    EXPECT_EQ(baits.SelectedCellID(), 2) << "the chosen bait stays chosen";

    TapOn(*cells[0]);
    EXPECT_EQ(baits.SelectedCellID(), 0);
    EXPECT_FALSE(cells[2]->Outline()->GetGameObject().ActiveSelf());
    TapOn(*panel.DefautlCell());
    EXPECT_EQ(baits.SelectedCellID(), -1);
    EXPECT_TRUE(panel.DefautlCell()->Outline()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cells[0]->Outline()->GetGameObject().ActiveSelf());
}

TEST_F(BaitPanel, FoldedTheCellsTakeNoTaps) {
    PutBait(0, BaitID::worms_1, 3);
    // The strip must have reached its folded place, because the tap is aimed at where the cell is
    // at that moment.
    engine.Step(30);
    TapOn(*Panel().Cells()[0]);
    EXPECT_EQ(Find<InventoryBitesModel>().SelectedCellID(), -1) << "the folded strip lies outside its mask";
}

TEST_F(BaitPanel, TheTutorialsBlockKeepsAChosenBaitButLetsOneBeChosen) {
    PutBait(0, BaitID::worms_1, 3);
    PutBait(1, BaitID::bugs_1, 1);
    Unfold();
    auto& baits = Find<InventoryBitesModel>();
    // The block acts only once a bait is chosen, so it can be switched on now and the first tap on
    // cell 1 still works.
    Find<InventoryBitesViewModel>().SetBlockBaitSelectionWhenBaitIsSelected(true);
    const auto cells = Panel().Cells();
    TapOn(*cells[1]);
    EXPECT_EQ(baits.SelectedCellID(), 1) << "with no bait chosen the player may choose one";
    // Cell 0 holds a bait, so only the block can stop this tap. It makes no sound, unlike a tap on
    // an empty cell.
    EXPECT_EQ(Clicks([&] { TapOn(*cells[0]); }), 0) << "ignored silently";
    // The block also covers clearing: the no-bait cell cannot take the chosen bait away.
    TapOn(*Panel().DefautlCell());
    EXPECT_EQ(baits.SelectedCellID(), 1);
    Find<InventoryBitesViewModel>().SetBlockBaitSelectionWhenBaitIsSelected(false);
    // The same tap that was ignored above now works, so the block leaves nothing behind once
    // lifted.
    TapOn(*cells[0]);
    EXPECT_EQ(baits.SelectedCellID(), 0);
}

// The pearl add-cell button as each player meets it.
TEST(BaitPanelBuy, TheNextCellIsSoldAtItsPriceOnlyWhenItCanBe) {
    struct Case {
        const char* name;
        int pearls;
        int extraCells;       // bought before
        bool freeCell;        // the next cell has no price configured
        bool monetizationBlocked;
        bool buttonShown;
        bool bought;
        bool storeOpens;
    };
    // In the second case 10 pearls meet a price of 10, leaving 0 pearls and six cells. A missing
    // price does not mean a free cell: even with 50 pearls nothing is sold and the press opens the
    // store, as when pearls are short. Four extra cells make eight, which is all of them, so there
    // the button is hidden.
    const Case cases[] = {
        {"affordable", 12, 0, false, false, true, true, false},
        {"exactly affordable", 10, 1, false, false, true, true, false},  // the sixth cell costs 10
        {"short", 4, 0, false, false, true, false, true},
        {"price 0", 50, 0, true, false, true, false, true},
        {"every cell open", 50, 4, false, false, false, false, false},
        {"monetization blocked", 50, 0, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        playertest::LoadGameScene(engine);
        auto& baits = Find<InventoryBitesModel>();
        for (int i = 0; i < c.extraCells; ++i) baits.ItemsContainer().AddCell();
        // A configuration without a price for the next cell (the test reaches into the shipped one).
        if (c.freeCell) const_cast<OpenCellsConfig&>(baits.GetOpenCellsConfig()).openCellCosts.clear();
        Find<MonetizationModel>().SetBlocked(c.monetizationBlocked);
        Find<PearlsModel>().SetPearls(c.pearls);
        // Closed beforehand, so a store found open afterwards was opened by the press.
        Find<StoreViewModel>().SetShow(false);
        TapOn(*Panel().BaitsButton());
        engine.Step(30);
        InventoryBitesView& panel = Panel();
        // Count and price are read before the press, because a purchase moves the price on to the
        // following cell.
        const int cells = baits.ItemsContainer().CellsCount();
        const int price = baits.GetOpenCellCost();
        EXPECT_EQ(panel.IsAddCellButtonActive(), c.buttonShown);
        EXPECT_FALSE(panel.IsAddCellVideoButtonActive());
        // Without a configured price there is no amount to look for in the label.
        if (c.buttonShown && !c.freeCell) {
            EXPECT_NE(panel.AddCellButtonLabel()->GetText().find("<sprite=2>" + std::to_string(price)), std::string::npos)
                << panel.AddCellButtonLabel()->GetText();
        }
        // The press a player makes; with every cell open, the button's own handler as well.
        const bool allOpen = c.name == std::string("every cell open");
        // A hidden button cannot be tapped. With every cell open its handler is called directly,
        // to show that it sells nothing even then; with monetization blocked nothing is pressed
        // and only the hidden button is checked.
        const int clicks = Clicks([&] {
            if (c.buttonShown)
                TapOn(*panel.AddCellButton());
            else if (allOpen)
                panel.AddCellButtonClick();
        });
        EXPECT_EQ(baits.ItemsContainer().CellsCount(), cells + (c.bought ? 1 : 0));
        EXPECT_EQ(Find<PearlsModel>().Pearls(), c.bought ? c.pearls - price : c.pearls);
        EXPECT_EQ(Find<StoreViewModel>().Show(), c.storeOpens);
        if (allOpen) {
            EXPECT_EQ(clicks, 0) << "no sound with every cell open";
        }
        if (c.bought) {
            // The purchase has to reach the disk as a whole: the lowered pearl count here and the
            // added cell in the record below.
            EXPECT_NE(Saved(engine, PearlsRecord).find("\"Pearls\":" + std::to_string(c.pearls - price)), std::string::npos);
            const std::string cellsRecord = Saved(engine, baits.GetData()._uuid);
            std::size_t saved = 0;
            // Counts the item entries in the saved text, searching on from one character past the
            // last match. Empty cells have an entry too, so buying the fifth cell gives 5 although
            // no bait was ever put in.
            for (std::size_t at = cellsRecord.find("\"_item\""); at != std::string::npos; at = cellsRecord.find("\"_item\"", at + 1))
                ++saved;
            EXPECT_EQ(saved, static_cast<std::size_t>(cells + 1)) << "the new cell is on disk with the pearls";
            // The new cell's view is made by the panel, which needs a frame for it.
            engine.Step(1);
            EXPECT_EQ(panel.Cells().size(), static_cast<std::size_t>(cells + 1));
            // Once the last cell is bought there is no next price to show.
            if (!baits.IsAllCellsOpened()) {
                EXPECT_NE(panel.AddCellButtonLabel()->GetText().find("<sprite=2>" + std::to_string(baits.GetOpenCellCost())),
                          std::string::npos)
                    << "the label shows the next price: " << panel.AddCellButtonLabel()->GetText();
            }
        }
    }
}

TEST_F(BaitPanel, AReadyVideoOffersOneCellAtTheStartingCountThenThePearlButtonReturns) {
    auto* video = Find<PurchasesModel>().GetInfo<WatchRewardedCellPurchase>(PurchaseID::WatchRewardedBaitsCellPurchase);
    ASSERT_NE(video, nullptr);
    Unfold();
    InventoryBitesView& panel = Panel();
    // The pearl button is the starting point, so the swap below is caused by the video becoming
    // ready.
    ASSERT_TRUE(panel.IsAddCellButtonActive());
    // Set directly on the purchase, without waiting for an advert. The buttons are checked with no
    // frame between, so the change itself must refresh them.
    video->SetVideoReady(true);
    EXPECT_TRUE(panel.IsAddCellVideoButtonActive()) << "the video's readiness refreshes the buttons";
    EXPECT_FALSE(panel.IsAddCellButtonActive());
    const int cells = Find<InventoryBitesModel>().ItemsContainer().CellsCount();
    TapOn(*panel.AddCellVideoButton());
    engine.Step(1);
    EXPECT_EQ(Find<InventoryBitesModel>().ItemsContainer().CellsCount(), cells + 1);
    // The video offer holds only at the starting number of cells. With five, the pearl button is
    // back and shows 10, the price of the sixth.
    EXPECT_FALSE(panel.IsAddCellVideoButtonActive());
    EXPECT_TRUE(panel.IsAddCellButtonActive());
    EXPECT_NE(panel.AddCellButtonLabel()->GetText().find("<sprite=2>10"), std::string::npos)
        << panel.AddCellButtonLabel()->GetText();
}

TEST_F(BaitPanel, ABaitArrivingFlashesThePanelAndOneThatDoesNotFitUnfoldsItInTheFullColour) {
    InventoryBitesView& panel = Panel();
    Image& flash = *panel.HilightImage();
    ASSERT_TRUE(Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1));
    // The colour is set at once, while the alpha rises and falls over the following frames, so
    // only the colour can be compared here.
    EXPECT_EQ(Rgb(flash.GetColor()), Rgb(panel.AddHilightColor()));
    engine.Step(24);  // 0.1 s wait and most of the 0.3 s rise
    EXPECT_GT(flash.GetColor().a, 0.3f);
    engine.Step(36);
    EXPECT_NEAR(flash.GetColor().a, 0.0f, 1e-3f) << "and fades away";

    // A bait that fits flashes the panel but leaves it folded; the call below, for one that does
    // not fit, has to unfold it.
    ASSERT_TRUE(Find<InventoryBitesViewModel>().Collapsed());
    Find<InventoryBitesViewModel>().ShowInventoryFull();
    EXPECT_FALSE(Find<InventoryBitesViewModel>().Collapsed());
    EXPECT_EQ(Rgb(flash.GetColor()), Rgb(panel.FullHilightColor()));
    // Stops in the middle of the pulse, when the button is larger than normal. The 60 steps after
    // that let it settle back to its own size.
    engine.Step(18);
    EXPECT_GT(panel.AddCellButton()->GetTransform().LocalScale().x, 1.0f) << "the pearl button pulses";
    engine.Step(60);
    EXPECT_NEAR(panel.AddCellButton()->GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(BaitPanel, TheTutorialMarksTheFirstBaitCellAndLetsGoOfIt) {
    // The first bait lies in cell 2, behind two empty cells, so marking the first cell and marking
    // the first cell with a bait give different results.
    PutBait(2, BaitID::worms_1, 1);
    PutBait(3, BaitID::bugs_1, 1);
    auto& model = Find<InventoryBitesViewModel>();
    const auto cells = Panel().Cells();
    // A missing component and a disabled one both count as unmarked, so it makes no difference
    // whether letting go removes the mark or switches it off.
    auto marked = [&](int i) {
        const TutorialHilight* hilight = cells[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<TutorialHilight>();
        return hilight && hilight->Enabled();
    };
    model.SetTutorialHilight(true);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(3));
    EXPECT_FALSE(marked(0));
    model.SetTutorialHilight(false);
    EXPECT_FALSE(marked(2));
}

// The fight with a fish takes the top of the screen: the bait and tools panels make way for it
// and come back when it ends.
TEST(BaitPanelInTheMinigame, TheBaitAndToolsPanelsLeaveForTheFightAndComeBack) {
    TestEngine engine;
    fishing_test::MinigameScene scene(engine);
    // Both panels must be up before the cast, or finding them gone during the fight would prove
    // nothing.
    ASSERT_TRUE(scene.Shown(ViewConfigID::InventoryBites));
    ASSERT_TRUE(scene.Shown(ViewConfigID::ToolsConfig));
    scene.SetBiteWait(5);
    scene.Cast();
    ASSERT_TRUE(scene.Minigame().IsMinigame());
    EXPECT_FALSE(scene.Shown(ViewConfigID::InventoryBites));
    EXPECT_FALSE(scene.Shown(ViewConfigID::ToolsConfig));
    // Leaves the fight through the exit button's own handler, so the test need not play it to the
    // end.
    SceneManager::FindObjectOfType<MiniGameExitViewController>()->OnPointerDownHandler();
    ASSERT_FALSE(scene.Minigame().IsMinigame());
    EXPECT_TRUE(scene.Shown(ViewConfigID::InventoryBites));
    EXPECT_TRUE(scene.Shown(ViewConfigID::ToolsConfig));
}

TEST_F(BaitPanel, ACellViewWithoutItsCellOrACellWithoutItsViewIsReportedAndChangesNothing) {
    PutBait(0, BaitID::worms_1, 1);
    Unfold();
    auto& baits = Find<InventoryBitesModel>();
    auto* controller = SceneManager::FindObjectOfType<InventoryBitesViewController>();
    ASSERT_NE(controller, nullptr);
    CellView& first = *Panel().Cells()[0];
    {
        // The expected error is limited to this block, so the same message later in the test would
        // not be covered.
        ExpectErrors expected{"No model with this index"};
        // An Id with no cell behind it. The handler still plays its click, then reports the error
        // and leaves the choice at -1.
        first.Id = -1;
        EXPECT_EQ(Clicks([&] { controller->OnCellClick(first); }), 1);
        // Restored before the next part, so that its only disturbance is the loss of the views.
        first.Id = 0;
        EXPECT_EQ(baits.SelectedCellID(), -1);
    }
    {
        // A panel that lost its cell views: nothing to mark, nothing read out of range.
        for (CellView* view : Panel().Cells()) Object::Destroy(&view->GetGameObject());
        // Lets the destroyed views go before the panel is asked to mark one.
        engine.Step(1);
        ExpectErrors expected{"Can`t find view for cell to hilight"};
        // Cell 0 still holds its bait, so there is a cell to mark but no view to mark it on.
        Find<InventoryBitesViewModel>().SetTutorialHilight(true);
    }
}
