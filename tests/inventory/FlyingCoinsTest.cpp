// Coins flying to the HUD coin counter when money comes in: up to ten sprites, a tenth of a
// second apart, each a second on its way and put away on arrival.
#include <gtest/gtest.h>

#include <map>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsStateModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "inventory/counters/AnimatedCoinsView.h"
#include "inventory/counters/AnimatedCoinsViewController.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/trade/AnimatedCoinsModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// When each sprite was seen flying, frame by frame, and where it was.
struct Flight {
    int firstFrame = -1;
    int lastFrame = -1;
};

struct CoinsWatch {
    explicit CoinsWatch(AnimatedCoinsView& view) : view(view) {}
    void Look(int frame) {
        const auto& coins = view.CoinTransforms();
        for (std::size_t i = 0; i < coins.size(); ++i) {
            Transform* coin = coins[i].Get();
            if (!coin || !coin->GetGameObject().ActiveSelf()) continue;
            Flight& flight = flights[static_cast<int>(i)];
            if (flight.firstFrame < 0) flight.firstFrame = frame;
            flight.lastFrame = frame;
        }
    }
    // Steps frames, looking after each; frame 0 is the moment of the request.
    void Run(TestEngine& engine, int frames) {
        Look(0);
        for (int frame = 1; frame <= frames; ++frame) {
            engine.Step(1);
            Look(frame);
        }
    }
    bool AnyFlying() const {
        for (const Handle<Transform>& coin : view.CoinTransforms())
            if (coin.Get() && coin.Get()->GetGameObject().ActiveSelf()) return true;
        return false;
    }
    // Where a sprite shows on the screen: the middle of its rectangle.
    Vector2 Where(int index) const {
        return dynamic_cast<RectTransform&>(*view.CoinTransforms()[static_cast<std::size_t>(index)].Get()).WorldRect().Center();
    }

    AnimatedCoinsView& view;
    std::map<int, Flight> flights;
};

struct FlyingCoinsScene {
    explicit FlyingCoinsScene(TestEngine& engine) {
        playertest::LoadGameScene(engine);
        view = playertest::Shown<AnimatedCoinsView>();
        counter = playertest::Shown<CoinsInfoView>();
    }
    // The middle of the counter's coin as the screen shows it.
    static Vector2 CounterCoin(const CoinsInfoView& counter) {
        return dynamic_cast<RectTransform&>(*counter.CoinTransform()).WorldRect().Center();
    }
    AnimatedCoinsView* view = nullptr;
    CoinsInfoView* counter = nullptr;
};

}  // namespace

TEST(FlyingCoins, CoinsLeaveFromTheStartAndBendTowardTheCounter) {
    TestEngine engine;
    FlyingCoinsScene scene(engine);
    ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::AnimatedCoinsConfig));
    // The coins' layer is always up, over the game: it never counts as an open popup.
    EXPECT_EQ(Find<ViewsStateModel>().OpenPopupsCount(), 0);
    EXPECT_FALSE(Find<ViewsStateModel>().ScreenIsBlocked());
    ASSERT_NE(scene.view, nullptr);
    ASSERT_NE(scene.counter, nullptr);
    ASSERT_EQ(scene.view->CoinTransforms().size(), 10u);
    const Vector2 start{300, 200};
    const Vector2 end = FlyingCoinsScene::CounterCoin(*scene.counter);
    ASSERT_GT(end.y, 900);  // the counter sits at the top, far from the start
    EXPECT_FALSE(CoinsWatch(*scene.view).AnyFlying());

    Find<AnimatedCoinsModel>().PlayCoinsAnimation(65, start);
    CoinsWatch watch(*scene.view);
    // The first coin leaves at once from where the money came from.
    EXPECT_NEAR(watch.Where(0).x, start.x, 0.01f);
    EXPECT_NEAR(watch.Where(0).y, start.y, 0.01f);
    // Half way, the coin has crossed most of the way sideways and less of the way up: its
    // path bends toward the counter.
    engine.Step(30);
    const Vector2 half = watch.Where(0);
    EXPECT_NEAR((half.x - start.x) / (end.x - start.x), 0.75f, 0.03f);
    EXPECT_NEAR((half.y - start.y) / (end.y - start.y), 0.25f, 0.03f);

}

