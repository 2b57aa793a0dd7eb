// The HUD quests button: on the HUD from the start, lit while any quest's reward waits, lifted
// for the tutorial while it asks, and a tap plays the click and then opens the quests window.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "quests/window/QuestsButtonView.h"
#include "quests/window/QuestsButtonViewModel.h"
#include "services/tutorial/TutorialHilight.h"
#include "tests/quests/QuestsWindowScene.h"

using namespace queststest;
using playertest::Shown;

namespace {

// A button without a highlight object counts as unlit, so the null test has to come before
// ActiveSelf.
bool Lit(const QuestsButtonView& button) { return button.Highlight() && button.Highlight()->ActiveSelf(); }

}  // namespace

TEST(QuestsButton, LightsWhileAnyRewardWaitsAndGoesOutOnceItIsTaken) {
    TestEngine engine;
    queststest::LoadGameScene(engine);
    QuestsButtonView* button = Shown<QuestsButtonView>();
    ASSERT_NE(button, nullptr) << "the button is on the HUD";
    EXPECT_FALSE(Lit(*button));
    IQuest& gold = Quest(QuestType::CollectGold);
    // One short of the target must not light the button. No frame is stepped between the changes
    // and the checks, so the highlight has to follow the data at once.
    gold.Data()->SetProgress(gold.requiaredProgress() - 1);
    EXPECT_FALSE(Lit(*button));
    gold.Data()->SetProgress(gold.requiaredProgress());
    EXPECT_TRUE(Lit(*button)) << "progress reaching the target lights it";
    // Taking the reward puts another quest in the slot, so gold is not used after this line.
    ASSERT_TRUE(gold.TryReciveReward());
    EXPECT_FALSE(Lit(*button)) << "the replacement quest starts from nothing";
}

TEST(QuestsButton, ATapClicksAndThenOpensTheWindow) {
    TestEngine engine;
    queststest::LoadGameScene(engine);
    // Both subscriptions write to one list, which lets the comparison below check the order as
    // well as the events. The bag is declared after the list and so lets go of it first.
    std::vector<std::string> happened;
    Subscriptions bag;
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { happened.push_back(std::string(EnumName(id))); });
    bag.Add(Find<QuestsViewModel>().OnSetShowChanged, [&] { happened.push_back("open"); });
    playertest::TapChild(*Shown<QuestsButtonView>(), "Button");
    engine.Step(1);
    EXPECT_EQ(happened, (std::vector<std::string>{"Click", "open"}));
    EXPECT_NE(Window(), nullptr);
}

TEST(QuestsButton, TheTutorialLiftsItAboveItsOverlayWhileItAsks) {
    TestEngine engine;
    queststest::LoadGameScene(engine);
    QuestsButtonView* button = Shown<QuestsButtonView>();
    ASSERT_NE(button, nullptr);
    // Looks the component up on each call, since it may not exist before the first request, and
    // tests Enabled because it may stay on the object switched off.
    const auto lifted = [&] {
        auto* hilight = button->GetGameObject().GetComponent<TutorialHilight>();
        return hilight && hilight->Enabled();
    };
    auto& model = Find<QuestsButtonViewModel>();
    model.SetTutorialHilight(true);
    EXPECT_TRUE(lifted());
    model.SetTutorialHilight(false);
    EXPECT_FALSE(lifted());
    model.SetTutorialHilight(true);
    EXPECT_TRUE(lifted()) << "and again";
}

TEST(QuestsButton, ItsHighlightShowsOnAskingAndAClickIsReportedOnce) {
    TestEngine engine;
    queststest::LoadGameScene(engine);
    QuestsButtonView* button = Shown<QuestsButtonView>();
    ASSERT_NE(button, nullptr);
    // Sets the highlight on the view directly, while no reward is waiting.
    button->SetHlight(true);
    EXPECT_TRUE(Lit(*button));
    button->SetHlight(false);
    EXPECT_FALSE(Lit(*button));
    // A count and not a flag, so a click reported twice fails.
    int clicks = 0;
    Subscriptions bag;
    bag.Add(button->OnClick, [&] { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 1);
}
