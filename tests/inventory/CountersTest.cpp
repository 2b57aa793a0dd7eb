// The HUD coin and pearl counters over the game's own scene: each mirrors its currency at
// once, the coin glow pulses only when the amount grows, the pearl holder bounces only on a
// gain, and the pearl add button opens the store unless the store is blocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/audio/AudioSystem.h"
#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "fishing/MiniGameStateModel.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/counters/PearlsView.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "services/store/StoreViewModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/PlayerDeathModel.h"
#include "world/player/PlayerHealthModel.h"

using namespace game;
using playertest::Find;

namespace {

// The time one engine step covers, used to turn counted frames into seconds.
constexpr float kFrame = 1.0f / 60.0f;

// The scene is loaded before the handlers are attached, so clicks and openings during loading are
// not counted. The handlers hold a pointer to this object and the engine is kept by reference: do
// not copy or move it, and declare it after the TestEngine.
struct CountersScene {
    explicit CountersScene(TestEngine& engine) : engine(engine) {
        playertest::LoadGameScene(engine);
        // Adds the bool Show(), so an announced opening counts 1 and a closing counts 0. The click
        // counter below works the same way with its comparison.
        bag.Add(Find<StoreViewModel>().OnSetShowChanged, [this] { storeOpened += Find<StoreViewModel>().Show(); });
        bag.Add(AudioSystem::Instance()->OnPlayed, [this](AudioID id) { clicks += id == AudioID::Click; });
    }
    // Looks the view up on each call. Ask again after a hide and show instead of relying on a
    // pointer taken earlier.
    static CoinsInfoView* Coins() { return playertest::Shown<CoinsInfoView>(); }
    static PearlsView* Pearls() { return playertest::Shown<PearlsView>(); }
    static bool Shown(ViewConfigID id) { return Find<ViewsSystem>().IsShow(id); }
    // Lets a running pulse or bounce run out.
    void Settle() { engine.Step(120); }

    TestEngine& engine;
    Subscriptions bag;
    int storeOpened = 0;
    int clicks = 0;
};

}  // namespace

TEST(CoinsCounter, ShowsTheCoinsOwnedOnTheHudFromTheStart) {
    TestEngine engine;
    CountersScene scene(engine);
    ASSERT_TRUE(scene.Shown(ViewConfigID::CoinsInfo));
    ASSERT_NE(scene.Coins(), nullptr);
    // The first start's grant is on the counter, and the counter never offers the store.
    EXPECT_EQ(scene.Coins()->CoinsValue()->GetText(), std::to_string(Find<CoinsModel>().Coins()));
    EXPECT_EQ(scene.Coins()->DisplayedCoinsValue(), Find<CoinsModel>().Coins());
    EXPECT_FALSE(scene.Coins()->IsStoreButtonActive());
    // Lifting the store block is what brings the pearl add button back, so this checks that the
    // coin counter does not react to it in the same way.
    Find<StoreViewModel>().SetShowBlock(false);
    EXPECT_FALSE(scene.Coins()->IsStoreButtonActive());
}