TEST(FlyingCoins, ASaleWorth65FliesTenCoinsATenthApartEachASecondAndPutsEachAwayOnArrival) {
    TestEngine engine;
    FlyingCoinsScene scene(engine);
    const Vector2 end = FlyingCoinsScene::CounterCoin(*scene.counter);
    Find<AnimatedCoinsModel>().PlayCoinsAnimation(65, Vector2{300, 200});
    CoinsWatch watch(*scene.view);
    watch.Run(engine, 180);
    ASSERT_EQ(watch.flights.size(), 10u);
    for (const auto& [index, flight] : watch.flights) {
        EXPECT_NEAR(flight.firstFrame * kFrame, index * 0.1f, 1.5f * kFrame) << "coin " << index;
        EXPECT_NEAR((flight.lastFrame - flight.firstFrame + 1) * kFrame, 1.0f, 1.5f * kFrame) << "coin " << index;
        // Put away where it landed: on the counter's coin.
        EXPECT_NEAR(watch.Where(index).x, end.x, 0.5f) << "coin " << index;
        EXPECT_NEAR(watch.Where(index).y, end.y, 0.5f) << "coin " << index;
    }
    EXPECT_FALSE(watch.AnyFlying());
}

TEST(FlyingCoins, TheCountIsTheAmountHeldBetweenOneAndTen) {
    struct Case {
        int amount;
        std::size_t flying;
    };
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{1, 1}, Case{4, 4}, Case{10, 10}, Case{11, 10}}) {
        TestEngine engine;
        FlyingCoinsScene scene(engine);
        Find<AnimatedCoinsModel>().PlayCoinsAnimation(c.amount, Vector2{100, 100});
        CoinsWatch watch(*scene.view);
        watch.Run(engine, 150);
        EXPECT_EQ(watch.flights.size(), c.flying) << c.amount << " coins";
        EXPECT_FALSE(watch.AnyFlying()) << c.amount << " coins";
    }
}

TEST(FlyingCoins, WithNoCounterShownTheCoinsGoToTheCornerAndFindTheCounterOnceItIsBack) {
    TestEngine engine;
    FlyingCoinsScene scene(engine);
    auto& controllers = Find<ControllersSystem>();
    controllers.Deactivation(ControllerID::CoinsInfoController);
    ASSERT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::CoinsInfo));
    Find<AnimatedCoinsModel>().PlayCoinsAnimation(1, Vector2{400, 300});
    CoinsWatch watch(*scene.view);
    watch.Run(engine, 70);
    EXPECT_NEAR(watch.Where(0).x, 0, 0.5f);
    EXPECT_NEAR(watch.Where(0).y, 0, 0.5f);

    controllers.Activation(ControllerID::CoinsInfoController);
    const CoinsInfoView* counter = playertest::Shown<CoinsInfoView>();
    ASSERT_NE(counter, nullptr);
    engine.Step(1);
    Find<AnimatedCoinsModel>().PlayCoinsAnimation(1, Vector2{400, 300});
    watch.Run(engine, 70);
    EXPECT_NEAR(watch.Where(0).x, FlyingCoinsScene::CounterCoin(*counter).x, 0.5f);
    EXPECT_NEAR(watch.Where(0).y, FlyingCoinsScene::CounterCoin(*counter).y, 0.5f);

    // Hidden again after it was found: the coins do not fly to where the hidden one was kept.
    controllers.Deactivation(ControllerID::CoinsInfoController);
    Find<AnimatedCoinsModel>().PlayCoinsAnimation(1, Vector2{400, 300});
    watch.Run(engine, 70);
    EXPECT_NEAR(watch.Where(0).x, 0, 0.5f);
    EXPECT_NEAR(watch.Where(0).y, 0, 0.5f);
}

TEST(FlyingCoins, ANewFlyRestartsTheSpritesFromTheFirst) {
    TestEngine engine;
    FlyingCoinsScene scene(engine);
    auto& model = Find<AnimatedCoinsModel>();
    model.PlayCoinsAnimation(3, Vector2{100, 100});
    engine.Step(30);
    CoinsWatch watch(*scene.view);
    ASSERT_TRUE(watch.AnyFlying());
    model.PlayCoinsAnimation(1, Vector2{700, 150});
    // The first sprite, half way on its first flight, starts over from the new place.
    EXPECT_NEAR(watch.Where(0).x, 700, 0.01f);
    EXPECT_NEAR(watch.Where(0).y, 150, 0.01f);
    engine.Step(30);
    EXPECT_TRUE(scene.view->CoinTransforms()[0].Get()->GetGameObject().ActiveSelf()) << "its old flight was stopped";
    engine.Step(32);
    EXPECT_FALSE(scene.view->CoinTransforms()[0].Get()->GetGameObject().ActiveSelf());
}

