// The canvas lays out and rebuilds its draw list only after a change: these
// tests change one thing at a time and look for it in the next frame's list,
// and check that frames without changes do no canvas work.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace uitest;

namespace {

// Finds the first entry drawn for an object, or null when it is not in the list, which is how the
// cases check that something is hidden. An entry's graphic can be dead, so it is tested before
// use. The result points into the draw list, so read it at once and do not keep it across a
// change.
const UiDrawItem* ItemOf(GameObject* object) {
    for (const UiDrawItem& item : UiSystem::Current().DrawList())
        if (item.graphic && &item.graphic->GetGameObject() == object) return &item;
    return nullptr;
}

// The DrawList call is there for its effect alone: it brings the list up to date before HitTest
// searches it. Gives null when nothing is hit.
GameObject* TopAt(const Vector2& point) {
    UiSystem& ui = UiSystem::Current();
    ui.DrawList();
    const UiDrawItem* item = ui.HitTest(point);
    return item ? &item->graphic->GetGameObject() : nullptr;
}

// A canvas with a panel holding a column of three rows, laid out by a vertical group.
struct Column {
    // Declared first, so the engine is running before the constructor body creates objects in it.
    TestEngine test;
    GameObject* canvas;
    GameObject* panel;
    GameObject* rows[3];
    VerticalLayoutGroup* group;
    Column() {
        test.EmptyScene();
        canvas = MakeCanvas();
        panel = MakeElement("Panel", canvas, 100, 100, 300, 600);
        group = panel->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(10);
        // The group sizes the rows from their LayoutElement. Y grows upwards and the column fills
        // from the panel's top edge at 700, so the rows' lower edges start out at 650, 590 and
        // 530.
        group->SetChildControl(true, true);
        for (int i = 0; i < 3; ++i) {
            rows[i] = MakeElement("Row" + std::to_string(i), panel, 0, 0, 300, 50);
            rows[i]->AddComponent<LayoutElement>()->SetPreferredSize(300, 50);
        }
        // Lets the first layout settle, so a test starts from a finished column.
        test.Step(2);
    }
};

}  // namespace

TEST(UiChangeTracking, IdleFramesLayOutAndRebuildNothing) {
    Column column;
    UiSystem& ui = UiSystem::Current();
    // Does any work still pending from the setup, so that the counts read next are a true
    // baseline.
    ui.DrawList();
    const auto layouts = ui.LayoutCount();
    const auto rebuilds = ui.RebuildCount();
    for (int i = 0; i < 10; ++i) {
        column.test.Step();
        ui.DrawList();
        // Hit testing is part of the idle frame too: a query alone must not cause a layout or a
        // rebuild.
        EventSystem::Current().RaycastTop({150, 650});
    }
    EXPECT_EQ(ui.LayoutCount(), layouts);
    EXPECT_EQ(ui.RebuildCount(), rebuilds);
}

// Each case pairs a change with a predicate on the draw list that must be false before the change
// and true after it. Checking both sides keeps a case from passing on a layout that already looked
// that way.
TEST(UiChangeTracking, EachKindOfChangeIsDrawnTheNextFrame) {
    struct Case {
        const char* label;
        std::function<void(Column&)> change;
        std::function<bool(Column&)> drawn;
    };
    // Reads the lower edge of a row and dereferences the entry unchecked, so it may be used only
    // for a row that is drawn. The expected values count down from the panel's top: with row 0
    // resized to 150, row 1 lands at 700 - 150 - 10 - 50 = 490 instead of 590.
    const auto bottomOf = [](Column& c, int row) { return ItemOf(c.rows[row])->bounds.y; };
    // The size must match the number of cases: a missing one would leave empty functions, which
    // throw when called. The exact float comparisons hold because the values used are whole
    // numbers or 0.25.
    const std::array<Case, 10> cases{{
        {"a row resized moves the rows below it",
         [](Column& c) { c.rows[0]->GetComponent<LayoutElement>()->SetPreferredSize(300, 150); },
         [&](Column& c) { return bottomOf(c, 1) == 100 + 600 - 150 - 10 - 50; }},
        {"a hidden row closes the gap", [](Column& c) { c.rows[1]->SetActive(false); },
         [&](Column& c) { return !ItemOf(c.rows[1]) && bottomOf(c, 2) == 100 + 600 - 50 - 10 - 50; }},
        {"the group's spacing", [](Column& c) { c.group->SetSpacing(30); },
         [&](Column& c) { return bottomOf(c, 1) == 100 + 600 - 50 - 30 - 50; }},
        {"a panel moved by its anchored position",
         [](Column& c) { RectOf(c.panel).SetAnchoredPosition({500, 100}); },
         [](Column& c) { return ItemOf(c.rows[0])->bounds.x == 500; }},
        {"a panel moved through the plain transform",
         [](Column& c) {
             // Adds to the current position instead of setting one, so the expected x of 100 + 600
             // = 700 does not depend on where the local origin lies, and y stays as it was.
             Transform& transform = c.panel->GetTransform();
             transform.SetLocalPosition(transform.LocalPosition() + Vector3(600, 0, 0));
         },
         [](Column& c) { return ItemOf(c.rows[0])->bounds.x == 700; }},
        {"a panel scaled", [](Column& c) { c.panel->GetTransform().SetLocalScale({2, 2, 1}); },
         [](Column& c) { return ItemOf(c.rows[0])->bounds.width == 600; }},
        {"sibling order", [](Column& c) { c.rows[2]->GetTransform().SetAsFirstSibling(); },
         [&](Column& c) { return bottomOf(c, 2) == 100 + 600 - 50; }},
        {"a group's alpha", [](Column& c) { c.panel->AddComponent<CanvasGroup>()->SetAlpha(0.25f); },
         [](Column& c) { return ItemOf(c.rows[0])->groupAlpha == 0.25f; }},
        {"a graphic switched off", [](Column& c) { c.rows[0]->GetComponent<Image>()->SetEnabled(false); },
         [](Column& c) { return !ItemOf(c.rows[0]); }},
        {"a row destroyed", [](Column& c) { Object::Destroy(c.rows[0]); },
         [&](Column& c) { return c.rows[1] && bottomOf(c, 1) == 100 + 600 - 50; }},
    }};
    for (const Case& c : cases) {
        // A fresh column for each case keeps one change from leaking into the next.
        Column column;
        // A failure here ends the whole test, not just this case.
        ASSERT_FALSE(c.drawn(column)) << c.label << ": already so before the change";
        c.change(column);
        column.test.Step();
        column.test.Step();  // the layout settles within the frame after the change
        EXPECT_TRUE(c.drawn(column)) << c.label;
    }
}

