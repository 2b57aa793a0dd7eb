// The tutorial's highlights lift one element above the dark overlay while enabled and drop it
// back when disabled, through the safe activate and deactivate helpers that add them.
#include <gtest/gtest.h>

#include "core/helpers/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/tutorial/TutorialHilight.h"
#include "tests/fishing/FishingScene.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Builds a bare UI element; without a parent it becomes a root. Leaving out the canvas lets a test
// check that the highlight adds one.
GameObject* Element(const char* name, GameObject* parent, bool ownCanvas) {
    auto* object = GameObject::Create(name, std::make_unique<RectTransform>(), parent ? &parent->GetTransform() : nullptr);
    if (ownCanvas) object->AddComponent<Canvas>();
    return object;
}

}  // namespace

TEST(TutorialHilight, EnabledItLiftsTheElementsCanvasToItsOwnOrderHundredAndDisabledItDropsItBack) {
    TestEngine engine;
    engine.EmptyScene();
    // The root has a canvas of its own, so the buttons' canvases are nested under it.
    GameObject* root = Element("Root", nullptr, true);
    struct Case {
        const char* name;
        bool ownCanvas;
    };
    for (const Case c : {Case{"WithCanvas", true}, Case{"WithoutCanvas", false}}) {
        GameObject* button = Element(c.name, root, c.ownCanvas);
        // Adds the highlight when the element lacks it, enables it and returns it.
        auto* hilight = Extensions::SafeActivateComponent<TutorialHilight>(*button);
        ASSERT_NE(hilight, nullptr) << c.name;
        Canvas* canvas = button->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr) << c.name << ": an element without a canvas gets one";
        EXPECT_TRUE(canvas->OverrideSorting()) << c.name;
        EXPECT_EQ(canvas->SortingOrder(), 100) << c.name;
        Extensions::SafeDeactivateComponent<TutorialHilight>(button);
        // The same canvas pointer is read after the switch-off: a canvas that was added stays on
        // the element and only its sorting is reset.
        EXPECT_FALSE(canvas->OverrideSorting()) << c.name;
        EXPECT_EQ(canvas->SortingOrder(), 0) << c.name;
        // Getting the same pointer back shows that the existing highlight was enabled again.
        EXPECT_EQ(Extensions::SafeActivateComponent<TutorialHilight>(*button), hilight) << c.name << ": enabled again, not added twice";
        EXPECT_EQ(canvas->SortingOrder(), 100) << c.name;
    }
}

TEST(TutorialHilight, TheAnimatedKindPulsesWhileEnabledAndSettlesToIdleOneFrameAfter) {
    TestEngine engine;
    fishing_test::LoadFishingScene();
    engine.Step(1);
    GameObject* root = Element("Root", nullptr, true);
    GameObject* button = Element("SellButton", root, true);
    auto* hilight = Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*button);
    EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 100);
    // The button was built without an animator, so this one comes from the highlight, with its
    // controller already set and the pulse playing.
    Animator* animator = hilight->GetAnimator();
    ASSERT_NE(animator, nullptr) << "an element without an animator gets one";
    EXPECT_EQ(animator->ControllerName(), "TutorialHilight");
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse"));
    // Lets the pulse run far enough to move the scale clearly off 1, so that the return to exactly
    // 1 below means something.
    engine.Step(20);
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.01f) << "it pulses";

    Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(button);
    EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the idle state plays at once";
    // The animator has to run one frame in the idle state to write the scale back to 1. Switched
    // off at once, it would leave the button at whatever size the pulse had reached.
    EXPECT_TRUE(animator->Enabled()) << "and is applied for one more frame";
    engine.Step(1);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1);

    // Lifted again before the switch-off comes, it keeps pulsing.
    Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*button);
    Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(button);
    // No frame passes between these three calls, so the switch-off waiting from the disable must
    // be cancelled by the second enable.
    Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*button);
    // Three frames outlast the one-frame delay, so a switch-off still pending would have shown by
    // now.
    engine.Step(3);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse"));
}
