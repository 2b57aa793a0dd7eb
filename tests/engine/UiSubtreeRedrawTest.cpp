// A change to one canvas element walks that element's subtree again and splices its
// entries into the draw list: these tests check that the spliced list is the list a
// whole build makes, that only the subtree was walked and the rest left as it was, and
// that a hit test right after a change sees it.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace uitest;

namespace {

// What a renderer and a hit test read of an entry (its place in draw order aside).
bool SameEntry(const UiDrawItem& a, const UiDrawItem& b) {
    // The clip rectangle is compared only for clipped entries, since it has no meaning on the
    // others. Floats are compared exactly, because a splice and a whole build are expected to
    // reach identical values, not merely close ones.
    return a.graphic.Get() == b.graphic.Get() && a.sortingCanvas == b.sortingCanvas && a.sortingOrder == b.sortingOrder &&
           a.corners == b.corners && a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y &&
           a.bounds.width == b.bounds.width && a.bounds.height == b.bounds.height && a.axisAligned == b.axisAligned &&
           a.clipped == b.clipped && (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                                                     a.clip.width == b.clip.width && a.clip.height == b.clip.height)) &&
           a.groupAlpha == b.groupAlpha && a.raycastable == b.raycastable && a.camera == b.camera;
}

// Lists the object names in draw order for failure messages. An entry whose graphic is gone is
// still shown, as that may be the very difference being looked for.
std::string Describe(const std::vector<UiDrawItem>& items) {
    std::string text;
    for (const UiDrawItem& item : items)
        text += (item.graphic ? item.graphic->GetGameObject().Name() : std::string("(dead)")) + " ";
    return text;
}

// The list as the change tracking keeps it, against a whole build made from scratch.
void ExpectListAsAWholeBuildMakesIt(const std::string& label) {
    UiSystem& ui = UiSystem::Current();
    // Must be a copy, because the rebuild below replaces the contents of the list. The forced
    // build also raises the rebuild count, so callers check their counts before calling this.
    const std::vector<UiDrawItem> kept = ui.DrawList();
    ui.Rebuild();
    const std::vector<UiDrawItem>& built = ui.DrawList();
    // A failed size check leaves only this function, which avoids reading past the shorter list.
    // The calling test carries on.
    ASSERT_EQ(kept.size(), built.size()) << label << "\n kept:  " << Describe(kept) << "\n built: " << Describe(built);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(SameEntry(kept[i], built[i])) << label << ": entry " << i << "\n kept:  " << Describe(kept)
                                                  << "\n built: " << Describe(built);
}

// A canvas of two panels of four cells each, each cell with an icon, and a masked panel.
struct Board {
    TestEngine test;
    GameObject* canvas;
    GameObject* panels[2];
    GameObject* cells[2][4];
    GameObject* icons[2][4];
    GameObject* masked;
    GameObject* clippedCell;
    Board() {
        test.EmptyScene();
        canvas = MakeCanvas();
        for (int p = 0; p < 2; ++p) {
            // Panel 0 spans x 100 to 500 and panel 1 spans 600 to 1000. With its four cells and
            // their icons, a panel's subtree has 1 + 4 + 4 = 9 objects, which is where the walk
            // limits of 9 come from.
            panels[p] = MakeElement("Panel" + std::to_string(p), canvas, 100.0f + 500 * p, 100, 400, 400);
            for (int c = 0; c < 4; ++c) {
                cells[p][c] = MakeElement("Cell" + std::to_string(p) + std::to_string(c), panels[p], 10.0f + 90 * c, 10, 80, 80);
                icons[p][c] = MakeElement("Icon" + std::to_string(p) + std::to_string(c), cells[p][c], 5, 5, 20, 20);
            }
        }
        masked = MakeElement("Masked", canvas, 1200, 100, 100, 100);
        masked->AddComponent<RectMask>();
        // Twice the size of the mask and offset by 50, so just a 50 by 50 corner of it stays
        // visible.
        clippedCell = MakeElement("Clipped", masked, 50, 50, 200, 200);
        test.Step(2);
        // Gets the first whole build done here, so tests can count from a finished list.
        UiSystem::Current().DrawList();
    }
};

// Gives the size of the list for an object that is not drawn. Comparing the result with the size
// therefore tells whether the object is present.
std::size_t IndexOf(GameObject* object) {
    const auto& items = UiSystem::Current().DrawList();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].graphic && &items[i].graphic->GetGameObject() == object) return i;
    return items.size();
}

}  // namespace

