// The HUD rods panel: what it shows for the rod's cards and the player's money, the tap that
// shows the upgrade buttons, the coins upgrade, the held pearls upgrade saved as one action,
// and the last level.
#include <gtest/gtest.h>

#include <fstream>

#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/ui/EventSystem.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsView.h"
#include "inventory/rods/RodsViewModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"
#include "services/tutorial/TutorialHilight.h"
#include "tests/fishing/FishingScene.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/support/ExpectErrors.h"

using namespace fishing_test;

namespace {

// Shared setup for the panel tests. It fixes the first level's costs, so that the texts and
// balances expected below do not depend on the shipped rod data.
struct RodsScene {
    // The first level needs 10 cards and 100 coins, or 7 pearls.
    explicit RodsScene(TestEngine& engine) : engine(engine) {
        LoadFishingScene();
        engine.Step(1);
        // This pointer is shared with the database, so changing the costs here changes what both
        // the rod's rules and the panel read.
        first = Model<ItemDbModel>().GetFishingRodDataBase().Datas().front();
        first->cardsToUpgrade = 10;
        first->upgradePrice = 100;
        first->pearlsUpgradePrice = 7;
        view = SceneManager::FindObjectOfType<RodsView>();
        // Counts click sounds and ignores other audio. The handler keeps a pointer to this object,
        // so a RodsScene must stay where it was built.
        bag.Add(AudioSystem::Instance()->OnPlayed, [this](AudioID id) { clicks += id == AudioID::Click; });
    }
    static FishingRodsModel& Rod() { return Model<FishingRodsModel>(); }
    static void Money(int coins, int pearls) {
        Model<CoinsModel>().SetCoins(coins);
        Model<PearlsModel>().SetPearls(pearls);
    }
    // An absent component counts as not shown, and so does one whose parent is switched off,
    // because the whole hierarchy is considered.
    bool Active(Component* component) const { return component && component->GetGameObject().ActiveInHierarchy(); }
    bool CoinsShown() const { return Active(view->UpgradeCoinsButton()); }
    bool PearlsShown() const { return Active(view->UpgradePearlsButton()); }
    float CoinsOpacity() const { return view->UpgradeCoinsButtonCanvasGroup()->Alpha(); }
    Vector2 PearlsAt() const { return EventSystem::ScreenCenterOf(view->UpgradePearlsButton()->GetGameObject()); }

    TestEngine& engine;
    std::shared_ptr<FishingRodData> first;
    RodsView* view = nullptr;
    Subscriptions bag;
    int clicks = 0;
};

}  // namespace

