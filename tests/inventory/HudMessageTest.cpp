// The HUD message over the game's own scene: a pinned tool icon stays until it is removed and
// then fades after a short hold; a passing message reveals, holds and fades, restarts on the
// next one and never takes a pin's place; the glow takes the colour flag as it stood when
// the message was shown; and a pin made while the message was off the screen is drawn at the
// next message event.
#include <gtest/gtest.h>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/messages/MessagesView.h"
#include "inventory/messages/MessagesViewModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kHatchet = "Items/tools/tool_hatchet";
constexpr const char* kShovel = "Items/tools/tool_shovel";

class HudMessage : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override {
        playertest::LoadGameScene(engine);
        // The spawn looks at nothing that wants a tool, so nothing is pinned yet.
        ASSERT_FALSE(Model().HasPinnedMessage());
        ASSERT_NE(View(), nullptr);
    }
    static MessagesViewModel& Model() { return Find<MessagesViewModel>(); }
    static MessagesView* View() { return playertest::Shown<MessagesView>(); }
    static float Alpha() { return View()->Alpha(); }
    static const std::string& Icon() { return View()->Icon(); }
    void Wait(float seconds) { engine.Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    static std::string BaitIcon() { return Find<ItemDbModel>().GetBaitData(BaitID::worms_1)->Icon(); }
};

}  // namespace

TEST_F(HudMessage, APassingMessageRevealsHoldsAndFadesOutOnTheViewsTimes) {
    MessagesView& view = *View();
    ASSERT_FLOAT_EQ(view.RevealAnimationTime(), 0.3f);
    ASSERT_FLOAT_EQ(view.HoldMessageTime(), 0.5f);
    ASSERT_FLOAT_EQ(view.FadeAnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "nothing to show yet";

    Model().AddBaitMessage(BaitID::worms_1);
    EXPECT_EQ(Icon(), BaitIcon());
    EXPECT_EQ(view.GetTransform().LocalScale().x, 0) << "it pops in from nothing";
    Wait(0.15f);
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f) << "still revealing";
    Wait(0.35f);  // 0.5 s: held
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1);
    Wait(0.55f);  // 1.05 s: fading
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f);
    Wait(0.35f);  // 1.4 s: gone
    EXPECT_FLOAT_EQ(Alpha(), 0);

    Model().AddFishMessage(FishID::Fish1);
    EXPECT_EQ(Icon(), Find<ItemDbModel>().GetFishData(FishID::Fish1)->Icon());
    EXPECT_EQ(Model().PinnedMessage(), nullptr) << "a passing message is never pinned";
}

TEST_F(HudMessage, ANewPassingMessageStopsTheFadingOneAndRunsItsFullTime) {
    Model().AddBaitMessage(BaitID::worms_1);
    Wait(1.0f);  // the first is fading
    ASSERT_LT(Alpha(), 0.95f);
    Model().AddFishMessage(FishID::Fish2);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "the new message starts from nothing";
    // The first message's fade would have ended 0.3 s from here.
    Wait(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "held for the new message's own time";
    Wait(0.75f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(HudMessage, APinStaysUntilRemovedAndAPassingMessageNeverReplacesIt) {
    Model().PinMessage(ToolID::tool_hatchet);
    EXPECT_EQ(Icon(), kHatchet);
    Wait(3.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "a pin does not fade";

    Model().AddBaitMessage(BaitID::worms_1);
    EXPECT_EQ(Icon(), kHatchet) << "the bait message is ignored";
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // Another pin takes the place of the first at once and stays.
    Model().PinMessage(ToolID::tool_shovel);
    EXPECT_EQ(Icon(), kShovel);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // Removed, the shovel stays through the reveal and the hold, then fades out.
    Model().RemovePinedMessage();
    EXPECT_FALSE(Model().HasPinnedMessage());
    Wait(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Icon(), kShovel);
    Wait(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(HudMessage, APinMadeWhileAPassingMessageFadesRevealsAndStays) {
    Model().AddBaitMessage(BaitID::worms_1);
    Wait(1.0f);
    ASSERT_LT(Alpha(), 0.95f);
    Model().PinMessage(ToolID::tool_hatchet);
    EXPECT_EQ(Icon(), kHatchet);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the earlier fade does not take the pin down";
}

TEST_F(HudMessage, RemovingWhenNothingIsPinnedRaisesNothing) {
    int removed = 0;
    Subscriptions bag;
    bag.Add(Model().OnRemovePinnedMessage, [&] { ++removed; });
    Model().RemovePinedMessage();
    EXPECT_EQ(removed, 0);
    Model().PinMessage(ToolID::tool_hatchet);
    Model().RemovePinedMessage();
    Model().RemovePinedMessage();
    EXPECT_EQ(removed, 1);
}

TEST_F(HudMessage, TheGlowTakesTheColourFlagAsItStoodWhenTheMessageWasShown) {
    MessagesView& view = *View();
    ASSERT_NE(view.DefaultColor(), view.NotEnoughColor());
    Model().SetNotEnoughColor();
    Model().PinMessage(ToolID::tool_hatchet);
    EXPECT_EQ(view.BackgroundGlow()->GetColor(), view.NotEnoughColor());
    // Changing the flag after the pin has been shown changes nothing on the screen...
    Model().SetDefaultColor();
    engine.Step(5);
    EXPECT_EQ(view.BackgroundGlow()->GetColor(), view.NotEnoughColor());
    // ...until the next message.
    Model().PinMessage(ToolID::tool_shovel);
    EXPECT_EQ(view.BackgroundGlow()->GetColor(), view.DefaultColor());
}

TEST_F(HudMessage, APinMadeWhileTheMessageIsOffTheScreenIsDrawnAtTheNextMessageEvent) {
    auto& controllers = Find<ControllersSystem>();
    // Taken off the screen with a shovel pinned at full alpha.
    Model().PinMessage(ToolID::tool_shovel);
    Wait(1.0f);
    ASSERT_FLOAT_EQ(Alpha(), 1);
    controllers.Deactivation(ControllerID::MessagesController);
    ASSERT_EQ(View(), nullptr);
    Model().PinMessage(ToolID::tool_hatchet);
    controllers.Activation(ControllerID::MessagesController);
    ASSERT_NE(View(), nullptr);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "shown again, the view starts hidden";

    // The next message is a passing one: it never replaces the pin, and it draws it.
    Model().AddBaitMessage(BaitID::worms_1);
    EXPECT_EQ(Icon(), kHatchet);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

// A pin that was made and removed while the message was away left nothing on the screen:
// its removal must not flash whatever icon the view held from before.
TEST_F(HudMessage, RemovingAPinThatWasNeverDrawnShowsNothing) {
    auto& controllers = Find<ControllersSystem>();
    Model().AddFishMessage(FishID::Fish3);
    Wait(2.0f);
    controllers.Deactivation(ControllerID::MessagesController);
    Model().PinMessage(ToolID::tool_hatchet);
    controllers.Activation(ControllerID::MessagesController);
    Model().RemovePinedMessage();
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step(1);
        ASSERT_FLOAT_EQ(Alpha(), 0) << "frame " << frame;
    }
}

TEST_F(HudMessage, TheTestEntriesPassTheFirstBaitAndTheFirstFish) {
    Model().Test_BaitMessage();
    EXPECT_EQ(Icon(), BaitIcon());
    Model().Test_FishMessage();
    EXPECT_EQ(Icon(), Find<ItemDbModel>().GetFishData(FishID::Fish1)->Icon());
}