TEST(UiSubtreeRedraw, EachChangeSplicesItsSubtreeAsAWholeBuildWould) {
    struct Case {
        const char* label;
        std::function<void(Board&)> change;
        std::size_t mostWalked;  // objects the splice may visit
    };
    // The limits follow from the subtree that has to be walked: 2 for a cell with its icon, 1 for
    // something that disappears, 9 for a change among the cells of one panel, and up to 20 when a
    // cell changes parents. A new icon makes 3, the cell with its old and new icon.
    const std::vector<Case> cases{
        {"a cell moved", [](Board& b) { RectOf(b.cells[0][1]).SetAnchoredPosition({20, 200}); }, 2},
        {"a cell hidden", [](Board& b) { b.cells[1][2]->SetActive(false); }, 1},
        {"a hidden cell shown again",
         [](Board& b) {
             // Hiding is drawn first as a splice of its own. Otherwise the two changes would fall
             // together and nothing would be left to bring back. The limit covers both: 1 for
             // hiding and 2 for showing.
             b.cells[1][2]->SetActive(false);
             b.test.Step();
             UiSystem::Current().DrawList();
             b.cells[1][2]->SetActive(true);
         },
         1 + 2},
        {"a cell made the first sibling", [](Board& b) { b.cells[0][3]->GetTransform().SetAsFirstSibling(); }, 9},
        {"a cell moved to the other panel",
         [](Board& b) { b.cells[0][0]->GetTransform().SetParent(&b.panels[1]->GetTransform(), false); }, 20},
        {"a cell moved into the masked panel",
         [](Board& b) { b.cells[1][3]->GetTransform().SetParent(&b.masked->GetTransform(), false); }, 20},
        {"a new icon", [](Board& b) { MakeElement("NewIcon", b.cells[1][0], 40, 40, 10, 10); }, 3},
        {"a cell destroyed", [](Board& b) { Object::Destroy(b.cells[0][2]); }, 9},
        {"a panel's group faded", [](Board& b) { b.panels[0]->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }, 9},
        {"an icon's image switched off", [](Board& b) { b.icons[1][1]->GetComponent<Image>()->SetEnabled(false); }, 1},
        {"the mask moved", [](Board& b) { RectOf(b.masked).SetAnchoredPosition({1300, 300}); }, 2},
        {"a raycast target dropped", [](Board& b) { b.cells[0][0]->GetComponent<Image>()->SetRaycastTarget(false); }, 2},
    };
    for (const Case& c : cases) {
        Board board;
        UiSystem& ui = UiSystem::Current();
        // Both counters are read after the board is built, since building it needs a whole build
        // and walks every object.
        const auto rebuilds = ui.RebuildCount();
        const auto walked = ui.SplicedObjectCount();
        c.change(board);
        board.test.Step();
        ui.DrawList();
        // Checked before the comparison below, which forces a whole build itself.
        EXPECT_EQ(ui.RebuildCount(), rebuilds) << c.label << ": drawn by a whole build";
        // An upper limit and not an exact count: a splice that visits fewer objects is fine as
        // long as the list comes out right.
        EXPECT_LE(ui.SplicedObjectCount() - walked, c.mostWalked) << c.label;
        ExpectListAsAWholeBuildMakesIt(c.label);
    }
}

TEST(UiSubtreeRedraw, TheRestOfTheListStaysAsItWas) {
    Board board;
    UiSystem& ui = UiSystem::Current();
    // A copy, as the list itself changes below.
    const std::vector<UiDrawItem> before = ui.DrawList();
    const std::size_t cell = IndexOf(board.cells[0][1]);
    // Confirms that the icon follows its cell directly, so hiding the cell removes exactly two
    // neighbouring entries. The index shift further down relies on this.
    ASSERT_EQ(IndexOf(board.icons[0][1]), cell + 1);
    board.cells[0][1]->SetActive(false);
    board.test.Step();
    const std::vector<UiDrawItem>& after = ui.DrawList();
    ASSERT_EQ(after.size(), before.size() - 2);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Entries before the gap keep their index and later ones move up by two. If the cell was
        // entry 3, the new entry 3 is the old entry 5.
        const UiDrawItem& was = before[i < cell ? i : i + 2];
        EXPECT_TRUE(SameEntry(after[i], was)) << "entry " << i;
        // The place stays the same although the index has shifted, so a place is an order value
        // that may have gaps and is not renumbered after a removal.
        EXPECT_EQ(after[i].place, was.place) << "entry " << i << " was placed again";
    }
}