// The coins button appears after a tap, or by itself when the cards suffice and display is not
// blocked. It is bright only if cards and coins both suffice and nothing blocks it. The pearls
// button needs the tap and allowed offers.
TEST(RodsWindow, ThePanelShowsTheCardsTheBarAndTheButtonsTheRodAndMoneyAllow) {
    struct Case {
        const char* name;
        int cards, coins;
        bool tapped, blocked, monetization;
        const char* cardsText;
        // The plain ratio of cards to need, so it can exceed 1: 12 of 10 is 1.2. The comparison
        // below caps it, since the bar is full at 1.
        float bar;
        bool coinsShown;
        bool coinsBright;
        bool pearlsShown;
    };
    const Case cases[] = {
        {"3 of 10, not tapped", 3, 1000, false, false, true, "<color=\"red\">3/<color=\"green\">10", 0.3f, false, false,
         false},
        {"3 of 10, tapped open", 3, 1000, true, false, true, "<color=\"red\">3/<color=\"green\">10", 0.3f, true, false,
         true},
        {"10 of 10, coins short", 10, 99, false, false, true, "<color=\"green\">10/<color=\"green\">10", 1, true, false,
         false},
        {"10 of 10, coins enough", 10, 100, false, false, true, "<color=\"green\">10/<color=\"green\">10", 1, true, true,
         false},
        {"blocked, not tapped", 12, 100, false, true, true, "<color=\"green\">12/<color=\"green\">10", 1.2f, false, false,
         false},
        {"blocked, tapped open", 12, 100, true, true, true, "<color=\"green\">12/<color=\"green\">10", 1.2f, true, false,
         true},
        {"no pearl offers", 3, 1000, true, false, false, "<color=\"red\">3/<color=\"green\">10", 0.3f, true, false, false},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        RodsScene scene(engine);
        ASSERT_NE(scene.view, nullptr) << c.name;
        // The model stores whether offers are blocked, the opposite of the case's column.
        Model<MonetizationModel>().SetBlocked(!c.monetization);
        // The player has no pearls in any of these cases, yet some show the pearls button: its
        // visibility does not depend on being able to pay.
        scene.Money(c.coins, 0);
        scene.Rod().SetRodCards(c.cards);
        Model<RodsViewModel>().SetBlockDisplayUpgradeButton(c.blocked);
        // No frame is stepped between the setters and the checks, so the panel has to refresh
        // itself when the models change.
        Model<RodsViewModel>().SetShowUpgradeButtons(c.tapped);
        EXPECT_EQ(scene.view->CardsCountText()->GetText(), c.cardsText) << c.name;
        EXPECT_TRUE(scene.Active(scene.view->CardsCountText())) << c.name;
        EXPECT_TRUE(scene.view->RodCardsSliderGO()->ActiveSelf()) << c.name;
        EXPECT_NEAR(scene.view->RodCardsFillImage()->FillAmount(), std::min(c.bar, 1.0f), 1e-4f) << c.name;
        EXPECT_EQ(scene.CoinsShown(), c.coinsShown) << c.name;
        // The opacity is checked in cases where the button is hidden as well, so a button shown
        // later does not start with the wrong brightness.
        EXPECT_FLOAT_EQ(scene.CoinsOpacity(), c.coinsBright ? scene.view->ActiveButtonOpacity()
                                                            : scene.view->DisableButtonOpacity())
            << c.name;
        EXPECT_EQ(scene.PearlsShown(), c.pearlsShown) << c.name;
        // The text called level shows the rod's attack points and not the level number.
        EXPECT_EQ(scene.view->LevelText()->GetText(), std::to_string(scene.first->attackPoints)) << c.name;
        EXPECT_EQ(scene.view->RodIcon()->SpriteName(), scene.first->Icon()) << c.name;
        EXPECT_EQ(scene.view->UpgradeCoinsButtonLable()->GetText(), "Upgrade <sprite=0>100") << c.name;
        EXPECT_EQ(scene.view->UpgradePearlsButtonLable()->GetText(), "Upgrade <sprite=2>7") << c.name;
    }
}

TEST(RodsWindow, ATapOnThePanelShowsTheUpgradeButtonsAndTheNextHidesThem) {
    TestEngine engine;
    RodsScene scene(engine);
    ASSERT_NE(scene.view, nullptr);
    // With 3 of the 10 cards needed, the coins button does not show by itself, so its appearance
    // below is due to the tap.
    scene.Rod().SetRodCards(3);
    ASSERT_FALSE(scene.CoinsShown());
    playertest::TapChild(*scene.view, "Panel");
    EXPECT_TRUE(Model<RodsViewModel>().ShowUpgradeButtons());
    EXPECT_TRUE(scene.CoinsShown());
    EXPECT_TRUE(scene.PearlsShown());
    playertest::TapChild(*scene.view, "Panel");
    EXPECT_FALSE(Model<RodsViewModel>().ShowUpgradeButtons());
    EXPECT_FALSE(scene.CoinsShown());
    EXPECT_FALSE(scene.PearlsShown());
}

// The button follows the same rules as TryUpgradeRod. Blocking affects how the button is displayed
// and not whether it works: the blocked case still upgrades, and 150 - 100 leaves 50 coins.
TEST(RodsWindow, TheCoinsButtonUpgradesByTheRodsRulesAndARefusalIsSilent) {
    struct Case {
        const char* name;
        int cards, coins, price;
        bool blocked;
        int levelAfter, coinsAfter;
    };
    const Case cases[] = {
        {"affordable", 10, 150, 100, false, 2, 50},
        {"coins short", 10, 99, 100, false, 1, 99},
        {"cards short", 9, 150, 100, false, 1, 150},
        {"price 0", 10, 0, 0, false, 2, 0},
        {"blocked by the tutorial", 10, 150, 100, true, 2, 50},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        RodsScene scene(engine);
        scene.first->upgradePrice = c.price;
        scene.Money(c.coins, 0);
        scene.Rod().SetRodCards(c.cards);
        Model<RodsViewModel>().SetBlockDisplayUpgradeButton(c.blocked);
        // Forced open, because the button would otherwise be hidden in the blocked and cards-short
        // cases and there would be nothing to tap.
        Model<RodsViewModel>().SetShowUpgradeButtons(true);
        ASSERT_TRUE(scene.CoinsShown()) << c.name;
        playertest::TapChild(*scene.view, "UpgradeCoins");
        // A refused tap still clicks, so the sound does not tell the player whether the upgrade
        // happened.
        EXPECT_EQ(scene.clicks, 1) << c.name;
        EXPECT_EQ(scene.Rod().RodLevel(), c.levelAfter) << c.name;
        EXPECT_EQ(Model<CoinsModel>().Coins(), c.coinsAfter) << c.name;
        EXPECT_FALSE(Model<StoreViewModel>().Show()) << c.name << ": the coins upgrade never opens the store";
        // The panel follows the rod: the next level's attack.
        EXPECT_EQ(scene.view->LevelText()->GetText(), std::to_string(scene.Rod().RodAttack())) << c.name;
    }
}

