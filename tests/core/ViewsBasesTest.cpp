/*
 * Checks the base classes that open and close views through a views system: an enable controller,
 * a facade, an interaction prompt, a typed controller base and an animated view. The first three
 * share a pattern that the tests repeat: showing twice keeps one view, and a view hidden directly
 * through the system is forgotten, so that the next show opens another. Each test builds its own
 * ViewsScene, and the controller and the prompt must be given its views system before their first
 * update.
 */
#include <gtest/gtest.h>

#include "core/views/BaseInteractionView.h"
#include "core/views/ViewAnimateBase.h"
#include "core/views/ViewControllerFacade.h"
#include "core/views/ViewEnableController.h"
#include "tests/core/ViewsTestScene.h"

using namespace views_test;

namespace {

// Counts each hook call and notes whether View() was still set when the two hide hooks ran, which
// makes the order of hiding visible from outside.
class DotController : public ViewEnableController<ViewsTDotView> {
public:
    bool canShow = true;
    int onShow = 0, onShowView = 0, onHide = 0, onHideView = 0;
    // Each flag starts at the opposite of the value the test expects, so a hook that never ran
    // would fail the check.
    bool viewSetInOnHideView = false, viewSetInOnHide = true;

    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Dot; }
    bool IsCanShow() const override { return canShow; }
    void OnShow() override { ++onShow; }
    void OnShowView() override { ++onShowView; }
    void OnHideView() override {
        ++onHideView;
        viewSetInOnHideView = View() != nullptr;
    }
    void OnHide() override {
        ++onHide;
        viewSetInOnHide = View() != nullptr;
    }
};

}  // namespace

TEST(ViewEnableController, ShowsOneViewWhileTheConditionHoldsAndRunsTheHooksEachTime) {
    ViewsScene scene;
    DotController controller;
    controller.viewsSystem.Assign(scene.views);
    controller.UpdateViewVisible();
    ViewsTDotView* first = controller.View();
    ASSERT_NE(first, nullptr);
    controller.UpdateViewVisible();
    EXPECT_EQ(controller.View(), first);
    EXPECT_EQ(scene.views->ActiveViews(ViewConfigID::Dot).size(), 1u);
    // The second update reuses the view but still runs both show hooks, so they count updates that
    // show, not views opened.
    EXPECT_EQ(controller.onShow, 2);
    EXPECT_EQ(controller.onShowView, 2);

    controller.canShow = false;
    controller.UpdateViewVisible();
    EXPECT_EQ(controller.onHideView, 1);
    EXPECT_TRUE(controller.viewSetInOnHideView);
    EXPECT_FALSE(controller.viewSetInOnHide);  // a plain view reports hidden at once
    EXPECT_EQ(controller.View(), nullptr);
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::Dot));

    controller.Hide();  // nothing shown: only OnHide runs
    // One call came from the update with canShow false and one from this Hide. OnHideView stays at
    // 1 because there was no view left to hide.
    EXPECT_EQ(controller.onHide, 2);
    EXPECT_EQ(controller.onHideView, 1);
}

TEST(ViewEnableController, ViewHiddenBySomeoneElseIsForgottenAndShownAnewNextTime) {
    ViewsScene scene;
    DotController controller;
    controller.viewsSystem.Assign(scene.views);
    controller.Show();
    // Goes past the controller on purpose. View() turning null shows that the controller learns of
    // the hiding without its own Hide being called.
    scene.views->Hide(controller.View());
    EXPECT_EQ(controller.View(), nullptr);
    controller.Show();
    EXPECT_NE(controller.View(), nullptr);
    EXPECT_TRUE(scene.views->IsShow(ViewConfigID::Dot));
}

