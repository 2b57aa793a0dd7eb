// The lure: switched off in the game, its dormant buying and timer steps, and its panel.
#include <gtest/gtest.h>

#include "core/controllers/ControllersModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/ui/EventSystem.h"
#include "fishing/lure/LureController.h"
#include "fishing/lure/LureViewController.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

// The purse gets 500 coins first, well above the price of 100 that the panel shows, so a refused
// buy can't be put down to too little money. The balance is then compared with the one taken just
// before the request.
TEST(Lure, TheGameNeverOffersTheLureAndItNeverBecomesActive) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(3);
    auto& lure = Model<LureModel>();
    auto& coins = Model<CoinsModel>();
    coins.AddCoins(500, AddCoinsType::Undefined);
    const int before = coins.Coins();

    lure.TryBuyLure();
    engine.Step(3);
    EXPECT_FALSE(lure.IsActive()) << "nothing answers the buy request";
    EXPECT_EQ(coins.Coins(), before);
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::LureConfig));
}

// The controller is built by hand and given the scene's models, and its steps are called directly.
// The engine is never stepped here, so the active time moves only by the seconds passed to
// UpdateStep.
TEST(Lure, DormantStepsBuyOnceForThePriceAndEndAfterTheActiveTime) {
    TestEngine engine;
    LoadFishingScene();
    auto& lure = Model<LureModel>();
    auto& coins = Model<CoinsModel>();
    // The purse is emptied before the price is added, so the balance is exactly the price whatever
    // the scene started with.
    coins.RemvoeCoins(coins.Coins(), RemoveCoinsType::Undefined);
    coins.AddCoins(lure.Price(), AddCoinsType::Undefined);
    LureController controller;
    ASSERT_TRUE(controller.lureModel.Assign(&lure));
    ASSERT_TRUE(controller.coinsModel.Assign(&coins));
    std::vector<float> timersSeen;
    Subscriptions bag;
    // Reads the timer inside the change event, which shows whether the timer was set before or
    // after listeners were told.
    bag.Add(lure.OnIsActiveChanged, [&] { timersSeen.push_back(lure.Timer()); });

    controller.OnTryBuyLure();
    EXPECT_TRUE(lure.IsActive());
    EXPECT_EQ(coins.Coins(), 0) << "exactly the price buys it";
    EXPECT_FLOAT_EQ(lure.Timer(), 120);
    EXPECT_EQ(timersSeen, (std::vector<float>{0})) << "listeners still see the old timer";

    // The price is put back so that the second buy could be paid for; only the lure being active
    // can stop it.
    coins.AddCoins(lure.Price(), AddCoinsType::Undefined);
    controller.OnTryBuyLure();
    EXPECT_EQ(coins.Coins(), lure.Price()) << "a second buy while active does nothing";

    // 119 steps of one second leave 1 s of the 120, so the lure is still active. The step after
    // the loop uses up that second and ends it.
    for (int second = 1; second < 120; ++second) controller.UpdateStep(1);
    EXPECT_TRUE(lure.IsActive());
    controller.UpdateStep(1);
    EXPECT_FALSE(lure.IsActive()) << "over after 120 s";
    EXPECT_FLOAT_EQ(lure.Timer(), 0);

    lure.Deactivate();
    // Starts again from an empty purse to leave the balance one coin below the price; together
    // with the first buy this pins the limit at "price or more".
    coins.RemvoeCoins(coins.Coins(), RemoveCoinsType::Undefined);
    coins.AddCoins(lure.Price() - 1, AddCoinsType::Undefined);
    controller.OnTryBuyLure();
    EXPECT_FALSE(lure.IsActive()) << "one coin short buys nothing";
    EXPECT_EQ(coins.Coins(), lure.Price() - 1);
}

// The panel is driven only through the model's events and its own button. Without a controller
// answering, a tap just raises the request, so the test activates and deactivates the lure itself.
TEST(Lure, ThePanelOffersTheBuyAtItsPriceAndShowsTheTimeLeftWhileActive) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& lure = Model<LureModel>();
    auto& views = Model<ViewsSystem>();
    int buyRequests = 0;
    Subscriptions bag;
    bag.Add(lure.OnTryBuyLure, [&] { ++buyRequests; });

    auto* view = views.Show<LureView>(ViewConfigID::LureConfig);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->BuyLureObject() && view->LureActiveObject() && view->LurePriceText() && view->TimerText());
    EXPECT_EQ(view->LurePriceText()->GetText(), "100");
    EXPECT_TRUE(view->BuyLureObject()->ActiveSelf());
    EXPECT_FALSE(view->LureActiveObject()->ActiveSelf());

    const Vector2 buy = EventSystem::ScreenCenterOf(*view->BuyLureObject());
    EventSystem::Down(buy);
    EventSystem::Up(buy);
    EXPECT_EQ(buyRequests, 1) << "the buy button asks the model";

    lure.Activate();
    EXPECT_FALSE(view->BuyLureObject()->ActiveSelf());
    EXPECT_TRUE(view->LureActiveObject()->ActiveSelf());
    // The text is written while the change event is being handled, when the timer is still 0. The
    // next frame reads 120 s and shows 02:00.
    EXPECT_EQ(view->TimerText()->GetText(), "Time: 00:00") << "the change is announced before the timer is set";
    engine.Step(1);
    EXPECT_EQ(view->TimerText()->GetText(), "Time: 02:00");
    // 65.7 s is one minute and 5.7 s; the fraction is dropped, not rounded, which gives 01:05.
    lure.SetTimer(65.7f);
    engine.Step(1);
    EXPECT_EQ(view->TimerText()->GetText(), "Time: 01:05") << "refreshed every frame";

    lure.Deactivate();
    EXPECT_TRUE(view->BuyLureObject()->ActiveSelf()) << "the buy group returns";
    EXPECT_FALSE(view->LureActiveObject()->ActiveSelf());

    views.Hide(view);
    engine.Step(1);
    // The click handler is called directly, since a hidden button can't be tapped. The count stays
    // at the 1 from the earlier tap.
    view->BuyClick();
    EXPECT_EQ(buyRequests, 1) << "hidden, the panel is no longer wired";
}

TEST(Lure, TimerTextShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 59.99 stays at 00:59 because seconds are cut off, not rounded. 6000 s is 100 minutes, so the
    // minutes may grow past two digits instead of wrapping into hours. A negative time shows as
    // zero.
    const Case cases[] = {{120, "Time: 02:00"}, {0, "Time: 00:00"}, {59.99f, "Time: 00:59"},
                          {6000, "Time: 100:00"}, {-3, "Time: 00:00"}};
    for (const Case& c : cases) EXPECT_EQ(LureViewController::TimerText(c.seconds), c.text) << c.seconds;
}