// Pearls are spent by holding the button and not by a tap, which protects against an accidental
// press. The fill shows how much of the second has passed.
TEST(RodsWindow, ThePearlsButtonUpgradesOnlyOnceHeldForASecond) {
    TestEngine engine;
    RodsScene scene(engine);
    scene.Money(0, 20);
    scene.Rod().SetRodCards(3);
    Model<RodsViewModel>().SetShowUpgradeButtons(true);
    ASSERT_TRUE(scene.PearlsShown());

    // Let go after half a second: nothing, and the fill empties.
    EventSystem::Down(scene.PearlsAt());
    // 30 frames of 1/60 s are half a second. The tolerance of 0.03 allows for a frame more or
    // less, as one frame is about 0.017 of the fill.
    engine.Step(30, 1.0f / 60.0f);
    EXPECT_NEAR(scene.view->UpgradeFillImage()->FillAmount(), 0.5f, 0.03f);
    EventSystem::Up(scene.PearlsAt());
    engine.Step(1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scene.view->UpgradeFillImage()->FillAmount(), 0);
    // A further second with the pointer up, to show that the hold does not carry on by itself
    // after the release.
    engine.Step(60, 1.0f / 60.0f);
    EXPECT_EQ(scene.Rod().RodLevel(), 1);
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 20);
    EXPECT_EQ(scene.clicks, 0);

    // Held on: at one second the level rises for the pearls, the cards stay.
    EventSystem::Down(scene.PearlsAt());
    // 55 frames are about 0.92 s, just short of the limit, and the next 10 bring it to about 1.08
    // s. The earlier half second must not count, or the level would already have risen here.
    engine.Step(55, 1.0f / 60.0f);
    EXPECT_EQ(scene.Rod().RodLevel(), 1);
    engine.Step(10, 1.0f / 60.0f);
    EXPECT_EQ(scene.Rod().RodLevel(), 2);
    EXPECT_EQ(scene.Rod().RodCards(), 3);
    // 20 pearls less the price of 7. The 3 cards are below the 10 needed, so this upgrade neither
    // requires nor takes cards.
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 13);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_FLOAT_EQ(scene.view->UpgradeFillImage()->FillAmount(), 0);
    // Still held: one upgrade per hold.
    engine.Step(90, 1.0f / 60.0f);
    EXPECT_EQ(scene.Rod().RodLevel(), 2);
    EventSystem::Up(scene.PearlsAt());
}

// One upgrade changes two models with separate files. If just one were written before a kill, the
// player would lose pearls for nothing or get a level for free.
TEST(RodsWindow, ThePearlsUpgradeSavesThePearlsAndTheLevelTogether) {
    TestEngine engine;
    RodsScene scene(engine);
    scene.Money(0, 20);
    Model<RodsViewModel>().SetShowUpgradeButtons(true);
    // Writes from the setup are finished first, so they are not still under way when the upgrade
    // saves.
    engine.WaitForSaves();
    EventSystem::Down(scene.PearlsAt());
    engine.Step(65, 1.0f / 60.0f);
    EventSystem::Up(scene.PearlsAt());
    ASSERT_EQ(scene.Rod().RodLevel(), 2);
    // Killed right after, before any autosave: both files already hold the upgrade.
    engine.WaitForSaves();
    std::ifstream rodFile(engine.DataDir() / scene.Rod().GetData().UUID());
    // Nothing in this test changes the rod before the hold, so the file may not exist at all
    // unless the upgrade writes it.
    ASSERT_TRUE(rodFile) << "the rod was not written with the pearls";
    EXPECT_EQ(Json::parse(rodFile)["rodLevel"], 2);
    std::ifstream pearlsFile(engine.DataDir() / Model<PearlsModel>().GetData().UUID());
    EXPECT_EQ(Json::parse(pearlsFile)["Pearls"], 13);
}

