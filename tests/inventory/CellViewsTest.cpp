// The cell views every inventory window shows and the base window that mirrors an inventory
// into them: icon colours, tier backgrounds, outline, price badge and taps; the new-bait
// reveal on its timeline and stopped part-way; counts, prices and empty cells filled from the
// model and again on every change; a view with too few cell views refused without a read past
// its list.
#include <gtest/gtest.h>

#include "core/injection/InjectionSystem.h"
#include "engine/ui/EventSystem.h"
#include "inventory/cellviews/CellBaitView.h"
#include "inventory/cellviews/InventoryBaseViewController.h"
#include "inventory/items/FishSavableData.h"
#include "tests/inventory/CellViewsScene.h"
#include "tests/inventory/EconomyScene.h"

using namespace economy_test;

namespace {

// A window holding the cell views below its object, in child order.
class CellsTestView : public ViewBase {
public:
    // Looks at direct children only and skips a child without a CellView, so an index in the list
    // is a position among cell views, not a child index. The CellBaitView matches the lookup too:
    // a scene loaded with two plain cells gives a list of three. Inventory cell i is shown by view
    // i, so child order has to stay cell order.
    std::vector<CellView*> CellViews() const {
        std::vector<CellView*> views;
        for (int i = 0; i < GetTransform().ChildCount(); ++i)
            if (auto* cell = GetTransform().GetChild(i)->GetGameObject().GetComponent<CellView>()) views.push_back(cell);
        return views;
    }
};

class FishCellsTestController : public InventoryBaseViewController<CellsTestView, InventoryModel> {
public:
    // The controller must have been through Inject before this call: the view is filled from the
    // inventory during Enable itself, with no frame in between.
    void Open(CellsTestView& view) { Enable(&view); }
    void Close() { Disable(); }
};

void LoadCellsScene(int cellViews) {
    Json cells = Json::array();
    // Cells are 140 units wide and 160 apart, which leaves gaps of 20: Cell0 stands at -600, Cell1
    // at -440, Cell2 at -280. The bait cell covers 530 to 670, so seven plain cells fit (the
    // seventh ends at 430), while an eighth would end at 590 and overlap it.
    for (int i = 0; i < cellViews; ++i) cells.push_back(CellObject("Cell" + std::to_string(i), "/Canvas/Cells", "CellView", Json::object(), -600.0f + 160.0f * i));
    // Pushed last so that the plain cells keep positions 0 to cellViews - 1. The extra member
    // points at the inactive Highlight child, which CellObject builds for plain cells as well but
    // leaves unreferenced there.
    cells.push_back(CellObject("Bait", "/Canvas/Cells", "CellBaitView",
                               Json{{"highlightEffect", {{"ref", "/Canvas/Cells/Bait/Highlight"}}}}, 600.0f));
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] },
          { "type": "InjectionSystem", "_links": [ { "type": "InventoryModel", "object": { "ref": "/Economy" } } ] } ] },
        { "template": "EconomyModels" },
        { "name": "Canvas", "transform": { "type": "RectTransform" },
          "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "_referenceResolution": [1920, 1080] } ],
          "children": [ { "name": "Cells", "transform": { "type": "RectTransform" } } ] } ] })");
    // Index 2 is the Canvas, behind Storage and the EconomyModels template, and its first child is
    // Cells. An object added ahead of the Canvas in the text above shifts this index.
    scene["objects"][2]["children"][0]["children"] = cells;
    // Registered again on every call under the same name, because the number of cells differs from
    // test to test. The scene is moved from here, so nothing below may read it.
    SceneManager::RegisterScene("CellsScene", std::move(scene));
    SceneManager::LoadScene("CellsScene");
}

GameObject& ObjectAt(const std::string& path) {
    GameObject* object = SceneManager::GetActiveScene()->Find(path);
    // Throwing ends the test with the bad path in its message, where returning a reference through
    // a null pointer would be undefined behaviour.
    if (!object) throw std::runtime_error("no " + path);
    return *object;
}

template <class T>
T& At(const std::string& path) {
    T* component = ObjectAt(path).GetComponent<T>();
    // Kept apart from the error in ObjectAt: that one means the path is wrong, this one means the
    // object exists but lacks the component.
    if (!component) throw std::runtime_error("nothing of that type at " + path);
    return *component;
}

// Needs a loaded scene, since the item data comes from its ItemDbModel; call it after
// LoadCellsScene. The FishSavableData is a temporary around the item and is gone after its line,
// so the weight has to live in the item.
InventoryItemPtr Fish(FishID id, float weight, int count = 1) {
    auto item = std::make_shared<InventoryItem>(Model<ItemDbModel>().GetFishData(id), count);
    FishSavableData(item).SetWeight(weight);
    return item;
}