TEST(UiSubtreeRedraw, SiblingOrderIsDrawOrder) {
    Board board;
    GameObject* panel = board.panels[1];
    board.cells[1][3]->GetTransform().SetSiblingIndex(1);
    board.test.Step();
    // The new order of the cells is 0, 3, 1, 2.
    EXPECT_LT(IndexOf(board.cells[1][0]), IndexOf(board.cells[1][3]));
    // The moved cell takes its icon along, so the icon also comes before the next cell.
    EXPECT_LT(IndexOf(board.icons[1][3]), IndexOf(board.cells[1][1]));
    EXPECT_LT(IndexOf(panel), IndexOf(board.cells[1][0]));
    ExpectListAsAWholeBuildMakesIt("sibling index 1");
}

TEST(UiSubtreeRedraw, AHitTestRightAfterAChangeSeesIt) {
    Board board;
    EventSystem& events = EventSystem::Current();
    // Works out to (650, 150). The cell's icon ends at x 635 and y 135, so it does not cover this
    // point and the cell itself is hit.
    const Vector2 point{110 + 500 + 40, 110 + 40};  // the middle of panel 1's first cell
    ASSERT_EQ(events.RaycastTop(point), board.cells[1][0]);
    // No frame between the change and the query.
    board.cells[1][0]->SetActive(false);
    // The query has to bring the list up to date by itself, as neither a frame nor a DrawList call
    // comes between.
    EXPECT_EQ(events.RaycastTop(point), board.panels[1]);
    board.cells[1][0]->SetActive(true);
    EXPECT_EQ(events.RaycastTop(point), board.cells[1][0]);
    RectOf(board.cells[0][0]).SetAnchoredPosition({0, 0});
    // With false, the anchored position counts from the new parent, so the cell now covers x 600
    // to 680 and y 100 to 180. It comes in as the last child and so lies above the cell already
    // there.
    board.cells[0][0]->GetTransform().SetParent(&board.panels[1]->GetTransform(), false);
    EXPECT_EQ(events.RaycastTop({100 + 500 + 40, 100 + 40}), board.cells[0][0]);
    EXPECT_TRUE(events.IsPointerOverUi({100 + 500 + 40, 100 + 40}));
}

TEST(UiSubtreeRedraw, ManyChangesInARowKeepTheListAWholeBuildWouldMake) {
    Board board;
    // A fixed seed repeats the same sequence on every run. This generator's output is set by the
    // standard, and taking remainders avoids the library distributions, which may differ between
    // platforms.
    std::mt19937 random(7);
    std::vector<GameObject*> elements;
    for (auto& row : board.cells)
        for (GameObject* cell : row) elements.push_back(cell);
    for (auto& row : board.icons)
        for (GameObject* icon : row) elements.push_back(icon);
    elements.push_back(board.panels[0]);
    elements.push_back(board.panels[1]);
    elements.push_back(board.masked);
    // Captures the vector by reference, so elements added during the run can be picked as well.
    const auto any = [&] { return elements[random() % elements.size()]; };
    int made = 0;
    std::uint64_t checks = 0;  // each makes a whole build
    // Leaves the builds made while setting up the board out of the final comparison.
    const std::uint64_t rebuildsBefore = UiSystem::Current().RebuildCount();
    for (int round = 0; round < 300; ++round) {
        GameObject* element = any();
        switch (random() % 6) {
            // Hidden elements stay in the pool, so later rounds also change things inside hidden
            // subtrees.
            case 0: element->SetActive(!element->ActiveSelf()); break;
            // The index can lie beyond the number of siblings, so this exercises that edge too.
            case 1: element->GetTransform().SetSiblingIndex(static_cast<int>(random() % 5)); break;
            case 2:
                // An element cannot become a child of itself or of its own descendant, as that
                // would close a loop. When such a parent is drawn, the round simply changes
                // nothing.
                if (GameObject* parent = any(); parent != element && !parent->GetTransform().IsChildOf(element->GetTransform()))
                    element->GetTransform().SetParent(&parent->GetTransform(), false);
                break;
            case 3: RectOf(element).SetAnchoredPosition({static_cast<float>(random() % 300), static_cast<float>(random() % 300)}); break;
            case 4: elements.push_back(MakeElement("New" + std::to_string(made++), element, 3, 3, 30, 30)); break;
            case 5: element->GetComponent<Image>()->SetRaycastTarget(random() % 2 == 0); break;
        }
        // Drawing only every third round lets several changes pile up, so a single update has to
        // combine them.
        if (round % 3 == 0) {
            board.test.Step();
            UiSystem::Current().DrawList();  // as the renderer draws each frame
        }
        // Runs after rounds 49, 99 and so on up to 299, six times in all. Some of these rounds
        // have had no frame since their change, so pending changes are covered as well.
        if (round % 50 == 49) {
            ExpectListAsAWholeBuildMakesIt("after round " + std::to_string(round));
            ++checks;
        }
    }
    board.test.Step();
    // The builds forced by the checks are subtracted, and splices must outnumber the remaining
    // builds by more than two to one. With 30 such builds, more than 60 splices are needed.
    UiSystem& ui = UiSystem::Current();
    ui.DrawList();
    // Whole builds come from the checks above and from changes right under the canvas
    // (a panel moved among its siblings), whose subtree is the whole canvas.
    EXPECT_GT(ui.SpliceCount(), 2 * (ui.RebuildCount() - rebuildsBefore - checks));
    ExpectListAsAWholeBuildMakesIt("at the end");
}

