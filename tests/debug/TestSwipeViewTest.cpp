// The swipe test view: its snap positions, the growth of the buttons near the scroll position
// and the glide to the nearest button once let go.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "debug/swipe/TestSwipeView.h"
#include "tests/quests/QuestsScene.h"

using namespace quests_test;

namespace {

// Shows the swipe view and finds its scrollbar, throwing if either is missing, so the tests can
// use both pointers unchecked.
struct SwipeScene {
    TestEngine engine;
    TestSwipeView* view = nullptr;
    Scrollbar* bar = nullptr;
    SwipeScene() {
        LoadQuestsScene(engine, "SwipeScene");
        view = Model<ViewsSystem>().Show<TestSwipeView>(ViewConfigID::TestSwipeConfig);
        if (!view) throw std::runtime_error("the swipe view did not show");
        bar = view->GetGameObject().GetComponentInChildren<Scrollbar>();
        if (!bar) throw std::runtime_error("no scrollbar");
    }
    // Reads one axis of the button's scale; buttons are found by names counted from 0.
    float ScaleOf(int button) const {
        return view->GetTransform().Find("Swipe/Content/Button" + std::to_string(button))->LocalScale().x;
    }
};

}  // namespace

TEST(TestSwipeView, FiveButtonsSnapAtQuartersAndTheCentreOneGrowsMost) {
    SwipeScene s;
    s.view->OnBeginDrag();  // held: no snapping
    s.bar->SetValue(0.5f);
    s.engine.Step(1);
    ASSERT_EQ(s.view->Positions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    // Growth fades to nothing at a distance of 0.3: a neighbour 0.25 away gets 1 + (1 - 0.8333) ×
    // 0.5, about 1.083, and the outer buttons at 0.5 away stay at 1.
    const float neighbour = 1 + (1 - 0.25f / 0.3f) * 0.5f;
    const float expected[] = {1, neighbour, 1.5f, neighbour, 1};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.ScaleOf(i), expected[i], 1e-4f) << "button " << i;
}

TEST(TestSwipeView, LetGoItGlidesToTheNearestButtonAndHeldItStays) {
    SwipeScene s;
    s.view->OnBeginDrag();
    s.bar->SetValue(0.3f);
    s.engine.Step(5);
    EXPECT_FLOAT_EQ(s.bar->Value(), 0.3f) << "no snapping while dragged";
    s.view->OnEndDrag();
    s.engine.Step(1);
    // From 0.3 the nearest position is 0.25, so the first frame moves the bar to 0.295.
    EXPECT_NEAR(s.bar->Value(), 0.3f + (0.25f - 0.3f) * 0.1f, 1e-5f);  // a tenth of the way
    s.engine.Step(200);
    EXPECT_NEAR(s.bar->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(s.ScaleOf(1), 1.5f, 1e-3f);
    // Button 3 sits at 0.75, half the bar away, and is back to its plain size.
    EXPECT_FLOAT_EQ(s.ScaleOf(3), 1.0f);
}

// Positions are spread from 0 to 1 across the buttons, and a single button gives no spacing.
TEST(TestSwipeView, ATemplateWithFewerThanTwoButtonsIsRefused) {
    TestEngine engine;
    // Lists the texts of the errors this load is meant to log.
    ExpectErrors expected{"Cannot load scene OneButtonSwipe", "scrollButtons: at least two buttons"};
    Json one = {{"objects", Json::array({{{"name", "Row"},
                                          {"components", Json::array({{{"type", "Button"}},
                                                                      {{"type", "TestSwipeView"},
                                                                       {"scrollButtons", Json::array({{{"ref", "/Row"}, {"component", "Button"}}})}}})}}})}};
    SceneManager::RegisterScene("OneButtonSwipe", one);
    SceneManager::LoadScene("OneButtonSwipe");
    // The refusal costs the whole scene: none is left loaded under that name.
    EXPECT_EQ(SceneManager::GetSceneByName("OneButtonSwipe"), nullptr);
}
