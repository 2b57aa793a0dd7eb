// The tutorial's dark overlay in the running game: it opens while its model wants it with the
// picture named at that moment, lets a tap close it only half a second of game time after it
// opened, and the highlighted controls stay above it and keep taking taps.
#include <gtest/gtest.h>

#include "core/controllers/ControllersModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "fishing/card/FishInfoData.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/card/FishInfoViewModel.h"
#include "fishing/GivingFishModel.h"
#include "inventory/boosters/BoostersView.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"
#include "quests/tutorial/TutorialDarkView.h"
#include "quests/tutorial/TutorialDarkViewController.h"
#include "services/tutorial/TutorialDarkViewModel.h"
#include "services/tutorial/TutorialHilight.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace playertest;

namespace {

// Plays the overlay inside the whole game scene, loaded anew for each test: the tests state a wish
// on TutorialDarkViewModel, run frames or tap, and then ask ViewsSystem what is open. The wish and
// the open view are separate, since a tap or a modificator can close the overlay while Show()
// stays true. Time passes only when a test steps the engine, at 60 frames to the second. The time
// scale is static state, so TearDown sets it back to 1 even after a failed assertion.
class TutorialOverlay : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override { LoadGameScene(engine); }
    void TearDown() override { Time::SetTimeScale(1); }

    static TutorialDarkViewModel& Model() { return Find<TutorialDarkViewModel>(); }
    static bool Open() { return Find<ViewsSystem>().IsShow(ViewConfigID::TutorialDarkConfig); }
    // Null while the overlay is closed, so a test makes sure it is open before using the pointer.
    static TutorialDarkView* Overlay() { return Open() ? Shown<TutorialDarkView>() : nullptr; }
    // The indices of the overlay's pictures that are shown.
    static std::vector<int> Pictures() {
        std::vector<int> shown;
        if (TutorialDarkView* view = Overlay())
            for (std::size_t i = 0; i < view->Steps().size(); ++i)
                if (view->Steps()[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        // Empty both when no picture is shown and when the overlay is closed. Tests that expect an
        // empty list therefore assert Open() first.
        return shown;
    }
    // A tap in the middle of the screen, where the dark overlay takes it.
    static void TapTheOverlay() { Tap({Screen::Width() * 0.5f, Screen::Height() * 0.25f}); }
    // Adding 0.5 rounds to the nearest frame, so 0.6 s is 36 frames even if the product falls just
    // below 36. The frame count ignores the time scale, which only changes how much game time
    // those frames cover.
    void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace

TEST_F(TutorialOverlay, OpensWithThePictureTheModelNamesAtThatMomentAndClosesWhenNoLongerWanted) {
    ASSERT_FALSE(Open()) << "a fresh game shows no overlay";
    // EmptyViewStep is a value held by the optional, which is not the same as the optional without
    // a value that SetNonInteractableView leaves further down.
    EXPECT_EQ(Model().Step(), std::optional<int>(TutorialDarkViewModel::EmptyViewStep));

    Model().SetStep(8);
    EXPECT_FALSE(Open()) << "choosing a picture alone opens nothing";
    Model().SetShow(true);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Pictures(), std::vector<int>{8});

    // A new picture while it is open waits for the next opening.
    TutorialDarkView* first = Overlay();
    Model().SetStep(2);
    // Asking again while it is open must neither rebuild the view nor change its picture: the
    // pointer and picture 8 both stay.
    Model().SetShow(true);
    EXPECT_EQ(Overlay(), first);
    EXPECT_EQ(Pictures(), std::vector<int>{8});

    Model().SetShow(false);
    engine.Step(1);
    EXPECT_FALSE(Open());
    Model().SetShow(true);
    // Step 2, chosen during the previous opening, is used only now, because the picture is read
    // when the overlay opens.
    EXPECT_EQ(Pictures(), std::vector<int>{2});

    // The screen that cannot be skipped has no picture of its own set: none is shown.
    Model().SetShow(false);
    Model().SetNonInteractableView();
    EXPECT_FALSE(Model().Step().has_value());
    // No frame runs between hiding and showing here, yet this has to count as a new opening that
    // reads the step afresh.
    Model().SetShow(true);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Pictures(), std::vector<int>{});

    // An index past the pictures shows none either.
    Model().SetShow(false);
    // 40 lies beyond the list of pictures; the overlay still has to open, just without one.
    Model().SetStep(40);
    Model().SetShow(true);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Pictures(), std::vector<int>{});
}