// The fish inventory with exactly these cells (null: an empty cell).
void SetCells(std::initializer_list<InventoryItemPtr> items) {
    auto& container = Model<InventoryModel>().ItemsContainer();
    // Dropping the old cells first makes the cell count equal the length of the list. Each AddCell
    // appends, so back() is the cell just made, and a null item still leaves its empty cell in
    // place.
    container.KeepFirstCells(0);
    for (const auto& item : items) {
        container.AddCell();
        container.Cells().back()->SetItem(item);
    }
}

// A missing Text yields a marker string, so the comparison fails with a readable message and no
// null is dereferenced.
std::string TextOf(const Text* text) { return text ? text->GetText() : "<no text>"; }

}  // namespace

TEST(CellView, AnEmptyIconHasNoSpriteInTheEmptyColourAndAnIconAfterwardsTakesTheNormalColourBack) {
    TestEngine engine;
    LoadCellsScene(1);
    auto& cell = At<CellView>("/Canvas/Cells/Cell0");
    cell.SetIcon("Items/fish/fish3");
    // An icon is set beforehand so that the empty sprite name proves it was cleared, not merely
    // never set.
    cell.SetEmptyIcon();
    EXPECT_EQ(cell.Icon()->SpriteName(), "");
    EXPECT_EQ(cell.Icon()->GetColor(), cell.EmptyColor());
    // The two authored colours differ only in alpha, 1 against 0.25. If SetIcon did not restore
    // the colour, a cell that had once been empty would show its next icon faded.
    cell.SetIcon("Items/fish/fish3");
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/fish/fish3");
    EXPECT_EQ(cell.Icon()->GetColor(), cell.NormalColor());
    cell.SetIconColor(Color{1, 0, 0, 1});
    EXPECT_EQ(cell.Icon()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/fish/fish3") << "a colour alone keeps the sprite";
}

TEST(CellView, BackgroundTakesEachTiersColourOrItsDefaultAndTheOutlineAndBadgeSwitchTheirObjects) {
    TestEngine engine;
    LoadCellsScene(1);
    auto& cell = At<CellView>("/Canvas/Cells/Cell0");
    // The scene authors four different tier colours and a fifth for the default, so a background
    // left over from the previous step cannot pass by chance.
    for (TierType tier : {TierType::tier1, TierType::tier2, TierType::tier3, TierType::tier4}) {
        cell.SetTierBackgroundColor(tier);
        EXPECT_EQ(cell.Background()->GetColor(), cell.GetColorProfile().GetColor(tier)) << EnumName(tier);
    }
    cell.SetDefaultBackgroundColor();
    EXPECT_EQ(cell.Background()->GetColor(), cell.DefaultBackgroundColor());

    // The outline is authored inactive and the badge active. Each is first switched away from that
    // state and then back, so a call that did nothing would fail at its first check.
    cell.SetOutlineSelected(true);
    EXPECT_TRUE(cell.Outline()->GetGameObject().ActiveSelf());
    cell.SetOutlineSelected(false);
    EXPECT_FALSE(cell.Outline()->GetGameObject().ActiveSelf());
    cell.ActivatePrice(false);
    EXPECT_FALSE(cell.PriceObject()->ActiveSelf());
    cell.ActivatePrice(true);
    EXPECT_TRUE(cell.PriceObject()->ActiveSelf());
    cell.SetName("Sea bream");
    cell.SetCount("3");
    cell.SetPrice("40");
    EXPECT_EQ(TextOf(cell.NameText()), "Sea bream");
    EXPECT_EQ(TextOf(cell.CountText()), "3");
    EXPECT_EQ(TextOf(cell.PriceText()), "40");
}

TEST(CellView, ATapOnTheCellRaisesItsClickWithTheCellViewItself) {
    TestEngine engine;
    LoadCellsScene(1);
    engine.Step(1);
    auto& cell = At<CellView>("/Canvas/Cells/Cell0");
    std::vector<CellView*> clicked;
    Subscriptions bag;
    // The bag is declared after the vector its handler writes to, so it is destroyed first and the
    // subscription ends while the vector still exists. The handler keeps the address to show that
    // the event passes the component itself, not a copy.
    bag.Add(cell.OnClick, [&](CellView& view) { clicked.push_back(&view); });
    const Vector2 at = EventSystem::ScreenCenterOf(cell.GetGameObject());
    EventSystem::Down(at);
    EventSystem::Up(at);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], &cell);
}