TEST(UiChangeTracking, ANewTextReflowsItsLayoutTheNextFrame) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeElement("Row", canvas, 0, 0, 10, 10);
    row->AddComponent<HorizontalLayoutGroup>()->SetChildControl(true, true);
    // The width travels upwards: the text's preferred width feeds the group, and the fitter makes
    // the row that wide.
    row->AddComponent<ContentSizeFitter>()->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    GameObject* label = MakeElement("Label", row, 0, 0, 10, 10, false);
    auto* text = label->AddComponent<Text>();
    text->SetText("12");
    test.Step(2);
    const float narrow = RectOf(row).Size().x;
    text->SetText("12345678");
    // One frame has to be enough here, unlike the two given to the first layout.
    test.Step();
    // Eight glyphs against two is about four times the width, so a factor of three leaves some
    // room.
    EXPECT_GT(RectOf(row).Size().x, narrow * 3);
    EXPECT_EQ(ItemOf(label)->bounds.width, RectOf(row).Size().x);
}

TEST(UiChangeTracking, ANewScreenSizeRefitsTheCanvas) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* full = MakeElement("Full", canvas, 0, 0, 0, 0);
    // Anchors at opposite corners with a zero size delta make the element exactly as large as the
    // canvas, so its drawn bounds show the canvas size.
    RectOf(full).SetAnchors({0, 0}, {1, 1});
    RectOf(full).SetSizeDelta({0, 0});
    test.Step();
    EXPECT_EQ(ItemOf(full)->bounds.width, 1920);
    Screen::NotifySize(1560, 720);  // a phone held sideways
    test.Step();
    EXPECT_EQ(ItemOf(full)->bounds.width, 1560);
    EXPECT_EQ(ItemOf(full)->bounds.height, 720);
}

TEST(UiChangeTracking, AHiddenSubtreeIsNotHit) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* back = MakeElement("Back", canvas, 0, 0, 400, 400);
    GameObject* panel = MakeElement("Panel", canvas, 0, 0, 400, 400);
    // A plain object between the panel and its button: hiding it hides the button too.
    GameObject* holder = GameObject::Create("Holder", &panel->GetTransform());
    GameObject* button = MakeElement("Button", panel, 50, 50, 100, 100);
    button->GetTransform().SetParent(&holder->GetTransform(), false);
    test.Step();
    // The button covers 50 to 150 on both axes, so this point is its middle and also lies on both
    // larger elements behind it.
    ASSERT_EQ(TopAt({100, 100}), button);

    struct Case {
        const char* label;
        GameObject* hidden;
        GameObject* expected;
    };
    // The cases share one scene, so each must put back what it hid before the next one starts.
    const std::array<Case, 3> cases{{
        {"the button itself", button, panel},
        {"the plain object holding it", holder, panel},
        {"the panel above both", panel, back},
    }};
    for (const Case& c : cases) {
        c.hidden->SetActive(false);
        test.Step();
        EXPECT_EQ(TopAt({100, 100}), c.expected) << c.label << " hidden";
        // Checks the same answer through the input path: the queued press is handled during the
        // Step, and the pointer then remembers what it was over.
        Input::Queue({0, PointerAction::Down, {100, 100}});
        test.Step();
        EXPECT_EQ(EventSystem::Current().Pointer(0)->pointerCurrentRaycast.Get(), c.expected) << c.label;
        // Ends the press, so the next case's Down starts a new one. It waits in the queue until
        // the Step below.
        Input::Queue({0, PointerAction::Up, {100, 100}});
        c.hidden->SetActive(true);
        test.Step();
        EXPECT_EQ(TopAt({100, 100}), button) << c.label << " shown again";
    }
}