// What counts is the waited time multiplied by the time scale: 1.5 s at 0.3 is 0.45 s, too early,
// while 2 s at 0.5 is a full second and closes. At scale 0 no game time passes, however long the
// wait.
TEST_F(TutorialOverlay, ATapClosesItOnlyHalfASecondOfGameTimeAfterItOpened) {
    struct Case {
        const char* name;
        float waited;     // seconds between opening and the tap
        float timeScale;
        bool closes;
    };
    const Case cases[] = {
        {"at once", 0, 1, false},
        {"after 0.4 s", 0.4f, 1, false},
        {"after 0.6 s", 0.6f, 1, true},
        {"after 3 s", 3, 1, true},
        {"after 3 s with the game paused", 3, 0, false},
        {"after 1.5 s at a third of the speed", 1.5f, 0.3f, false},
        {"after 2 s at half speed", 2, 0.5f, true},
    };
    for (const Case& c : cases) {
        // The rows share one game, and the previous one may have ended open or closed. Hiding,
        // running a frame and showing again gives each row a new opening with its own delay.
        Model().SetShow(false);
        engine.Step(1);
        Model().SetShow(true);
        ASSERT_TRUE(Open()) << c.name;
        // Set only after the opening and put back right after the tap, so the next row reopens at
        // normal speed.
        Time::SetTimeScale(c.timeScale);
        Seconds(c.waited);
        TapTheOverlay();
        engine.Step(1);
        Time::SetTimeScale(1);
        EXPECT_EQ(Open(), !c.closes) << c.name;
        EXPECT_TRUE(Model().Show()) << c.name << ": a tap never changes what the model wants";
    }
}

// The model's wish stays true throughout, so it is the repeated call to SetShow(true), not a
// change of value, that brings the overlay back.
TEST_F(TutorialOverlay, ClosedByATapItComesBackOnlyWhenAskedAgainAndWaitsAgain) {
    Model().SetShow(true);
    Seconds(1);
    TapTheOverlay();
    engine.Step(1);
    ASSERT_FALSE(Open());
    Seconds(2);
    EXPECT_FALSE(Open()) << "it stays closed though the model still wants it";

    Model().SetShow(true);
    ASSERT_TRUE(Open());
    auto* controller = dynamic_cast<TutorialDarkViewController*>(Find<ViewsSystem>().GetController(Overlay()));
    ASSERT_NE(controller, nullptr);
    // About three seconds have passed since the first opening, so a delay still counted from then
    // would already accept clicks.
    EXPECT_FALSE(controller->AcceptsClicks()) << "every opening starts its own delay";
    TapTheOverlay();
    engine.Step(1);
    EXPECT_TRUE(Open());
    Seconds(0.6f);
    // The early tap closed nothing, so this is still the same opening and the same controller, now
    // 36 frames old.
    EXPECT_TRUE(controller->AcceptsClicks());
    // Clicks the view directly, without going through the pointer and the raycast as the taps
    // above do.
    Overlay()->Click();
    engine.Step(1);
    EXPECT_FALSE(Open());
}

TEST_F(TutorialOverlay, HighlightedControlsStayAboveItAndTakeTheTap) {
    struct Case {
        const char* name;
        std::function<void(bool)> setFlag;
        // Looked up through a function, so the element is found in the running scene when its row
        // is reached.
        std::function<GameObject*()> element;
    };
    const Case cases[] = {
        {"the booster button", [](bool on) { Find<BoostersViewModel>().SetTutorialHilight(on); },
         [] { return &Find<BoostersView>().GetGameObject(); }},
        {"the fish window button", [](bool on) { Find<InventoryButtonViewModel>().SetTutorialHilight(on); },
         [] { return &Find<InventoryButtonView>().GetGameObject(); }},
    };
    Model().SetShow(true);
    engine.Step(2);
    ASSERT_TRUE(Open());
    auto& events = EventSystem::Current();
    for (const Case& c : cases) {
        GameObject* element = c.element();
        ASSERT_NE(element, nullptr) << c.name;
        // Taken once, before the highlight, and used for all three checks: lifting a control
        // should change what lies on top, not where it is.
        const Vector2 centre = EventSystem::ScreenCenterOf(*element);
        // Runs a frame so that a changed flag takes effect, then names what a tap at the centre
        // would meet. The hit may be a child graphic, so the parents are walked up to the control
        // or the overlay; anything else is answered by its path, which a failing check then
        // prints.
        const auto under = [&] {
            engine.Step(1);
            GameObject* top = events.RaycastTop(centre);
            for (Transform* node = top ? &top->GetTransform() : nullptr; node; node = node->Parent())
                if (&node->GetGameObject() == element) return std::string("control");
            for (Transform* node = top ? &top->GetTransform() : nullptr; node; node = node->Parent())
                if (&node->GetGameObject() == &Overlay()->GetGameObject()) return std::string("overlay");
            return std::string(top ? top->Path() : "nothing");
        };
        EXPECT_EQ(under(), "overlay") << c.name << ": dark like the rest";
        c.setFlag(true);
        EXPECT_EQ(under(), "control") << c.name << ": lifted above the overlay";
        // Fetched once the flag is set and used again after it is cleared: the component is
        // expected to stay on the control and merely be disabled.
        const TutorialHilight* hilight = element->GetComponent<TutorialHilight>();
        ASSERT_NE(hilight, nullptr) << c.name;
        EXPECT_TRUE(hilight->Enabled()) << c.name;
        c.setFlag(false);
        EXPECT_EQ(under(), "overlay") << c.name << ": back below it";
        EXPECT_FALSE(hilight->Enabled()) << c.name;
    }
}