TEST(CellBaitView, TheRevealWaitsSwellsTurnsIntoTheNewBaitWithItsTierAndShrinksBackThenCallsBack) {
    TestEngine engine;
    LoadCellsScene(0);
    auto& cell = At<CellBaitView>("/Canvas/Cells/Bait");
    // Tier 4 is put on beforehand so that the return to the default background at the start of the
    // reveal can be seen.
    cell.SetTierBackgroundColor(TierType::tier4);
    int calledBack = 0;
    cell.PlayNewBaitAnimation("Items/baits/unknown", "Items/baits/bait2", TierType::tier3, [&] { ++calledBack; });
    const auto scale = [&] { return cell.Icon()->GetTransform().LocalScale().x; };
    GameObject& effect = ObjectAt("/Canvas/Cells/Bait/Highlight");
    EXPECT_EQ(cell.Background()->GetColor(), cell.DefaultBackgroundColor()) << "the reveal starts on the default background";
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/unknown");

    // Sixty steps make a second and the counts add up: 54, 75, 93 and 156 frames are 0.9, 1.25,
    // 1.55 and 2.6 s. Changing one step moves every later check along the timeline.
    engine.Step(54);  // 0.9 s: still in the first wait
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/unknown");
    engine.Step(21);  // 1.25 s: swelling
    EXPECT_GT(scale(), 1.05f);
    EXPECT_LT(scale(), 1.45f);
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/unknown");
    EXPECT_FALSE(effect.ActiveSelf());
    engine.Step(18);  // 1.55 s: swollen, turned
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/bait2");
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(cell.Background()->GetColor(), cell.GetColorProfile().GetColor(TierType::tier3));
    EXPECT_EQ(calledBack, 0);
    engine.Step(63);  // 2.6 s: shrunk back
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(calledBack, 1);
    // Another second, up to 3.6 s, gives a repeating timeline the chance to call back again.
    engine.Step(60);
    EXPECT_EQ(calledBack, 1) << "the callback runs once";
    EXPECT_TRUE(effect.ActiveSelf()) << "the effect stays on after the reveal";
}