TEST(CoinsCounter, AGainShowsAtOnceAndPulsesTheGlowForItsDurationALossOnlyChangesTheText) {
    TestEngine engine;
    CountersScene scene(engine);
    CoinsInfoView& view = *scene.Coins();
    auto& coins = Find<CoinsModel>();
    // Brings the balance to exactly 100 whatever the first grant was: from 30 it adds 70. Settle
    // then runs 2 s, so the scale read next is the resting one and not a frame of this gain's own
    // pulse.
    coins.AddCoins(100 - coins.Coins(), AddCoinsType::LootboxReward);
    scene.Settle();
    ASSERT_EQ(view.CoinsValue()->GetText(), "100");
    const Vector3 restScale = view.IconGlowGroup()->LocalScale();
    EXPECT_EQ(restScale, view.IconGlowGroupOriginalScale());
    const float duration = view.PulseAnimationDuration();
    ASSERT_GT(duration, 0.1f);

    // 100 -> 140: the text at once, before any frame, and the pulse starts over its full time.
    coins.AddCoins(40, AddCoinsType::SellFish);
    EXPECT_EQ(view.CoinsValue()->GetText(), "140");
    // The pulse time counts down from the full duration, and no step has run since the gain, so it
    // must still be whole here.
    EXPECT_FLOAT_EQ(view.PulseAnimationTime(), duration);
    float strongest = 0;
    int pulseFrames = 0;
    // The cap of 600 frames, 10 s, ends the loop if the pulse time stops falling; the duration
    // check after it then fails instead of the test hanging.
    while (view.PulseAnimationTime() > 0 && pulseFrames < 600) {
        engine.Step(1);
        ++pulseFrames;
        const float alpha = view.GlowImage()->Alpha();
        strongest = std::max(strongest, alpha);
        // The glow group grows with the glow: a fifth of its size at full strength.
        EXPECT_NEAR(view.IconGlowGroup()->LocalScale().x, restScale.x * (1 + 0.2f * alpha), 1e-4f) << pulseFrames;
    }
    // Allows one and a half frames for rounding to whole steps: a duration of 0.5 s would be 30
    // frames, and 29 to 31 would pass.
    EXPECT_NEAR(pulseFrames * kFrame, duration, 1.5f * kFrame);
    // Without this, a glow that stayed at zero would satisfy the scale check in the loop, since
    // the factor would be 1 on every frame.
    EXPECT_GT(strongest, 0.5f);
    // The shipped curve fades back out, so the glow ends where it started.
    EXPECT_NEAR(view.GlowImage()->Alpha(), 0, 0.02f);

    // 140 -> 90: only the text.
    scene.Settle();
    // Taken after the pulse has run out, so any later difference in alpha could come only from the
    // loss.
    const float restingAlpha = view.GlowImage()->Alpha();
    coins.RemvoeCoins(50, RemoveCoinsType::UpgradeRod);
    EXPECT_EQ(view.CoinsValue()->GetText(), "90");
    // A pulse time still at or below zero shows that no pulse was started, and ten more frames
    // confirm that neither the glow nor the scale moves.
    EXPECT_LE(view.PulseAnimationTime(), 0);
    engine.Step(10);
    EXPECT_FLOAT_EQ(view.GlowImage()->Alpha(), restingAlpha);
    EXPECT_EQ(view.IconGlowGroup()->LocalScale(), restScale);
}

TEST(CoinsCounter, ItsVisibilityIsSettledWhenSwitchedOnAndAtEachRevivalNotAtDeath) {
    TestEngine engine;
    CountersScene scene(engine);
    auto& controllers = Find<ControllersSystem>();
    auto& health = Find<PlayerHealthModel>();
    auto& death = Find<PlayerDeathModel>();

    // Health is only read when the controller is switched on or a revival is announced. Reaching
    // zero therefore leaves the counter up until the controller is switched off and on again.
    health.SetHealth(0);
    engine.Step(1);
    EXPECT_TRUE(scene.Shown(ViewConfigID::CoinsInfo)) << "death itself is not watched";
    controllers.Deactivation(ControllerID::CoinsInfoController);
    EXPECT_FALSE(scene.Shown(ViewConfigID::CoinsInfo));
    controllers.Activation(ControllerID::CoinsInfoController);
    EXPECT_FALSE(scene.Shown(ViewConfigID::CoinsInfo)) << "switched on while dead";

    // A revival while still dead keeps it away; once alive again either revival brings it back.
    death.PrelimRevival();
    EXPECT_FALSE(scene.Shown(ViewConfigID::CoinsInfo));
    // Health has to be back before the revival is announced, because the handler looks at it at
    // that moment; the revival above, sent at zero health, changed nothing.
    health.SetHealth(health.HealthMax());
    death.PrelimRevival();
    EXPECT_TRUE(scene.Shown(ViewConfigID::CoinsInfo));
    // Hides the counter again by switching it on while dead. Otherwise it would still be up from
    // the first revival, and the check after Revival would pass without that event doing anything.
    controllers.Deactivation(ControllerID::CoinsInfoController);
    health.SetHealth(0);
    controllers.Activation(ControllerID::CoinsInfoController);
    health.SetHealth(health.HealthMax());
    death.Revival();
    EXPECT_TRUE(scene.Shown(ViewConfigID::CoinsInfo));
    // Switched off, a revival no longer shows it.
    controllers.Deactivation(ControllerID::CoinsInfoController);
    death.Revival();
    EXPECT_FALSE(scene.Shown(ViewConfigID::CoinsInfo));
}

