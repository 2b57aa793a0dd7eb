/*
 * Sends pointer input to small canvases and checks which object receives which event, covering
 * draw order, hit testing, presses, clicks, drags, hover and holds. Every test starts its own
 * engine with an empty scene. The static EventSystem calls such as Down, Move, Up and Click take
 * effect at once, while queued input, scripted input and hold times need the engine to be stepped.
 * Outcomes are read from a log that recorders fill with entries of the form event:object:pointer
 * id, or from counters raised by button listeners.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace uitest;

namespace {
using PointerLog = std::vector<std::string>;

// Several recorders can share one log, so it shows the order of events across objects and not just
// within one. The recorder is returned for tests that adjust it or read its drag deltas.
PointerRecorder* Record(GameObject* object, const std::shared_ptr<PointerLog>& log) {
    auto* recorder = object->AddComponent<PointerRecorder>();
    recorder->log = log;
    return recorder;
}

// Matches a whole entry and ignores its position. Tests that care about order compare the entire
// log instead.
bool Has(const PointerLog& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }
}  // namespace

TEST(UiPointer, SortingOverrideLiftsAnElementAboveAnOverlay) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* base = MakeCanvas("Base", 0);
    GameObject* overlay = MakeCanvas("Overlay", 50);
    GameObject* button = MakeElement("Button", base, 100, 100, 200, 100);
    GameObject* shade = MakeElement("Shade", overlay, 0, 0, 1920, 1080);
    Record(button, log);
    Record(shade, log);

    // The path only decides where the click is aimed. The event still goes to whatever is on top
    // there, which is the overlay with order 50.
    EventSystem::Click("/Base/Button");
    EXPECT_TRUE(Has(*log, "down:Shade:0")) << "the overlay covers the button";
    EXPECT_FALSE(Has(*log, "down:Button:0"));

    // Without this, the shade's entry from the first click would fail the last check.
    log->clear();
    // A nested canvas gives the button a sorting order of its own, and 100 beats the overlay's 50
    // although the button's parent canvas stays at 0.
    auto* lift = button->AddComponent<Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(100);
    EXPECT_TRUE(EventSystem::Click("/Base/Button"));
    EXPECT_TRUE(Has(*log, "click:Button:0"));
    EXPECT_FALSE(Has(*log, "down:Shade:0"));
}

TEST(UiPointer, DisabledRaycasterTakesItsCanvasOutOfHitTesting) {
    TestEngine test;
    test.EmptyScene();
    GameObject* base = MakeCanvas("Base", 0);
    GameObject* overlay = MakeCanvas("Overlay", 50);
    GameObject* button = MakeElement("Button", base, 0, 0, 100, 100);
    MakeElement("Shade", overlay, 0, 0, 1920, 1080);
    auto* raycaster = overlay->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(EventSystem::Current().RaycastTop({50, 50})->Name(), "Shade");
    // Only the raycaster changes, the shade itself is untouched, yet the same point now falls
    // through to the lower canvas.
    raycaster->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current().RaycastTop({50, 50}), button);
}

TEST(UiPointer, LaterSiblingIsHitFirstAndGroupsThatDoNotBlockPassThrough) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    GameObject* under = MakeElement("Under", canvas, 0, 0, 400, 400);
    GameObject* over = MakeElement("Over", canvas, 0, 0, 400, 400);
    Record(under, log);
    Record(over, log);
    // Both elements have the same rectangle, so nothing but sibling order can decide this.
    EXPECT_EQ(EventSystem::Current().RaycastTop({200, 200}), over);

    auto* group = over->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Current().RaycastTop({200, 200}), under);

    // An element with no raycast target is not hit either, and outside everything nothing is.
    group->SetBlocksRaycasts(true);
    // Blocking was switched back on just before, so the raycast target is the only reason left for
    // the point to pass through.
    over->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Current().RaycastTop({200, 200}), under);
    EXPECT_EQ(EventSystem::Current().RaycastTop({800, 800}), nullptr);

    // Sibling order is draw order.
    over->GetComponent<Image>()->SetRaycastTarget(true);
    // The raycast target has to be on again before the reorder, or Under would win whatever the
    // order.
    over->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Current().RaycastTop({200, 200}), under);
}

TEST(UiPointer, RotatedElementIsHitInsideItsTurnedRectangleOnly) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* wheel = MakeElement("Wheel", canvas, 500, 500, 400, 100);
    // The element turns about its pivot, so the pivot is put in the middle and that middle placed
    // at (700, 550). Unturned it spans x 500 to 900 and y 500 to 600; turned by 90 degrees it
    // spans x 650 to 750 and y 350 to 750.
    RectOf(wheel).SetPivot({0.5f, 0.5f});
    RectOf(wheel).SetAnchoredPosition({700, 550});
    wheel->GetTransform().SetLocalEulerAngles({0, 0, 90});  // now standing upright around (700, 550)
    // A point that only the turned rectangle contains: 720 is above the unturned top edge of 600.
    EXPECT_EQ(EventSystem::Current().RaycastTop({700, 720}), wheel);
    EXPECT_EQ(EventSystem::Current().RaycastTop({850, 550}), nullptr) << "inside the unturned bounds, outside the turned ones";
}

TEST(UiPointer, ClickGoesToTheNearestHandlerUpTheHierarchy) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    GameObject* card = MakeElement("Card", canvas, 0, 0, 400, 400);
    MakeElement("Label", card, 10, 10, 100, 30);
    Record(card, log);
    EXPECT_TRUE(EventSystem::Click("/Canvas/Card/Label"));
    // The label is what gets hit but has no handler, so all events climb to the card. The full
    // comparison also shows that no exit follows, since the pointer stays where it clicked.
    EXPECT_EQ(*log, (PointerLog{"enter:Card:0", "down:Card:0", "up:Card:0", "click:Card:0"}));
}

TEST(UiPointer, ReleaseElsewhereIsNoClick) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    // Dragging is switched off on this recorder, so the test is about the place of the release
    // alone.
    Record(MakeElement("A", canvas, 0, 0, 100, 100), log)->withDrag = false;
    EventSystem::Down({50, 50}, 3);
    EventSystem::Up({900, 900}, 3);
    EXPECT_TRUE(Has(*log, "down:A:3"));
    // The pressed object hears of the release even though the pointer is far outside it. Only the
    // click depends on where the release happens.
    EXPECT_TRUE(Has(*log, "up:A:3"));
    EXPECT_FALSE(Has(*log, "click:A:3"));
}

TEST(UiPointer, FirstPointerOwnsTheWidgetUntilReleased) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* stick = MakeElement("Stick", canvas, 0, 0, 400, 400);
    auto* button = stick->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });

    EventSystem::Down({100, 100}, 1);
    EXPECT_EQ(button->PressingPointer(), 1);
    EventSystem::Down({200, 200}, 2);  // a second finger on the held widget
    EXPECT_EQ(button->PressingPointer(), 1);
    // The second finger is tracked, but it holds no pressed object, which is why its release below
    // has nothing to let go of.
    EXPECT_EQ(EventSystem::Current().Pointer(2)->pointerPress.Get(), nullptr);
    EventSystem::Up({200, 200}, 2);
    EXPECT_TRUE(button->IsPressed()) << "the second finger's release does not release the first";
    EXPECT_EQ(clicks, 0);
    // The click comes from the finger that owned the press, and only now.
    EventSystem::Up({100, 100}, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);
    // Once free, another finger may take it.
    EventSystem::Down({100, 100}, 2);
    EXPECT_EQ(button->PressingPointer(), 2);
}

// The dragged element was also the pressed one, so the release over it still clicks.
TEST(UiPointer, DragBeginsPastTheThresholdAndReportsDeltas) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    PointerRecorder* recorder = Record(MakeElement("Pad", canvas, 0, 0, 1000, 1000), log);
    EventSystem::Down({100, 100}, 5);
    EventSystem::Move({104, 100}, 5);  // under the threshold
    EXPECT_FALSE(Has(*log, "begindrag:Pad:5"));
    // This move is 20 from the press, so the drag begins and its first delta is reported in the
    // same call. The delta counts from the previous position and not from the press: 120 - 104 =
    // 16.
    EventSystem::Move({120, 100}, 5);
    EventSystem::Move({120, 130}, 5);
    EventSystem::Up({120, 130}, 5);
    // On release the order is up, click, enddrag, exit. The closing exit shows that pointer 5
    // leaves the element once lifted, unlike pointer 0 in the click test above.
    EXPECT_EQ(*log, (PointerLog{"enter:Pad:5", "down:Pad:5", "begindrag:Pad:5", "drag:Pad:5", "drag:Pad:5", "up:Pad:5",
                         "click:Pad:5", "enddrag:Pad:5", "exit:Pad:5"}));
    EXPECT_EQ(recorder->dragDeltas, (std::vector<Vector2>{{16, 0}, {0, 30}}));
}

TEST(UiPointer, DragHelperMovesInStepsFromTheElementsCentre) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    PointerRecorder* recorder = Record(MakeElement("Pad", canvas, 0, 0, 400, 400), log);
    // The arguments after the path are the total offset, the number of steps and the pointer id.
    EXPECT_TRUE(EventSystem::Drag("/Canvas/Pad", {100, -40}, 4, 2));
    // The offset is split evenly: 100 / 4 = 25 and -40 / 4 = -10. The first step is about 27 long,
    // already past the drag threshold, so it is reported as well and no movement is missing.
    EXPECT_EQ(recorder->dragDeltas, (std::vector<Vector2>{{25, -10}, {25, -10}, {25, -10}, {25, -10}}));
    EXPECT_TRUE(Has(*log, "enddrag:Pad:2"));
}

TEST(UiPointer, DraggingAParentCancelsTheClickOfThePressedChild) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeElement("List", canvas, 0, 0, 1000, 1000);
    // The list's recorder handles drags and the button in the cell does not, so the press belongs
    // to the cell while a drag belongs to the list.
    Record(list, log);
    GameObject* cell = MakeElement("Cell", list, 0, 0, 200, 200);
    auto* button = cell->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });

    EventSystem::Down({100, 100}, 0);
    EXPECT_TRUE(button->IsPressed());
    // The pointer is still inside the cell, which reaches up to 200, so it is the start of the
    // drag that cancels the press and not leaving the button.
    EventSystem::Move({100, 160}, 0);
    EXPECT_FALSE(button->IsPressed()) << "the drag took the pointer from the button";
    EventSystem::Up({100, 160}, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Has(*log, "begindrag:List:0"));
    EXPECT_TRUE(Has(*log, "enddrag:List:0"));
}

TEST(UiPointer, EnterAndExitFollowThePointerAcrossElements) {
    TestEngine test;
    test.EmptyScene();
    auto log = std::make_shared<PointerLog>();
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement("Panel", canvas, 0, 0, 1000, 500, false);
    Record(panel, log);
    Record(MakeElement("A", panel, 0, 0, 400, 400), log);
    Record(MakeElement("B", panel, 500, 0, 400, 400), log);
    EventSystem::Move({100, 100}, 0);
    EventSystem::Move({600, 100}, 0);
    EventSystem::Move({1500, 900}, 0);
    // Entering goes from the child outwards. Moving from A to B leaves the panel alone because it
    // contains both, and it is exited only when the pointer is outside everything, after B.
    EXPECT_EQ(*log, (PointerLog{"enter:A:0", "enter:Panel:0", "exit:A:0", "enter:B:0", "exit:B:0", "exit:Panel:0"}));
}

TEST(UiPointer, NonInteractableGroupStopsButtonsButStillBlocks) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* window = MakeElement("Window", canvas, 0, 0, 800, 800);
    auto* group = window->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    auto* button = MakeElement("Ok", window, 10, 10, 100, 50)->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    // Click reports true because the pointer did land on the button. Being not interactable
    // suppresses the button's own event but does not let the pointer through.
    EXPECT_TRUE(EventSystem::Click("/Canvas/Window/Ok"));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    EventSystem::Click("/Canvas/Window/Ok");
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, HoldingAButtonRaisesHoldOnce) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    auto* button = MakeElement("Cast", canvas, 0, 0, 100, 100)->AddComponent<Button>();
    button->SetHoldDuration(0.5f);
    int holds = 0, presses = 0, releases = 0;
    button->OnHold().Subscribe([&] { ++holds; });
    button->OnPress().Subscribe([&] { ++presses; });
    button->OnRelease().Subscribe([&] { ++releases; });
    test.Step();
    EventSystem::Press("/Canvas/Cast", 1);
    // 20 frames of 0.02 s make 0.4 s, short of the hold time of 0.5 s.
    test.Step(20, 0.02f);
    EXPECT_EQ(holds, 0);
    // Now 0.8 s in total, so the hold has been raised.
    test.Step(20, 0.02f);
    EXPECT_EQ(holds, 1);
    // Brings the total to 1.4 s, long enough for a second hold if holding repeated every 0.5 s.
    test.Step(30, 0.02f);
    EventSystem::Release(1);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// A click whose listener takes the button away at once (a restart unloads the whole scene) ends
// there: nothing reads the button after it is gone (the sanitizer run sees any read).
TEST(UiPointer, AClickThatDestroysItsButtonNeverReadsTheButtonAgain) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    GameObject* element = MakeElement("Restart", canvas, 0, 0, 100, 100);
    auto* button = element->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] {
        ++clicks;
        // Destroys the element immediately instead of later in the frame, so the button is gone
        // while its own click is still being raised.
        World::Current().DestroyImmediate(element);
    });
    // The click still counts as delivered although its target no longer exists when the call
    // returns.
    EXPECT_TRUE(EventSystem::Click("/Canvas/Restart"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::FindByPath("/Canvas/Restart"), nullptr);
}

TEST(UiPointer, QueuedInputReachesTheCanvasThroughTheFrame) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    auto* button = MakeElement("Go", canvas, 0, 0, 100, 100)->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    Input::Queue({0, PointerAction::Down, {50, 50}});
    Input::Queue({0, PointerAction::Up, {50, 50}});
    // Both events are taken in order within this one frame, so a tap that starts and ends between
    // two frames still clicks.
    test.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, PressOutsideTheCanvasGoesToTheWorldOrIsReportedUnhandled) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    MakeElement("Hud", canvas, 0, 0, 100, 100);
    auto log = std::make_shared<PointerLog>();
    // Not part of any canvas, so it can be reached only through the world raycaster set below.
    GameObject* rock = GameObject::Create("Rock");
    Record(rock, log);
    int unhandled = 0;
    EventSystem::Current().OnUnhandledPointer().Subscribe([&](const PointerEventData&) { ++unhandled; });

    EventSystem::Down({500, 500}, 0);
    EventSystem::Up({500, 500}, 0);
    // A press and its release together are reported once.
    EXPECT_EQ(unhandled, 1);

    // The canvas has no knowledge of world objects, so the caller supplies the lookup. An empty
    // hit means nothing is there, and here everything to the right of x = 200 counts as the rock.
    EventSystem::Current().SetWorldRaycaster([rock](const Vector2& point) {
        return point.x > 200 ? WorldPointerHit{rock, nullptr} : WorldPointerHit{};
    });
    EventSystem::Down({500, 500}, 0);
    EventSystem::Up({500, 500}, 0);
    EXPECT_TRUE(Has(*log, "click:Rock:0"));
    // The canvas still comes first.
    log->clear();
    EventSystem::Down({50, 50}, 0);
    EventSystem::Up({50, 50}, 0);
    EXPECT_FALSE(Has(*log, "down:Rock:0"));
    // Neither later press was reported: the world took one, and the canvas element took the other
    // even though it has no handler of its own.
    EXPECT_EQ(unhandled, 1);
}

TEST(UiPointer, TheHeadlessInputScriptPressesButtonsAtItsTimes) {
    TestEngine test;
    test.EmptyScene();
    GameObject* canvas = MakeCanvas();
    auto* button = MakeElement("Cast", canvas, 800, 0, 300, 200)->AddComponent<Button>();
    // Stores the frame of each click, so both the number of clicks and their timing can be
    // checked.
    std::vector<std::int64_t> clickedOnFrame;
    button->OnClick().Subscribe([&] { clickedOnFrame.push_back(Time::FrameCount()); });
    const auto file = test.DataDir() / "input.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script is loaded from the file.
    std::ofstream(file) << R"([{"time": 0.5, "type": "down", "x": 900, "y": 100, "id": 3},
                               {"time": 0.6, "type": "move", "x": 905, "y": 100, "id": 3},
                               {"time": 0.7, "type": "up", "x": 905, "y": 100, "id": 3},
                               {"time": 1.0, "type": "down", "x": 10, "y": 10},
                               {"time": 1.1, "type": "up", "x": 10, "y": 10}])";
    Input::SetScript(Input::LoadScript(file));
    // 90 frames at 60 per second make 1.5 s, enough to pass the last scripted event at 1.1 s.
    test.Step(90, 1.0f / 60);
    // Stops the test here if there was no click, because the next line reads the first element.
    ASSERT_EQ(clickedOnFrame.size(), 1u) << "the second press misses the button";
    // The release at 0.7 s falls on about frame 42. The margin of 1.5 frames allows for rounding
    // of the frame times and for which side of the step an event falls on.
    EXPECT_NEAR(static_cast<double>(clickedOnFrame[0]), 0.7 * 60, 1.5);
}
