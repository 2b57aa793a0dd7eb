// The HUD with its quests button and the quests window, drawn offscreen at the two landscape
// phone sizes and kept for a person to look at (output/screens/): the HUD as a new game starts
// it, the button lit once a reward waits, and the window with a quest ready to be taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "inventory/currency/PearlsModel.h"
#include "quests/window/QuestsButtonView.h"
#include "tests/quests/QuestsWindowScene.h"
#include "tests/screens/OffscreenShots.h"

using namespace queststest;

using namespace offscreen_shots;

namespace {

class QuestsScreenshots : public OffscreenShots {
protected:
    void SetUp() override {
        std::string error;
        if (!OpenWindow(error)) GTEST_SKIP() << "no offscreen window: " << error;
        queststest::LoadGameScene(*engine);
    }

    std::vector<std::uint8_t> Take(const std::string& name, int frames = 30) {
        return OffscreenShots::Take(name, frames);
    }

};

}  // namespace

TEST_P(QuestsScreenshots, TheHudsQuestsButtonAndTheQuestsWindow) {
    Find<PearlsModel>().SetPearls(50);
    ASSERT_NE(playertest::Shown<QuestsButtonView>(), nullptr);
    const auto hud = Take("quests-hud");
    MakeTakeable(QuestType::ReceiveRodCards);
    const auto lit = Take("quests-hud-lit");
    EXPECT_NE(hud, lit) << "the button's highlight is drawn";
    Open(*engine);
    const auto open = Take("quests-window", 40);
    EXPECT_NE(open, lit) << "the window is drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuestsScreenshots, ::testing::ValuesIn(Sizes), SizeName);