TEST(Counters, TheyMakeWayForTheFishingMinigameAndComeBackAfter) {
    TestEngine engine;
    CountersScene scene(engine);
    auto& minigame = Find<MiniGameStateModel>();
    minigame.SetIsMinigame(true);
    engine.Step(1);
    EXPECT_FALSE(scene.Shown(ViewConfigID::CoinsInfo));
    EXPECT_FALSE(scene.Shown(ViewConfigID::PearlsConfig));
    // The gain arrives while the counter is hidden, so the text compared at the end must have been
    // refreshed on the way back.
    Find<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    minigame.SetIsMinigame(false);
    engine.Step(1);
    ASSERT_TRUE(scene.Shown(ViewConfigID::CoinsInfo));
    ASSERT_TRUE(scene.Shown(ViewConfigID::PearlsConfig));
    EXPECT_EQ(scene.Coins()->CoinsValue()->GetText(), std::to_string(Find<CoinsModel>().Coins()));
}

TEST(PearlsCounter, ACountChangeShowsAtOnceOnlyAGainOfAnyKindBounces) {
    TestEngine engine;
    CountersScene scene(engine);
    ASSERT_TRUE(scene.Shown(ViewConfigID::PearlsConfig));
    PearlsView& view = *scene.Pearls();
    auto& pearls = Find<PearlsModel>();
    Transform& holder = *view.PearlsHolder();
    EXPECT_EQ(view.PearlsValue()->GetText(), std::to_string(pearls.Pearls()));

    // A purchase and a catch stand for gains of different kinds; both must bounce alike. Each pass
    // ends with the holder at scale 1, which the next pass relies on.
    for (const AddPearlsType reason : {AddPearlsType::StorePurchase, AddPearlsType::CatchFishReward}) {
        const std::string name = EnumToString(reason);
        const int before = pearls.Pearls();
        pearls.AddPearls(7, reason);
        EXPECT_EQ(view.PearlsValue()->GetText(), std::to_string(before + 7)) << name;
        // No frame has run yet: the text changes with the call, while the bounce moves only with
        // the steps.
        EXPECT_FLOAT_EQ(holder.LocalScale().x, 1) << name;
        float largest = 0;
        int framesToPeak = 0;
        // Twelve frames are 0.2 s, the whole way up and down. The strict comparison keeps the
        // first frame that reached the largest scale; with a step of 0.1 s that is frame 6, and
        // the tolerance accepts 5 to 7.
        for (int frame = 1; frame <= 12; ++frame) {
            engine.Step(1);
            if (holder.LocalScale().x > largest) {
                largest = holder.LocalScale().x;
                framesToPeak = frame;
            }
        }
        EXPECT_NEAR(largest, PearlsView::BounceScale, 0.01f) << name;
        EXPECT_NEAR(framesToPeak * kFrame, PearlsView::BounceStepDuration, 1.5f * kFrame) << name;
        engine.Step(2);  // 0.2 s and a frame in: back to its size
        EXPECT_FLOAT_EQ(holder.LocalScale().x, 1) << name;
    }

    // Spending changes the count and nothing else.
    pearls.RemvoePearls(5, RemovePearlsType::BuyBooster);
    EXPECT_EQ(view.PearlsValue()->GetText(), std::to_string(pearls.Pearls()));
    // Fifteen frames, 0.25 s, outlast a full bounce, so one started by the spending could not slip
    // by.
    for (int frame = 0; frame < 15; ++frame) {
        engine.Step(1);
        EXPECT_FLOAT_EQ(holder.LocalScale().x, 1) << frame;
    }
}