TEST_F(TutorialOverlay, TheLostFishCardsTryAgainForCoinsButtonPulsesWhileItsFlagIsSet) {
    auto fish = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(FishID::Fish8));
    Find<GivingFishModel>().SetFishToGive(fish, fish->GetItemData<FishItemData>());
    // Set before the card exists on screen, to check that opening it picks up a flag already
    // raised.
    Find<FishInfoViewModel>().SetTutorialHilightForTryAgainButton(true);
    IView* shown = Find<ViewsSystem>().Show(ViewConfigID::FishInfoConfig, std::make_shared<FishInfoData>(false, fish, false, false));
    ASSERT_NE(shown, nullptr);
    engine.Step(2);
    auto& card = dynamic_cast<FishInfoView&>(*shown);
    ASSERT_NE(card.TryAgainCoinsButton(), nullptr);
    GameObject& button = card.TryAgainCoinsButton()->GetGameObject();
    auto* hilight = button.GetComponent<TutorialHilightAndAnimation>();
    ASSERT_NE(hilight, nullptr) << "set before the card opened, the flag is applied as it opens";
    EXPECT_TRUE(hilight->Enabled());
    EXPECT_TRUE(hilight->IsAnimating());
    // Sorting order 100 lifts the button while highlighted; clearing the flag has to return it to
    // 0.
    EXPECT_EQ(hilight->GetCanvas()->SortingOrder(), 100);

    Find<FishInfoViewModel>().SetTutorialHilightForTryAgainButton(false);
    // No frame runs in between: with the card open, a change of the flag applies at once.
    EXPECT_FALSE(hilight->Enabled());
    EXPECT_EQ(hilight->GetCanvas()->SortingOrder(), 0);

    // Raised again and left set, so that below it is the closing of the card, not the flag, that
    // turns the highlight off.
    Find<FishInfoViewModel>().SetTutorialHilightForTryAgainButton(true);
    EXPECT_TRUE(hilight->Enabled());
    Find<ViewsSystem>().Hide(shown);
    // Thirty frames are half a second, time for the card to finish closing.
    engine.Step(30);
    EXPECT_FALSE(hilight->Enabled()) << "a closed card keeps nothing lifted for its next opening";
}

