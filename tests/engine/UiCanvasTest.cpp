/*
 * Checks where UI rectangles land on the screen, how canvases scale and sort, and which picture of
 * the UI pointer input is tested against. Elements are built under a canvas by the shared helpers
 * or loaded from scene data, and then compared by their world rectangles, whose origin is the
 * lower-left corner of the screen. The layout tests change anchors, parents or the screen size and
 * read the rectangle again. The later tests follow the draw list, which sets the painting order
 * and also serves pointer events.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace uitest;

namespace {
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}
}  // namespace

TEST(UiRectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    auto* panel = GameObject::Create("Panel", std::make_unique<RectTransform>(), &canvas->GetTransform());
    RectTransform& rect = RectOf(panel);

    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;
    };
    // The canvas is 1920 by 1080. The size is the span between the anchors plus sizeDelta, and the
    // pivot sits at the anchor point plus the anchored position. Top-right: the pivot is at (1910,
    // 1060), and taking off the full size gives (1810, 1010). Stretched: 1920 - 40 = 1880 wide
    // around the centre, which leaves 20 on either side.
    const std::array<Case, 4> cases{{
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1810, 1010, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 5}, {0, 5, 1920, 80}},
    }};
    for (const auto& c : cases) {
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        ExpectRect(rect.WorldRect(), c.expected, c.label);
    }
}

TEST(UiRectTransform, ChildFollowsItsAnchorsWhenTheParentResizes) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement("Panel", canvas, 100, 100, 400, 200);
    auto* child = GameObject::Create("Close", std::make_unique<RectTransform>(), &panel->GetTransform());
    RectTransform& close = RectOf(child);
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetSizeDelta({40, 40});
    close.SetAnchoredPosition({0, 0});
    ExpectRect(close.WorldRect(), {460, 260, 40, 40}, "before");
    // The panel grows right and up from (100, 100), so its upper-right corner moves from (500,
    // 300) to (700, 400). The child's pivot is its own upper-right corner, hence 700 - 40 = 660
    // and 400 - 40 = 360.
    RectOf(panel).SetSizeDelta({600, 300});
    ExpectRect(close.WorldRect(), {660, 360, 40, 40}, "after the panel grew");
}

TEST(UiRectTransform, MovingThroughThePlainTransformMovesTheAnchoredPosition) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement("Panel", canvas, 100, 100, 400, 200);
    RectTransform& rect = RectOf(panel);
    const Vector3 local = rect.LocalPosition();
    // Writing the plain position must be carried over into the anchored one: (100, 100) + (50,
    // -30) = (150, 70). Otherwise the next layout pass, which places the rectangle from its
    // anchors, would undo the move.
    rect.SetLocalPosition(local + Vector3(50, -30, 0));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(150, 70));
    ExpectRect(rect.WorldRect(), {150, 70, 400, 200}, "moved");
    // A later change of the parent keeps the moved placement relative to the anchors.
    RectOf(canvas).SyncLayout();
    ExpectRect(rect.WorldRect(), {150, 70, 400, 200}, "after a layout pass");
}

TEST(UiRectTransform, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* left = MakeElement("Left", canvas, 0, 0, 500, 500, false);
    GameObject* right = MakeElement("Right", canvas, 1000, 200, 500, 500, false);
    GameObject* item = MakeElement("Item", left, 10, 20, 50, 50);

    // Keeping the world place rewrites the anchored position against the new parent: 10 - 1000 =
    // -990 and 20 - 200 = -180.
    item->GetTransform().SetParent(&right->GetTransform(), true);
    ExpectRect(RectOf(item).WorldRect(), {10, 20, 50, 50}, "world kept");
    EXPECT_EQ(RectOf(item).AnchoredPosition(), Vector2(-990, -180));

    // Now those anchored numbers are kept instead. The left panel starts at the screen's origin,
    // so they become the world position unchanged.
    item->GetTransform().SetParent(&left->GetTransform(), false);
    ExpectRect(RectOf(item).WorldRect(), {-990, -180, 50, 50}, "local kept");
}

// A widget parked off the canvas (as hidden views are pooled) keeps its anchoring: when it comes
// back after the screen changed size, a button of the lower-right corner sits in the new corner at
// the canvas's new scale, not where the old screen had it.
TEST(UiRectTransform, AWidgetParkedOffTheCanvasComesBackAnchoredAfterTheScreenChanges) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* layer = MakeElement("Layer", canvas, 0, 0, 0, 0, false);
    // Anchors at opposite corners with a sizeDelta of zero make the layer cover the whole canvas,
    // so the button's corner anchor follows the screen's corner.
    RectOf(layer).SetAnchors({0, 0}, {1, 1});
    GameObject* button = MakeElement("Button", layer, 0, 0, 200, 100);
    RectOf(button).SetAnchors({1, 0}, {1, 0});
    RectOf(button).SetPivot({1, 0});
    RectOf(button).SetAnchoredPosition({-40, 30});
    // The pool has a plain Transform and no parent, so a button parked there has no rectangle
    // above it to be anchored to.
    GameObject* pool = GameObject::Create("Pool", std::make_unique<Transform>(), nullptr);
    test.Step();
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1560, 720}, Case{1024, 768}, Case{1920, 1080}, Case{1280, 720}}) {
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        // The button must leave before the size changes, so that it misses the canvas's new
        // layout. That is the situation in which a world position from the old screen could come
        // back with it.
        button->GetTransform().SetParent(&pool->GetTransform(), true);
        Screen::NotifySize(c.width, c.height);
        test.Step();
        button->GetTransform().SetParent(&layer->GetTransform(), true);
        test.Step();
        const float scale = canvas->GetComponent<Canvas>()->ScaleFactor();
        const Rect rect = RectOf(button).WorldRect();
        // The margins are in canvas units and grow with the scale, while the corner is in screen
        // pixels. At a scale of 0.5, for example, the right edge would lie 20 pixels from the
        // screen's edge.
        EXPECT_NEAR(rect.XMax(), c.width - 40 * scale, 0.5f) << where;
        EXPECT_NEAR(rect.YMin(), 30 * scale, 0.5f) << where;
        EXPECT_NEAR(rect.width, 200 * scale, 0.5f) << where;
        EXPECT_NEAR(rect.height, 100 * scale, 0.5f) << where;
        // Both SetParent calls ask to keep the world placement, which between two rectangles
        // rewrites the anchored position. On the way through the pool it must stay exactly as it
        // was set; otherwise each round would add an error.
        EXPECT_EQ(RectOf(button).AnchoredPosition(), Vector2(-40, 30)) << where;
    }
}

TEST(UiCanvas, ScalesFromTheReferenceResolution) {
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.screenWidth = 2400;
    options.screenHeight = 1080;
    Engine engine(options);
    // The engine is built directly here to choose the screen size, so the test registers and loads
    // its own empty scene to hold the objects.
    SceneManager::RegisterScene("Ui", Json{{"objects", Json::array()}});
    SceneManager::LoadScene("Ui");

    struct Case {
        float match;
        float expectedScale;
    };
    // Width ratio 2, height ratio 1: the blend is logarithmic.
    const std::array<Case, 3> cases{{{0, 2.0f}, {1, 1.0f}, {0.5f, std::sqrt(2.0f)}}};
    for (const auto& c : cases) {
        GameObject* canvas = MakeCanvas("Canvas" + std::to_string(c.match));
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1200, 1080});
        scaler->SetMatchWidthOrHeight(c.match);
        // The scaler's settings changed after the canvas was made, so the canvas is fitted again
        // before anything is measured.
        canvas->GetComponent<Canvas>()->FitToScreen();
        GameObject* box = MakeElement("Box", canvas, 100, 100, 100, 100);
        const Rect world = RectOf(box).WorldRect();
        EXPECT_NEAR(world.x, 100 * c.expectedScale, 1e-3f) << c.match;
        EXPECT_NEAR(world.width, 100 * c.expectedScale, 1e-3f) << c.match;
        // The canvas itself always covers the screen.
        ExpectRect(RectOf(canvas).WorldRect(), {0, 0, 2400, 1080}, "canvas");
    }
}

TEST(UiCanvas, BrokenReferenceResolutionScalesByOne) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    // A reference of zero would make the screen ratio a division by zero, so the scale falls back
    // to 1.
    canvas->GetComponent<CanvasScaler>()->SetReferenceResolution({0, 0});
    EXPECT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.0f);
}

TEST(UiCanvas, DrawListInheritsGroupAlphaAndFollowsSortingOrder) {
    TestEngine test;
    test.EmptyScene();
    GameObject* overlay = MakeCanvas("Overlay", 10);
    GameObject* base = MakeCanvas("Base", 0);
    GameObject* panel = MakeElement("Panel", base, 0, 0, 500, 500);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* icon = MakeElement("Icon", panel, 0, 0, 50, 50);
    icon->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    MakeElement("Shade", overlay, 0, 0, 1920, 1080);
    GameObject* lifted = MakeElement("Lifted", base, 10, 10, 20, 20);
    auto* liftedCanvas = lifted->AddComponent<Canvas>();
    // With its own sorting the nested canvas leaves its parent's place in the order. It is drawn
    // by its order of 100, after the overlay at 10, although it hangs under the base canvas at 0.
    liftedCanvas->SetOverrideSorting(true);
    liftedCanvas->SetSortingOrder(100);

    const auto& list = UiSystem::Current().DrawList();
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item.graphic->GetGameObject().Name());
    // Canvases come in ascending sorting order whatever the order of creation, and within a canvas
    // a parent comes before its children.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Icon", "Shade", "Lifted"}));
    EXPECT_FLOAT_EQ(list[1].groupAlpha, 0.5f);
    // The group's alpha multiplies the icon's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->DrawColor().a, 0.25f);
}

TEST(UiCanvas, LoadsFromSceneData) {
    TestEngine test;
    // The button's click action is data as well: it names its target by path, an object deeper in
    // the same tree that starts inactive, so one click shows whether the reference was resolved.
    SceneManager::RegisterScene("Menu", Json::parse(R"({"objects": [
        {"name": "Canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas", "_sortingOrder": 2}, {"type": "CanvasScaler", "_referenceResolution": [1920, 1080]}],
         "children": [
            {"name": "Play", "transform": {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0],
                                           "_pivot": [0, 0], "_anchoredPosition": [100, 200], "_sizeDelta": [300, 80]},
             "components": [{"type": "Image", "_color": [1, 0, 0, 1], "_type": "Filled", "_fillAmount": 0.25},
                            {"type": "Button", "_onClick": [{"target": {"ref": "/Canvas/Play/Mark"}, "operation": "SetActive", "argument": true}]}],
             "children": [{"name": "Mark", "active": false, "transform": {"type": "RectTransform"}}]}
         ]}
    ]})"));
    SceneManager::LoadScene("Menu");
    test.Step();
    GameObject* play = EventSystem::FindByPath("/Canvas/Play");
    ASSERT_NE(play, nullptr);
    ExpectRect(RectOf(play).WorldRect(), {100, 200, 300, 80}, "loaded placement");
    auto* image = play->GetComponent<Image>();
    EXPECT_EQ(image->Type(), ImageType::Filled);
    // The filled part is given in the image's own space, so it starts at 0 and not at 100. A
    // quarter of the width of 300 is 75.
    ExpectRect(image->FilledRect(), {-0, 0, 75, 80}, "quarter fill");

    EXPECT_TRUE(EventSystem::Click("/Canvas/Play"));
    EXPECT_TRUE(EventSystem::FindByPath("/Canvas/Play/Mark")->ActiveSelf());
}

TEST(UiCanvas, ClonedSubtreeKeepsItsLayout) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* cell = MakeElement("Cell", canvas, 30, 40, 120, 60);
    RectOf(cell).SetPivot({0.5f, 0.5f});
    MakeElement("Icon", cell, 5, 5, 10, 10);
    GameObject* copy = Instantiate(*cell, &canvas->GetTransform());
    EXPECT_EQ(RectOf(copy).SizeDelta(), Vector2(120, 60));
    EXPECT_EQ(RectOf(copy).Pivot(), Vector2(0.5f, 0.5f));
    // Compared with the source's rectangle and not with fixed numbers, since the pivot was changed
    // after the cell was placed.
    ExpectRect(RectOf(copy).WorldRect(), RectOf(cell).WorldRect(), "copy placement");
    // This has to stop the test on failure, because the next line reads child 0.
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_NE(copy->GetTransform().GetChild(0)->GetGameObject().GetComponent<Image>(), nullptr);
}

TEST(UiCanvas, TheListDrawnBetweenFramesServesTheNextFramesPointers) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* button = MakeElement("Button", canvas, 0, 0, 100, 100);
    int unhandled = 0;
    EventSystem::Current().OnUnhandledPointer().Subscribe([&](const PointerEventData&) { ++unhandled; });
    test.Step();

    // Drawn after the frame, then hidden where only a test can act (no game code runs
    // between frames): the next frame's press meets what was drawn, and no list is rebuilt.
    UiSystem::Current().DrawList();
    button->SetActive(false);
    Input::Queue({0, PointerAction::Down, {50, 50}});
    Input::Queue({0, PointerAction::Up, {50, 50}});
    test.Step();
    // The press lands on the button in the list drawn before it was hidden, so neither event
    // counts as unhandled.
    EXPECT_EQ(unhandled, 0);

    // A list built inside a frame serves that frame only.
    Input::Queue({0, PointerAction::Down, {50, 50}});
    // This time no list was drawn between the two steps, so the press is tested against a new one
    // without the hidden button. Only a Down was queued, hence a count of exactly 1.
    test.Step();
    EXPECT_EQ(unhandled, 1) << "nothing is drawn there any more";
}