TEST(ViewControllerFacade, OwnsOneViewAndForgetsItWhenHidden) {
    ViewsScene scene;
    auto* holder = GameObject::Create("Messages");
    ViewControllerFacade<ViewsTPlainView> facade(scene.views, ViewConfigID::FishInfoConfig,
                                                 std::make_shared<ViewsTData>(5), &holder->GetTransform());
    EXPECT_FALSE(facade.ViewLoaded());
    facade.Show();
    ASSERT_TRUE(facade.ViewLoaded());
    // A second Show with a view already open must not open another, hence the count of 1 below.
    facade.Show();
    EXPECT_EQ(scene.views->ActiveViews(ViewConfigID::FishInfoConfig).size(), 1u);
    EXPECT_EQ(facade.View()->GetTransform().Parent(), &holder->GetTransform());
    // Follows the data given to the facade's constructor: the controller that the system holds for
    // this view must carry the value 5.
    auto* controller = dynamic_cast<ViewsTDataController*>(scene.views->GetController(facade.View()));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Data()->value, 5);
    scene.views->Hide(facade.View());
    EXPECT_FALSE(facade.ViewLoaded());
    // After the outside hide the facade must be able to open a view again, and this time it is
    // closed through its own Hide.
    facade.Show();
    facade.Hide();
    EXPECT_FALSE(facade.ViewLoaded());
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
}

TEST(ViewControllerBase, WrongViewOrDataTypeIsACastError) {
    ViewsScene scene;
    ViewsTDataController& controller = *GameObject::Create("C")->AddComponent<ViewsTDataController>();
    ViewsTDotView& dot = *GameObject::Create("D")->AddComponent<ViewsTDotView>();
    // The dot view is a valid view but not the type this controller works with, and the mismatch
    // surfaces as an exception instead of a null view.
    EXPECT_THROW(controller.Enable(&dot), std::bad_cast);
    EXPECT_THROW(controller.Set(std::make_shared<OtherData>()), std::bad_cast);
    controller.Enable(nullptr);  // none stays none
    EXPECT_EQ(controller.View(), nullptr);
}

TEST(ViewAnimateBase, WithoutAnimatorReportsAtOnceWithOneOnlyWhenTheAnimationCalls) {
    ViewsScene scene;
    auto* object = GameObject::Create("Animated");
    auto* view = object->AddComponent<ViewAnimateBase>();
    int shown = 0, hidden = 0;
    view->OnShow().Subscribe([&](IView&) { ++shown; });
    view->OnHide().Subscribe([&](IView&) { ++hidden; });
    view->Show();
    view->Hide();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // From here on Show and Hide no longer report by themselves, so both counters stay at 1 until
    // the animation's callbacks run.
    view->SetAnimator(object->AddComponent<Animator>());
    view->Show();
    view->Hide();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // Called by hand in place of the animation. Each call reports once, taking the counters from 1
    // to 2.
    view->_Show();
    view->_Hide();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 2);
}

namespace {
// Lets a test switch the condition through lookedAt. The views pointer starts null and is set by
// the test before the first update.
class TestPrompt : public BaseInteractionView<ViewsTDotView> {
public:
    bool lookedAt = false;
    ViewsSystem* views = nullptr;

protected:
    ViewsSystem* Views() const override { return views; }
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Dot; }
    bool IsLookedAt() const override { return lookedAt; }
};
}  // namespace

TEST(BaseInteractionView, ShowsItsPromptWhileTheConditionHoldsAndClosesItWhenDisabled) {
    ViewsScene scene;
    auto* prompt = GameObject::Create("Campfire")->AddComponent<TestPrompt>();
    prompt->views = scene.views;
    prompt->UpdateViewVisible();
    EXPECT_EQ(prompt->View(), nullptr);
    prompt->lookedAt = true;
    prompt->UpdateViewVisible();
    // Repeated while the prompt is open, to show that updating again does not stack a second view.
    prompt->UpdateViewVisible();
    ASSERT_NE(prompt->View(), nullptr);
    EXPECT_EQ(scene.views->ActiveViews(ViewConfigID::Dot).size(), 1u);
    // lookedAt is still true here, so it is the disabling alone that closes the prompt.
    prompt->SetEnabled(false);
    EXPECT_EQ(prompt->View(), nullptr);
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::Dot));
    // Hidden by someone else: forgotten, and opened anew next time.
    prompt->SetEnabled(true);
    // The condition still holds, so this update makes sure that a view is open before it is hidden
    // from outside.
    prompt->UpdateViewVisible();
    scene.views->Hide(prompt->View());
    EXPECT_EQ(prompt->View(), nullptr);
    prompt->UpdateViewVisible();
    EXPECT_NE(prompt->View(), nullptr);
}