// When the pearls do not suffice, the player is led to the store. At the last level there is
// nothing to buy, so the same event does nothing and makes no click.
TEST(RodsWindow, APearlsUpgradeNotAffordableOpensTheStoreAndChangesNothing) {
    struct Case {
        const char* name;
        int pearls, price;
        bool atLastLevel;
        int levelsGained, pearlsAfter;
        bool store;
        int clicks;
    };
    const Case cases[] = {
        {"affordable", 7, 7, false, 1, 0, false, 1},
        {"pearls short", 6, 7, false, 0, 6, true, 1},
        {"price 0", 6, 0, false, 0, 6, true, 1},
        {"the last level", 50, 7, true, 0, 50, false, 0},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        RodsScene scene(engine);
        auto& rods = Model<ItemDbModel>().GetFishingRodDataBase().Datas();
        // The price is set on all rods, so the last-level case uses it too and its refusal comes
        // from the level and not from the price.
        for (auto& rod : rods) rod->pearlsUpgradePrice = c.price;
        if (c.atLastLevel) scene.Rod().SetRodLevel(scene.Rod().RodMaxLevel());
        // Read after the possible jump to the last level, so the cases compare levels gained and
        // not absolute levels.
        const int level = scene.Rod().RodLevel();
        scene.Money(0, c.pearls);
        scene.view->OnPearlsUpgrade.Invoke();  // what a completed hold raises
        EXPECT_EQ(scene.Rod().RodLevel(), level + c.levelsGained) << c.name;
        EXPECT_EQ(Model<PearlsModel>().Pearls(), c.pearlsAfter) << c.name;
        EXPECT_EQ(Model<StoreViewModel>().Show(), c.store) << c.name;
        EXPECT_EQ(scene.clicks, c.clicks) << c.name;
    }
}

// With no further level, cards and prices have no meaning, so those parts of the panel are hidden
// even while the upgrade buttons are asked for.
TEST(RodsWindow, AtTheLastLevelOnlyTheIconAndTheNumberStay) {
    TestEngine engine;
    RodsScene scene(engine);
    auto& rod = scene.Rod();
    rod.SetRodLevel(rod.RodMaxLevel());
    Model<RodsViewModel>().SetShowUpgradeButtons(true);
    EXPECT_FALSE(scene.CoinsShown());
    EXPECT_FALSE(scene.PearlsShown());
    EXPECT_FALSE(scene.Active(scene.view->CardsCountText()));
    EXPECT_FALSE(scene.view->RodCardsSliderGO()->ActiveSelf());
    EXPECT_TRUE(scene.Active(scene.view->RodIcon()));
    // The number is still the attack, now that of the last rod.
    EXPECT_EQ(scene.view->LevelText()->GetText(), std::to_string(rod.RodAttack()));
    EXPECT_EQ(scene.view->RodIcon()->SpriteName(), rod.RodData()->Icon());
}

TEST(RodsWindow, TheTutorialsHighlightLiftsTheCoinsButtonWhileSetAndGoesWithThePanel) {
    TestEngine engine;
    RodsScene scene(engine);
    Button* coins = scene.view->UpgradeCoinsButton();
    // A highlight component that is absent and one that is disabled both count as not lifted, so
    // the check also works before the first highlight is set.
    auto lifted = [&] {
        auto* hilight = coins->GetComponent<TutorialHilightAndAnimation>();
        return hilight && hilight->Enabled();
    };
    EXPECT_FALSE(lifted());
    Model<RodsViewModel>().SetTutorialHilight_UpgradeButton(true);
    EXPECT_TRUE(lifted());
    Model<RodsViewModel>().SetTutorialHilight_UpgradeButton(false);
    EXPECT_FALSE(lifted());
    Model<RodsViewModel>().SetTutorialHilight_UpgradeButton(true);
    // The view model's flag is still true at this point. The panel has to drop the highlight by
    // itself when it is hidden, or the button would stay lifted without its panel.
    Model<ViewsSystem>().Hide(scene.view);
    EXPECT_FALSE(lifted()) << "hiding the panel switches the highlight off";
}