TEST_F(TutorialOverlay, TheStepControllersNeverOpenItNorCloseTheOneShown) {
    const std::vector<ControllerID> steps = {
        ControllerID::TutoriaUIStep0Controller, ControllerID::TutoriaUIStep1Controller, ControllerID::TutoriaUIStep2Controller,
        ControllerID::TutoriaUIStep3Controller, ControllerID::TutoriaUIStep4Controller, ControllerID::TutoriaUIStep5Controller,
        ControllerID::TutoriaUIStep6Controller};
    auto& controllers = Find<ControllersModel>();
    for (ControllerID id : steps) EXPECT_TRUE(controllers.ActiveControllerIDs.count(id)) << EnumToString(id) << " runs from the start";
    EXPECT_FALSE(Open());

    auto off = std::make_shared<TutorialModificator>();
    off->name = "StepsOff";
    // One modificator switches off all the step controllers together, as a named collection paired
    // with Deactivate.
    off->modificators.emplace_back(std::make_shared<ControllerIDsCollectionNew>("Steps", steps), ProcessingType::Deactivate);
    // Both states are needed: with false, a controller that opens the overlay would show up; with
    // true, one that closes it.
    for (const bool wanted : {false, true}) {
        Model().SetShow(wanted);
        engine.Step(1);
        controllers.ApplyModificator(off);
        // The active set changes within the call itself; the frame after it gives the controllers
        // a chance to act before the overlay is checked.
        for (ControllerID id : steps) EXPECT_FALSE(controllers.ActiveControllerIDs.count(id)) << EnumToString(id);
        engine.Step(1);
        EXPECT_EQ(Open(), wanted);
        controllers.RemoveTutorialModificator();
        for (ControllerID id : steps) EXPECT_TRUE(controllers.ActiveControllerIDs.count(id)) << EnumToString(id);
        engine.Step(1);
        EXPECT_EQ(Open(), wanted) << "switched back on, a step controller changes nothing";
    }
}

TEST_F(TutorialOverlay, AStepsModificatorThatTakesTheOverlayAwayHidesItUntilTheTutorialEnds) {
    // A step that allows no overlay, as the tutorial's own modificators will say it.
    auto noOverlay = std::make_shared<TutorialModificator>();
    noOverlay->name = "NoOverlayStep";
    noOverlay->modificators.emplace_back(
        std::make_shared<ControllerIDsCollectionNew>("Overlay", std::vector<ControllerID>{ControllerID::TutorialUIController}),
        ProcessingType::Deactivate);
    auto& tutorial = Find<TutorialModel>();
    // A finished tutorial hands out only empty modificators, so without this the list below would
    // never be used.
    tutorial.SetIsComplete(false);  // a tutorial that runs
    // Two steps, 0 and 1: the first SetNextStep moves to noOverlay, the second finds no further
    // step and completes the tutorial.
    tutorial.SetTutorialModificators({std::make_shared<TutorialModificator>(), noOverlay});
    auto& controllers = Find<ControllersModel>();

    tutorial.ActivateTutorial();
    Model().SetShow(true);
    ASSERT_TRUE(Open()) << "step 0 allows the overlay";
    tutorial.SetNextStep();
    // The test hands the step's modificator to the controllers itself; changing the step is not
    // relied on to do so.
    controllers.ApplyModificator(tutorial.Modificator());
    engine.Step(1);
    EXPECT_FALSE(Open()) << "step 1 takes the overlay away";
    // With its controller switched off a new request opens nothing, but the wish remains, which is
    // why the overlay returns at the end without another SetShow.
    Model().SetShow(true);
    EXPECT_FALSE(Open());

    tutorial.SetNextStep();
    ASSERT_TRUE(tutorial.IsComplete());
    controllers.ApplyModificator(tutorial.Modificator());
    engine.Step(1);
    EXPECT_TRUE(Open()) << "the finished tutorial's empty modificator gives it back, and the model still wants it";
}

TEST_F(TutorialOverlay, OnAPhoneItAlsoCoversTheStripsOutsideTheSafeArea) {
    // A 19.5:9 phone held sideways: cut-outs on either side and the home bar along the bottom.
    Screen::SetResolution(1560, 720);
    // Leaves x from 66 to 1494 and y from 24 to 720 as the safe area, with y counted from the
    // bottom.
    Screen::SetSafeArea({66, 24, 1560 - 2 * 66, 720 - 24});
    engine.Step(1);
    Model().SetShow(true);
    engine.Step(2);
    ASSERT_TRUE(Open());
    auto& events = EventSystem::Current();
    // The first three points lie outside that area: 10 is left of 66, 1550 is right of 1494 and 8
    // is below 24. The last one is the middle of the screen, as a control.
    const Vector2 points[] = {{10, 360}, {1550, 360}, {780, 8}, {780, 360}};
    for (const Vector2& point : points) {
        GameObject* top = events.RaycastTop(point);
        bool overlay = false;
        // The topmost hit may be a child of the overlay, so one match among its parents is enough.
        for (Transform* node = top ? &top->GetTransform() : nullptr; node; node = node->Parent())
            overlay = overlay || &node->GetGameObject() == &Overlay()->GetGameObject();
        EXPECT_TRUE(overlay) << "a tap at " << point.x << "," << point.y << " reaches " << (top ? top->Path() : "the world");
    }
    Screen::SetSafeArea({});
}