TEST(UiSubtreeRedraw, AnElementOfASortingCanvasInsideIsSplicedInItsOwnPlace) {
    Board board;
    // A popup with its own sorting order over the panels, drawn after everything else.
    GameObject* popup = MakeElement("Popup", board.panels[0], 0, 0, 300, 300);
    // The nested canvas takes the popup out of its parent's draw order: it sits inside panel 0 but
    // is drawn after panel 1.
    auto* sorting = popup->AddComponent<Canvas>();
    sorting->SetOverrideSorting(true);
    sorting->SetSortingOrder(5);
    GameObject* entries[2] = {MakeElement("Entry0", popup, 0, 0, 50, 50), MakeElement("Entry1", popup, 60, 0, 50, 50)};
    board.test.Step();
    UiSystem& ui = UiSystem::Current();
    // Entry1 is the popup's last child, so it must be the last entry of the whole list.
    ASSERT_EQ(IndexOf(entries[1]), ui.DrawList().size() - 1);
    const auto rebuilds = ui.RebuildCount();
    entries[0]->GetTransform().SetAsLastSibling();
    // A second change outside the popup falls in the same frame, so two separate parts of the list
    // have to be updated together.
    RectOf(board.cells[1][1]).SetAnchoredPosition({200, 200});
    board.test.Step();
    EXPECT_EQ(IndexOf(entries[0]), ui.DrawList().size() - 1);
    // Read before the comparison, which would raise the count.
    EXPECT_EQ(ui.RebuildCount(), rebuilds);
    ExpectListAsAWholeBuildMakesIt("inside the popup");
    // A change above the popup holds it in its subtree: a whole build places it.
    RectOf(board.panels[0]).SetAnchoredPosition({50, 50});
    board.test.Step();
    ExpectListAsAWholeBuildMakesIt("above the popup");
}

TEST(UiSubtreeRedraw, APlainObjectJoiningWithElementsBringsThemIn) {
    Board board;
    // Made away from the canvas, then moved under a cell: a template instantiated in place.
    GameObject* holder = GameObject::Create("Holder");
    // Created under the canvas first and then moved to the holder, which is on no canvas, so the
    // badge has to leave the draw list again.
    GameObject* badge = MakeElement("Badge", board.canvas, 0, 0, 10, 10);
    badge->GetTransform().SetParent(&holder->GetTransform(), false);
    board.test.Step();
    UiSystem::Current().DrawList();
    // An index equal to the size means that the badge is not drawn.
    ASSERT_EQ(IndexOf(badge), UiSystem::Current().DrawList().size());
    // Only the holder is moved, and it has no graphic. The badge below it is not touched directly,
    // so joining the canvas must look through plain objects for the elements they carry.
    holder->GetTransform().SetParent(&board.cells[0][0]->GetTransform(), false);
    board.test.Step();
    EXPECT_LT(IndexOf(badge), UiSystem::Current().DrawList().size());
    ExpectListAsAWholeBuildMakesIt("a plain object joined");
    // A copy made straight under another cell.
    GameObject* copy = Instantiate(*holder, &board.cells[1][3]->GetTransform());
    board.test.Step();
    // The first child of the copied holder is the copied badge.
    EXPECT_LT(IndexOf(&copy->GetTransform().GetChild(0)->GetGameObject()), UiSystem::Current().DrawList().size());
    ExpectListAsAWholeBuildMakesIt("a copy joined");
}