TEST(PearlsCounter, ASecondGainMidBounceStartsItOverFromItsSize) {
    TestEngine engine;
    CountersScene scene(engine);
    PearlsView& view = *scene.Pearls();
    Transform& holder = *view.PearlsHolder();
    Find<PearlsModel>().AddPearls(1, AddPearlsType::RewardedVideo);
    engine.Step(4);
    // Makes sure the first bounce is well under way; from a scale near 1, the jump back to 1
    // checked below would prove nothing.
    ASSERT_GT(holder.LocalScale().x, 1.1f);
    Find<PearlsModel>().AddPearls(1, AddPearlsType::LootboxReward);
    EXPECT_FLOAT_EQ(holder.LocalScale().x, 1);
    // The killed bounce no longer pulls it down: the new one reaches its peak 0.1 s later.
    engine.Step(6);
    EXPECT_NEAR(holder.LocalScale().x, PearlsView::BounceScale, 0.01f);
    engine.Step(8);
    EXPECT_FLOAT_EQ(holder.LocalScale().x, 1);
}

TEST(PearlsCounter, TheAddButtonOpensTheStoreWithAClickAndIsHiddenAndDeadWhileTheStoreIsBlocked) {
    TestEngine engine;
    CountersScene scene(engine);
    PearlsView& view = *scene.Pearls();
    auto& store = Find<StoreViewModel>();
    ASSERT_TRUE(view.IsAddButtonActive());

    // A player's tap on the button.
    playertest::TapChild(view, "Add");
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.storeOpened, 1);
    EXPECT_TRUE(store.Show());
    // Closes the store so that the opening at the end is a fresh one. The handler hears this too
    // but adds 0.
    store.SetShow(false);

    store.SetShowBlock(true);
    EXPECT_FALSE(view.IsAddButtonActive());
    // A press that arrives anyway changes nothing and makes no sound.
    view.AddButton()->Press();
    view.OnAddClick.Invoke();
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.storeOpened, 1);
    EXPECT_FALSE(store.Show());

    store.SetShowBlock(false);
    EXPECT_TRUE(view.IsAddButtonActive());
    playertest::TapChild(view, "Add");
    EXPECT_EQ(scene.clicks, 2);
    EXPECT_TRUE(store.Show());
}

TEST(PearlsCounter, AHiddenCounterNoLongerFollowsThePearlsAndShowsThemAgainWhenBack) {
    TestEngine engine;
    CountersScene scene(engine);
    auto& controllers = Find<ControllersSystem>();
    // Taken while the counter is still up, because the lookup is for shown views. The pointer is
    // read again after the hide to see that the text has stopped following the model.
    PearlsView* view = scene.Pearls();
    controllers.Deactivation(ControllerID::ActivatePearlsController);
    EXPECT_FALSE(scene.Shown(ViewConfigID::PearlsConfig));
    const std::string before = view->PearlsValue()->GetText();
    Find<PearlsModel>().AddPearls(3, AddPearlsType::StorePurchase);
    EXPECT_EQ(view->PearlsValue()->GetText(), before);
    controllers.Activation(ControllerID::ActivatePearlsController);
    ASSERT_TRUE(scene.Shown(ViewConfigID::PearlsConfig));
    // Looks the view up afresh and compares with the model, which now includes the three pearls
    // added while it was away.
    EXPECT_EQ(scene.Pearls()->PearlsValue()->GetText(), std::to_string(Find<PearlsModel>().Pearls()));
}

