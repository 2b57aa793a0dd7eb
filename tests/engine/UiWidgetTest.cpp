/*
 * Drives the UI widgets through simulated pointer events and direct calls, then checks their
 * values and the rectangles they end up with. Every test starts a TestEngine, empties the scene
 * and builds a canvas where one unit is one pixel, so the expected numbers follow from the sizes
 * given to MakeElement. Pointer input goes through EventSystem, either as down, move and up at a
 * position or as a click on an object's path. Layout and time-based motion need a Refresh or a
 * Step before their results are read.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace uitest;

namespace {

// Compares side by side with a tolerance of 0.01, so a failure names the side that is off and
// rounding from scaling does not matter.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// A horizontal scroll view 500 wide over content 1500 wide, with a scrollbar.
struct ScrollView {
    GameObject* root;
    ScrollRect* scroll;
    RectTransform* content;
    Scrollbar* bar;
};

// The view spans x 100 to 600, and the card starts at 100 + 1000 = 1100, well outside it. The bar
// hangs from the canvas and not from the masked root, so the mask does not cut it off.
ScrollView MakeScrollView(GameObject* canvas) {
    GameObject* root = MakeElement("Scroll", canvas, 100, 100, 500, 300);
    root->AddComponent<RectMask>();
    auto* scroll = root->AddComponent<ScrollRect>();
    GameObject* content = MakeElement("Content", root, 0, 0, 1500, 300);
    MakeElement("Card", content, 1000, 0, 200, 300);  // beyond the viewport at first
    GameObject* barObject = MakeElement("Bar", canvas, 100, 50, 500, 20);
    auto* bar = barObject->AddComponent<Scrollbar>();
    scroll->SetContent(&RectOf(content));
    scroll->SetVertical(false);
    scroll->SetHorizontalScrollbar(bar);
    return {root, scroll, &RectOf(content), bar};
}

}  // namespace

TEST(UiScrollRect, DragMovesTheContentAndReportsTheScrollbarValue) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    ScrollView view = MakeScrollView(canvas);
    int begins = 0, ends = 0;
    view.scroll->OnBeginDragEvent().Subscribe([&] { ++begins; });
    view.scroll->OnEndDragEvent().Subscribe([&] { ++ends; });
    // Without inertia the content stops where the finger leaves it, so exact positions can be
    // checked.
    view.scroll->SetInertia(false);
    test.Step();
    EXPECT_FLOAT_EQ(view.bar->Value(), 0);
    // The bar's size is the visible share of the content, here one third.
    EXPECT_FLOAT_EQ(view.bar->Size(), 500.0f / 1500.0f);

    // The card outside the viewport is clipped: a press there goes to nothing in the view.
    EXPECT_EQ(EventSystem::Current().RaycastTop({1150, 200}), nullptr);

    // The content follows the finger from where the drag began (past the threshold).
    EventSystem::Down({500, 200}, 0);
    // This first move only starts the drag. The pointer travels 200 in all, but the content moves
    // by the last 100 alone, from x 100 to 0.
    EventSystem::Move({400, 200}, 0);
    EventSystem::Move({300, 200}, 0);
    EXPECT_TRUE(view.scroll->IsDragging());
    EXPECT_NEAR(view.content->WorldRect().x, 100 - 100, 1e-3f);
    // The content can travel 1500 - 500 = 1000, and it has moved 100 of that, which gives 0.1.
    EXPECT_NEAR(view.scroll->HorizontalNormalizedPosition(), 0.1f, 1e-4f);
    EXPECT_NEAR(view.bar->Value(), 0.1f, 1e-4f);
    EventSystem::Up({300, 200}, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);

    // Writing the scrollbar moves the content (how a carousel glides to a card).
    view.bar->SetValue(1);
    // At 1 the content's right edge meets the view's right edge, 100 + 500 = 600.
    EXPECT_NEAR(view.content->WorldRect().Max().x, 600, 1e-3f);
    EXPECT_NEAR(view.scroll->HorizontalNormalizedPosition(), 1, 1e-4f);
}

TEST(UiScrollRect, ReleasedContentGlidesWithItsVelocityAndElasticSpringsBack) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    ScrollView view = MakeScrollView(canvas);
    test.Step();
    EventSystem::Down({500, 200}, 0);
    for (int i = 1; i <= 5; ++i) {
        EventSystem::Move({500.0f - 30 * i, 200}, 0);
        // Each move gets its own frame, so the scroll view can measure a speed: 30 px in 1/60 s is
        // about 1800 px a second. The check below asks only for more than 500, leaving room for
        // smoothing.
        test.Step(1, 1.0f / 60);
    }
    // Released at the last position, 500 - 150 = 350, so letting go adds no movement of its own.
    EventSystem::Up({350, 200}, 0);
    const float speed = view.scroll->Velocity().x;
    EXPECT_LT(speed, -500) << "dragging left at 30 px a frame";
    const float released = view.content->WorldRect().x;
    test.Step(10, 1.0f / 60);
    EXPECT_LT(view.content->WorldRect().x, released) << "it glides on";
    // Speeds to the left are negative, so slowing down means a greater value.
    EXPECT_GT(view.scroll->Velocity().x, speed) << "and slows down";

    // Pulled past its start, elastic content comes back to rest inside.
    view.scroll->SetVelocity({0, 0});
    view.scroll->SetHorizontalNormalizedPosition(0);
    // Moving the transform directly puts the content's left edge at 250, a gap of 150 that the two
    // seconds of frames below must close.
    view.content->SetPosition(view.content->Position() + Vector3(150, 0, 0));
    test.Step(120, 1.0f / 60);
    EXPECT_NEAR(view.content->WorldRect().x, 100, 0.5f);
}

TEST(UiScrollRect, NormalizedPositionOfContentSmallerThanTheViewIsSafe) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    ScrollView view = MakeScrollView(canvas);
    // Content of 200 in a view of 500 leaves no distance to scroll: 200 - 500 is negative. Reading
    // the position must still give 0, and writing it must not shift the content.
    view.content->SetSizeDelta({200, 300});
    EXPECT_FLOAT_EQ(view.scroll->HorizontalNormalizedPosition(), 0);
    view.scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view.content->WorldRect().x, 100);
    // NaN fails every comparison, so an ordinary clamp can let it through and spoil the position
    // for good.
    view.scroll->SetHorizontalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(view.content->WorldRect().x, 100);
}

TEST(UiSlider, PointerSetsTheValueAndTheFillFollows) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* object = MakeElement("Volume", canvas, 100, 100, 400, 40);
    GameObject* fillArea = MakeElement("Fill Area", object, 0, 0, 400, 40, false);
    // The fill starts with no size, so the widths measured below come from the slider alone.
    GameObject* fill = MakeElement("Fill", fillArea, 0, 0, 0, 0);
    auto* slider = object->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->SetFillRect(&RectOf(fill));
    std::vector<float> seen;
    slider->OnValueChanged().Subscribe([&](float value) { seen.push_back(value); });

    EventSystem::Down({200, 120}, 0);
    // The press is 100 into a track of 400, a quarter of the range 0 to 10. It counts at once,
    // without a drag.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EventSystem::Move({400, 120}, 0);
    EventSystem::Move({900, 120}, 0);  // past the end: clamped
    EventSystem::Up({900, 120}, 0);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_NEAR(RectOf(fill).WorldRect().width, 400, 1e-3f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // 3.4 became 3, and the fill follows the rounded value: 3 / 10 of 400 is 120.
    EXPECT_NEAR(RectOf(fill).WorldRect().width, 120, 1e-3f);
    slider->SetValue(std::nanf(""));
    // NaN ends at the low end of the range.
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_EQ(seen.front(), 2.5f);
}

TEST(UiToggle, GroupKeepsOneOn) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* object = MakeElement("Tab" + std::to_string(i), canvas, 100.0f * i, 0, 90, 40);
        GameObject* check = MakeElement("Check", object, 0, 0, 10, 10);
        auto* toggle = object->AddComponent<Toggle>();
        // Only the first tab is on before the toggles join the group, so the group starts with a
        // single choice.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGraphic(check->GetComponent<Image>());
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    EventSystem::Click("/Canvas/Tab2");
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The check mark is shown and hidden by enabling its Image; its object is left in place.
    EXPECT_TRUE(toggles[2]->GetTransform().Find("Check")->GetGameObject().GetComponent<Image>()->Enabled());
    EXPECT_FALSE(toggles[0]->GetTransform().Find("Check")->GetGameObject().GetComponent<Image>()->Enabled());
    EventSystem::Click("/Canvas/Tab2");
    EXPECT_TRUE(toggles[2]->IsOn()) << "the last one on stays on";
    group->SetAllowSwitchOff(true);
    // The same click that was refused above now turns the last toggle off, leaving none on.
    EventSystem::Click("/Canvas/Tab2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiDropdown, OpensItsListAndAClickChoosesAnOption) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* object = MakeElement("Quality", canvas, 100, 500, 300, 50);
    auto* caption = MakeElement("Label", object, 0, 0, 300, 50, false)->AddComponent<Text>();
    GameObject* list = MakeElement("Template", object, 0, -200, 300, 200);
    // The group sizes the rows from their preferred size, so three options at 50 each take 150 of
    // the list's 200.
    list->AddComponent<VerticalLayoutGroup>()->SetChildControl(true, true);
    GameObject* item = MakeElement("Item", list, 0, 0, 300, 50);
    MakeElement("Item Label", item, 0, 0, 300, 50, false)->AddComponent<Text>();
    item->AddComponent<LayoutElement>()->SetPreferredSize(300, 50);

    auto* dropdown = object->AddComponent<Dropdown>();
    dropdown->SetCaptionText(caption);
    dropdown->SetTemplate(list, item);
    dropdown->SetOptions({"Low", "Medium", "High"});
    // Setting the options shows the first one in the caption without any choice being made.
    EXPECT_EQ(caption->GetText(), "Low");
    int chosen = -1;
    dropdown->OnValueChanged().Subscribe([&](int value) { chosen = value; });

    // The label carries only text, so the click has to pass up to the dropdown on its parent.
    EXPECT_TRUE(EventSystem::Click("/Canvas/Quality/Label"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // A fatal check, because the third item is indexed below.
    ASSERT_EQ(dropdown->Items().size(), 3u);
    UiSystem::Current().Refresh();  // the list lays its rows out
    GameObject* high = dropdown->Items()[2].Get();
    EXPECT_EQ(high->GetComponentInChildren<Text>()->GetText(), "High");
    EXPECT_TRUE(EventSystem::Click(high->Path()));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->GetText(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->ActiveSelf());
    // Index 99 falls back to the last option, which is 2.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->Value(), 2) << "clamped into the options";
}

TEST(UiInputField, TypingKeepsWhatTheContentTypeAllowsUpToTheLimit) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* object = MakeElement("Amount", canvas, 0, 0, 300, 50);
    auto* text = MakeElement("Text", object, 0, 0, 300, 50, false)->AddComponent<Text>();
    auto* placeholder = MakeElement("Placeholder", object, 0, 0, 300, 50, false)->AddComponent<Text>();
    auto* field = object->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::string ended;
    field->OnEndEdit().Subscribe([&](const std::string& value) { ended = value; });

    field->Type("12");
    EXPECT_EQ(field->GetText(), "") << "not focused yet";
    EXPECT_TRUE(EventSystem::Click("/Canvas/Amount"));
    EXPECT_TRUE(field->IsFocused());
    field->Type("-1a2.3456");
    // The letter and the dot are dropped, and the minus sign counts towards the limit of four:
    // "-", "1", "2", "3" fill it, so "456" is refused.
    EXPECT_EQ(field->GetText(), "-123");
    EXPECT_EQ(text->VisibleText(), "-123");
    EXPECT_FALSE(placeholder->Enabled());
    field->Backspace();
    // Submitting reports the text as it stands after the backspace and gives up the focus.
    field->Submit();
    EXPECT_EQ(ended, "-12");
    EXPECT_EQ(InputField::Focused(), nullptr);

    field->SetContentType(ContentType::Standard);
    // A limit of 0 means no limit, so the longer text below is kept whole.
    field->SetCharacterLimit(0);
    field->SetText("<b>n\xC3\xA4me</b>\n");
    EXPECT_EQ(text->VisibleText(), "<b>n\xC3\xA4me</b>") << "a player's tags are shown as typed, on one line";
    field->Focus();
    // Six backspaces remove the four characters of "</b>", then "e" and "m".
    for (int i = 0; i < 6; ++i) field->Backspace();
    EXPECT_EQ(field->GetText(), "<b>n\xC3\xA4") << "backspace takes whole characters";
    // The last letter takes two bytes in UTF-8. Removing one byte would leave a broken sequence
    // behind "n".
    field->Backspace();
    EXPECT_EQ(field->GetText(), "<b>n");
}

TEST(UiLayout, RowsColumnsAndGridsPlaceTheirChildren) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();

    GameObject* row = MakeElement("Row", canvas, 0, 500, 600, 100, false);
    auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
    horizontal->SetPadding({10, 10, 5, 5});
    horizontal->SetSpacing(20);
    for (int i = 0; i < 3; ++i) MakeElement("Cell" + std::to_string(i), row, 0, 0, 100, 50);
    RectOf(row).GetTransform().GetChild(1)->GetGameObject().SetActive(false);  // inactive children take no place

    GameObject* grid = MakeElement("Grid", canvas, 1000, 0, 330, 1000, false);
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->SetCellSize({100, 100});
    cells->SetSpacing({10, 10});
    // The slots are made 1 by 1, so their final size can only come from the cell size.
    for (int i = 0; i < 7; ++i) MakeElement("Slot" + std::to_string(i), grid, 0, 0, 1, 1);
    grid->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);

    UiSystem::Current().Refresh();
    const auto worldOf = [](GameObject* parent, int index) {
        return static_cast<RectTransform*>(parent->GetTransform().GetChild(index))->WorldRect();
    };
    // The row's top is at 600; 5 of padding and a height of 50 put the cell's lower edge at 545.
    EXPECT_EQ(worldOf(row, 0), (Rect{10, 545, 100, 50}));
    // The index still counts the inactive child, but the layout skips both its width and its gap:
    // 10 + 100 + 20 = 130, where a visible one would push this cell to 250.
    EXPECT_EQ(worldOf(row, 2), (Rect{130, 545, 100, 50}));
    // Three cells and two gaps take 320 of the 330 available; a fourth would need 430. Seven slots
    // therefore make three rows.
    EXPECT_EQ(cells->ColumnCount(), 3);
    EXPECT_FLOAT_EQ(RectOf(grid).SizeDelta().y, 3 * 100 + 2 * 10) << "the fitter sizes the grid to its rows";
    // Read after the refresh, since the fitter has changed the grid's height and rows are counted
    // down from its top edge.
    const Rect gridRect = RectOf(grid).WorldRect();
    // Slot 4 is in the second row and second column: one step of 110 to the right, and its lower
    // edge 110 + 100 = 210 below the top.
    EXPECT_EQ(worldOf(grid, 4), (Rect{1000 + 110, gridRect.Max().y - 210, 100, 100}));
}

TEST(UiSafeArea, FitsTheElementToTheSafeRectangle) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* layer = MakeElement("Layer", canvas, 0, 0, 10, 10, false);
    auto* fitter = layer->AddComponent<SafeAreaFitter>();
    // The 10 by 10 layer already fills the screen here, before any step has run.
    ExpectRectNear(RectOf(layer).WorldRect(), {0, 0, 1920, 1080});
    Screen::SetSafeArea({80, 0, 1760, 1040});  // a notch on each side and a bar on top
    // A changed safe area is picked up by the next step. This one leaves 80 free on the left and
    // right and 40 at the top.
    test.Step();
    ExpectRectNear(RectOf(layer).WorldRect(), {80, 0, 1760, 1040});
    // An empty rectangle brings back the whole screen, and calling Fit applies it without waiting
    // for a step.
    Screen::SetSafeArea({});
    fitter->Fit();
    ExpectRectNear(RectOf(layer).WorldRect(), {0, 0, 1920, 1080});
}