TEST(FlyingCoins, TenAtMostAndNoMoreThanTheViewHasSprites) {
    struct Case {
        int sprites;
        int amount;
        std::size_t flying;
    };
    for (const Case c : {Case{3, 10, 3}, Case{12, 65, 10}, Case{12, 11, 10}, Case{12, 0, 1}}) {
        const std::string name = std::to_string(c.amount) + " coins, " + std::to_string(c.sprites) + " sprites";
        TestEngine engine;
        Json coins = Json::array(), refs = Json::array();
        for (int i = 0; i < c.sprites; ++i) {
            const std::string coin = "Coin" + std::to_string(i);
            refs.push_back({{"ref", "/Coins/" + coin}});
            // Every other coin has no child to spin: it still flies.
            Json object = {{"name", coin}, {"transform", {{"type", "RectTransform"}}}};
            if (i % 2 == 0) object["children"] = Json::array({{{"name", "Sprite"}}});
            coins.push_back(object);
        }
        Json scene = {{"objects", Json::array({
                          {{"name", "Requests"}, {"components", Json::array({{{"type", "AnimatedCoinsModel"}}})}},
                          {{"name", "Coins"},
                           {"transform", {{"type", "RectTransform"}}},
                           {"components", Json::array({{{"type", "AnimatedCoinsView"}, {"coinTransforms", refs}},
                                                       {{"type", "AnimatedCoinsViewController"}}})},
                           {"children", coins}}})}};
        SceneManager::RegisterScene("FewCoins", scene);
        SceneManager::LoadScene("FewCoins");
        auto* view = SceneManager::FindObjectOfType<AnimatedCoinsView>();
        auto* controller = SceneManager::FindObjectOfType<AnimatedCoinsViewController>();
        auto* model = SceneManager::FindObjectOfType<AnimatedCoinsModel>();
        ASSERT_TRUE(view && controller && model) << name;
        controller->animatedCoinsModel.Assign(model);
        controller->Enable(view);
        model->PlayCoinsAnimation(c.amount, Vector2{50, 50});
        CoinsWatch watch(*view);
        watch.Run(engine, 150);
        EXPECT_EQ(watch.flights.size(), c.flying) << name;
        EXPECT_FALSE(watch.AnyFlying()) << name;
        // No counter in this scene: every coin went to the corner.
        for (const auto& [index, flight] : watch.flights) {
            EXPECT_NEAR(watch.Where(index).x, 0, 0.5f) << name << ", coin " << index;
            EXPECT_NEAR(watch.Where(index).y, 0, 0.5f) << name << ", coin " << index;
        }
    }
}

TEST(FlyingCoins, CoinsFindTheCounterWhereTheScreenShowsItFromTheStartAndAfterTheScreenChanged) {
    TestEngine engine;
    FlyingCoinsScene scene(engine);
    {
        // The first request of the game, before anything measured the counter or the coins.
        Find<AnimatedCoinsModel>().PlayCoinsAnimation(1, Vector2{10, 10});
        CoinsWatch watch(*scene.view);
        EXPECT_NEAR(watch.Where(0).x, 10, 0.5f) << "leaving at the start";
        EXPECT_NEAR(watch.Where(0).y, 10, 0.5f) << "leaving at the start";
        watch.Run(engine, 70);
        const Vector2 coin = FlyingCoinsScene::CounterCoin(*scene.counter);
        EXPECT_NEAR(watch.Where(0).x, coin.x, 0.5f) << "at the start";
        EXPECT_NEAR(watch.Where(0).y, coin.y, 0.5f) << "at the start";
    }
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
        Screen::SetResolution(width, height);
        engine.Step(2);
        // Nothing has asked where the counter is since the screen changed.
        Find<AnimatedCoinsModel>().PlayCoinsAnimation(1, Vector2{10, 10});
        CoinsWatch watch(*scene.view);
        watch.Run(engine, 70);
        const Vector2 coin = FlyingCoinsScene::CounterCoin(*scene.counter);
        EXPECT_NEAR(watch.Where(0).x, coin.x, 0.5f) << width << "x" << height;
        EXPECT_NEAR(watch.Where(0).y, coin.y, 0.5f) << width << "x" << height;
    }
}