TEST(StoreViewModel, WhileBlockedEveryRequestIsRefusedAndLogged) {
    TestEngine engine;
    CountersScene scene(engine);
    auto& store = Find<StoreViewModel>();
    int blockChanges = 0;
    scene.bag.Add(store.OnSetShowBlockChanged, [&] { ++blockChanges; });
    store.SetShowBlock(true);
    // Setting the same value again is announced again, so listeners must cope with repeated calls
    // that change nothing.
    store.SetShowBlock(true);
    EXPECT_EQ(blockChanges, 2) << "announced on every call";
    LogCapture log;
    store.SetShow(true);
    EXPECT_FALSE(store.Show());
    EXPECT_EQ(scene.storeOpened, 0);
    EXPECT_EQ(log.Count("Show store is blocked"), 1);
    store.SetShowBlock(false);
    store.SetShow(true);
    // The store was opened while unblocked and is now blocked with its window up. Since closing is
    // refused as well, code that wants it shut has to call SetShow(false) before it sets the
    // block.
    store.SetShowBlock(true);
    store.SetShow(false);
    EXPECT_TRUE(store.Show()) << "closing is refused too";
    // One line for each refusal: the opening and the closing. The request that succeeded in
    // between adds none.
    EXPECT_EQ(log.Count("Show store is blocked"), 2);
}

TEST(Counters, TheLongestAmountsFitTheirPlaceInTheSafeCornerOfEachScreen) {
    struct Screenful {
        const char* name;
        int width, height;
        Rect safeArea;
    };
    // The phone's safe area is cut by 66 on the left and right and by 24 at the bottom; its top
    // edge, 24 + 696 = 720, is still the screen's.
    const Screenful screens[] = {
        {"1280x720", 1280, 720, {0, 0, 1280, 720}},
        {"1560x720 phone", 1560, 720, {66, 24, 1560 - 2 * 66, 720 - 24}},
        {"1024x768 tablet", 1024, 768, {0, 0, 1024, 768}},
    };
    TestEngine engine;
    CountersScene scene(engine);
    auto& coins = Find<CoinsModel>();
    auto& pearls = Find<PearlsModel>();
    for (const Screenful& screen : screens) {
        Screen::SetResolution(screen.width, screen.height);
        Screen::SetSafeArea(screen.safeArea);
        // The lowest int has the most characters, a minus sign and ten digits. Pearls are clamped
        // at zero, so that pass shows them as 0 and their longest text comes with the highest int.
        for (const int amount : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0}) {
            coins.SetCoins(amount);
            coins.Change();
            pearls.SetPearls(std::max(amount, 0));
            pearls.Change();
            // One frame lets the new resolution and texts reach the layout before anything is
            // measured.
            engine.Step(1);
            for (Text* text : {scene.Coins()->CoinsValue(), scene.Pearls()->PearlsValue()}) {
                const auto& rect = dynamic_cast<RectTransform&>(text->GetTransform());
                EXPECT_LE(text->PreferredWidth(), rect.Size().x) << screen.name << " \"" << text->GetText() << "\"";
                EXPECT_LE(text->PreferredHeight(), rect.Size().y) << screen.name << " \"" << text->GetText() << "\"";
            }
        }
        // Both counters stand one over the other in the top left corner of the safe area.
        const Rect coinsRect = dynamic_cast<RectTransform&>(scene.Coins()->GetTransform()).WorldRect();
        const Rect pearlsRect = dynamic_cast<RectTransform&>(scene.Pearls()->GetTransform()).WorldRect();
        // The y axis points up, so the top edge is YMax. On the phone a counter must start at 65.5
        // or more, end left of 66 + 714 = 780, reach no higher than 720.5 and keep its lower edge
        // above 24 + 0.7 * 696 = 511.2.
        for (const Rect& r : {coinsRect, pearlsRect}) {
            EXPECT_GE(r.x, screen.safeArea.x - 0.5f) << screen.name;
            EXPECT_LT(r.XMax(), screen.safeArea.x + screen.safeArea.width / 2) << screen.name;
            EXPECT_LE(r.YMax(), screen.safeArea.YMax() + 0.5f) << screen.name;
            EXPECT_GT(r.y, screen.safeArea.y + screen.safeArea.height * 0.7f) << screen.name;
        }
        // Pearls go below coins; the edges may touch but not overlap.
        EXPECT_LE(pearlsRect.YMax(), coinsRect.y) << screen.name;
    }
    // The safe area is held by Screen and not by the scene, so the phone or tablet area would
    // otherwise carry over into whatever runs next in this process.
    Screen::SetSafeArea({});
}