TEST(CellBaitView, StoppedInItsFirstWaitTheRevealLeavesTheStartSpriteAtScaleOneWithoutEffectOnTheDefaultBackground) {
    TestEngine engine;
    LoadCellsScene(0);
    auto& cell = At<CellBaitView>("/Canvas/Cells/Bait");
    int calledBack = 0;
    cell.PlayNewBaitAnimation("Items/baits/unknown", "Items/baits/bait2", TierType::tier2, [&] { ++calledBack; });
    // Stops at 0.5 s, inside the first wait. The 240 frames that follow are 4 s, well past the 2.6
    // s by which a full reveal has ended, so a timeline that survived the stop would show in the
    // checks below.
    engine.Step(30);
    cell.StopNewBaitAnimation();
    engine.Step(240);
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/unknown");
    EXPECT_FLOAT_EQ(cell.Icon()->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(ObjectAt("/Canvas/Cells/Bait/Highlight").ActiveSelf());
    EXPECT_EQ(cell.Background()->GetColor(), cell.DefaultBackgroundColor());
    EXPECT_EQ(calledBack, 0) << "a stopped reveal never calls back";
}

TEST(CellBaitView, StoppedWhileSwollenItKeepsTheNewSpriteAndTierButReturnsToScaleOneWithoutEffect) {
    TestEngine engine;
    LoadCellsScene(0);
    auto& cell = At<CellBaitView>("/Canvas/Cells/Bait");
    cell.PlayNewBaitAnimation("Items/baits/unknown", "Items/baits/bait2", TierType::tier2);
    engine.Step(100);  // 1.67 s: between the turn and the shrink
    // No frame runs after the stop, so the scale and the effect have to be reset within the call.
    // The sprite and tier are not rolled back, because the turn has already happened.
    cell.StopNewBaitAnimation();
    EXPECT_EQ(cell.Icon()->SpriteName(), "Items/baits/bait2");
    EXPECT_EQ(cell.Background()->GetColor(), cell.GetColorProfile().GetColor(TierType::tier2));
    EXPECT_FLOAT_EQ(cell.Icon()->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(ObjectAt("/Canvas/Cells/Bait/Highlight").ActiveSelf());
}

TEST(CellBaitView, ATestPlayWithoutCallbackRunsToItsEndWithoutError) {
    TestEngine engine;
    LoadCellsScene(0);
    auto& cell = At<CellBaitView>("/Canvas/Cells/Bait");
    cell.TestPlay();
    EXPECT_TRUE(cell.IsPlaying());
    // 200 frames are 3.3 s, longer than the whole reveal.
    engine.Step(200);
    EXPECT_FALSE(cell.IsPlaying());
    EXPECT_FLOAT_EQ(cell.Icon()->GetTransform().LocalScale().x, 1);
}

TEST(InventoryBaseView, FillsEachCellViewFromItsCellAndAgainAtEveryChangeUntilHidden) {
    TestEngine engine;
    LoadCellsScene(3);
    engine.Step(1);
    const auto single = Fish(FishID::Fish3, 1200);
    const auto pair = Fish(FishID::Fish1, 300, 2);
    // Three cells face four views, the bait view being the fourth. A surplus of views is accepted;
    // only a shortage is refused.
    SetCells({single, nullptr, pair});
    auto& view = *ObjectAt("/Canvas/Cells").AddComponent<CellsTestView>();
    auto& controller = *ObjectAt("/Storage").AddComponent<FishCellsTestController>();
    Model<InjectionSystem>().Inject(controller);
    // Must exist before Open, which writes the lines checked further down.
    LogCapture log;
    controller.Open(view);

    struct Case {
        const char* cell;
        std::string count, price, sprite;
        bool badge;
    };
    // A single item leaves the count text blank and a pair shows "2". The empty cell blanks all
    // three strings and switches its badge off; the badge flag also picks the icon colour expected
    // in the loop.
    const Case cases[] = {
        {"/Canvas/Cells/Cell0", "", std::to_string(FishSavableData::RewardOf(*single)), single->itemData()->Icon(), true},
        {"/Canvas/Cells/Cell1", "", "", "", false},
        {"/Canvas/Cells/Cell2", "2", std::to_string(FishSavableData::RewardOf(*pair)), pair->itemData()->Icon(), true},
    };
    for (const Case& c : cases) {
        auto& cell = At<CellView>(c.cell);
        EXPECT_EQ(TextOf(cell.CountText()), c.count) << c.cell;
        EXPECT_EQ(TextOf(cell.PriceText()), c.price) << c.cell;
        EXPECT_EQ(cell.Icon()->SpriteName(), c.sprite) << c.cell;
        EXPECT_EQ(cell.PriceObject()->ActiveSelf(), c.badge) << c.cell;
        EXPECT_EQ(cell.Icon()->GetColor(), c.badge ? cell.NormalColor() : cell.EmptyColor()) << c.cell;
    }
    EXPECT_GT(FishSavableData::RewardOf(*single), 0);
    EXPECT_TRUE(log.Contains("[iLoggeri][Show InventoryView]"));
    EXPECT_TRUE(log.Contains("[iLoggeri]has item: 0[True]"));
    EXPECT_TRUE(log.Contains("[iLoggeri]has item: 1[False]"));
    EXPECT_TRUE(log.Contains("[iLoggeri]has item: 2[True]"));

    // A change of the container fills them again: the single fish leaves.
    int left = 0;
    // Takes one fish out of cell 0. The cell itself stays, now empty, so view 0 must blank at once
    // and the later cells keep their views.
    ASSERT_TRUE(Model<InventoryModel>().ItemsContainer().TryRemoveItemInCell(0, 1, left));
    auto& first = At<CellView>("/Canvas/Cells/Cell0");
    EXPECT_EQ(first.Icon()->SpriteName(), "");
    EXPECT_FALSE(first.PriceObject()->ActiveSelf());

    controller.Close();
    EXPECT_TRUE(log.Contains("[iLoggeri][Hide InventoryView]"));
    // The view is blank from the removal above, so a subscription that outlived Close would show
    // up as the fish's sprite.
    Model<InventoryModel>().ItemsContainer().Cells()[0]->SetItem(Fish(FishID::Fish3, 1200));
    EXPECT_EQ(first.Icon()->SpriteName(), "") << "a hidden window no longer follows the inventory";
}

TEST(InventoryBaseView, AViewWithFewerCellViewsThanCellsIsRefusedWithoutReadingPastItsList) {
    TestEngine engine;
    LoadCellsScene(2);
    engine.Step(1);
    SetCells({Fish(FishID::Fish3, 1200), nullptr, Fish(FishID::Fish1, 300)});
    auto& view = *ObjectAt("/Canvas/Cells").AddComponent<CellsTestView>();
    auto& controller = *ObjectAt("/Storage").AddComponent<FishCellsTestController>();
    Model<InjectionSystem>().Inject(controller);
    // The bait cell view counts among the list's views: three views, so ask for four cells.
    Model<InventoryModel>().ItemsContainer().AddCell();
    // Two plain views and the bait view make three, against three cells plus the one just added.
    // The 4 in the message is that number of cells, and the expectation has to be in place before
    // Open reports it.
    ExpectErrors expected{"not expected beheaviour. Expected minimum 4 cells in this view"};
    controller.Open(view);
    // Cell 0 holds a fish and has a view, yet stays blank: the count is checked before the first
    // cell is filled, not when the views run out.
    EXPECT_EQ(At<CellView>("/Canvas/Cells/Cell0").Icon()->SpriteName(), "") << "nothing is filled";
}
