// The HUD booster button: used only while pulling, its damage and cooldown, the add button.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "engine/render/Screen.h"

#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/boosters/BoostersViewController.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/boosters/BoostersView.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/StoreViewModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// Loads the fishing scene, fixes the pistol's numbers so that results can be worked out by hand,
// and logs damage, slowdown and use in the order they are raised. The handlers capture this, so
// the scene must stay where it was built.
struct BoosterScene {
    explicit BoosterScene(TestEngine& engine) {
        LoadFishingScene();
        engine.Step(1);
        view = SceneManager::FindObjectOfType<BoostersView>();
        controller = SceneManager::FindObjectOfType<BoostersViewController>();
        auto& boosters = Model<ItemDbModel>().GetBoosterDataBase();
        // The shared pointer refers to the database's own record, so the writes below, and those a
        // test makes later, change what the booster code reads.
        pistol = boosters.Datas().front();
        // With 10 health this gives 2.5, which the ceiling turns into 3 damage. The cooldown of 5
        // s is 300 frames.
        pistol->relativeHealthDamage = 0.25f;
        pistol->cooldown = 5;
        auto& health = Model<FishHealthModeModel>();
        health.SetFishFullHealth(10);
        health.SetFishHealth(10);
        bag.Add(health.OnDamage, [this](int damage, DamageType type) {
            events.push_back("damage " + std::to_string(damage) + " " + EnumToString(type));
        });
        bag.Add(Model<FishingModel>().OnSlowdown, [this] { events.push_back("slowdown"); });
        bag.Add(Model<BoostersModel>().OnUseBooster, [this](BoosterID) { events.push_back("use"); });
    }
    // Full and current health get the same value, so after one use the fish is left with that
    // value minus the damage.
    static void SetFishHealth(int health) {
        Model<FishHealthModeModel>().SetFishFullHealth(health);
        Model<FishHealthModeModel>().SetFishHealth(health);
    }
    int Owned() const { return Model<BoostersModel>().ItemsContainer().GetItemCount("booster_pistol"); }
    // What a press does depends on the fishing state: while pulling it uses a booster, while
    // walking it toggles the add button, and during a bite it does neither.
    void Press() { view->BoosterButton()->Press(); }

    BoostersView* view = nullptr;
    BoostersViewController* controller = nullptr;
    std::shared_ptr<BoosterItemData> pistol;
    Subscriptions bag;
    std::vector<std::string> events;
};

}  // namespace

TEST(Boosters, UsedOnlyWhilePullingForTheCeilingOfItsShareOfFullHealth) {
    TestEngine engine;
    BoosterScene scene(engine);
    ASSERT_NE(scene.view, nullptr);
    ASSERT_NE(scene.controller, nullptr);
    // The scene starts with one booster, which the press during the pull spends. The checks on an
    // empty stock below rest on this.
    ASSERT_EQ(scene.Owned(), 1);
    auto& fishing = Model<FishingModel>();
    auto& health = Model<FishHealthModeModel>();

    // While the fish only bites nothing is used, and with a booster owned the add button stays.
    fishing.SetState(FishingState::biting);
    scene.Press();
    EXPECT_EQ(scene.Owned(), 1);
    EXPECT_FALSE(scene.view->IsAddButtonsActive());
    EXPECT_FALSE(scene.view->Highlight()->ActiveSelf());

    fishing.SetState(FishingState::pulling);
    // The pull's hook sets the chosen fish's health; this pull's fish has 10.
    scene.SetFishHealth(10);
    EXPECT_TRUE(scene.view->Highlight()->ActiveSelf());
    scene.Press();
    // A quarter of 10 is 2.5, rounded up to 3, which leaves 7.
    EXPECT_EQ(health.FishHealth(), 7);
    // Comparing the whole list checks the order as well, and that the earlier press during the
    // bite logged nothing.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"damage 3 Booster", "slowdown", "use"}));
    // The last one: "0" in the zero colours, and the add button shows.
    EXPECT_EQ(scene.Owned(), 0);
    EXPECT_EQ(scene.view->CountText()->GetText(), "0");
    EXPECT_EQ(scene.view->CountText()->GetColor(), scene.view->ZeroTextColor());
    EXPECT_TRUE(scene.view->IsAddButtonsActive());
    EXPECT_FALSE(scene.view->Highlight()->ActiveSelf());
}

TEST(Boosters, TheDamageIsTheCeilingOfTheShareAsTheDataWritesIt) {
    // Shares as a data file writes them: 0.1 is not exactly a float, and the ceiling must
    // not round its last bit up into one more point of damage.
    struct Case {
        float share;
        int fullHealth;
        int damage;
    };
    // The float 0.1f lies slightly above 0.1, so its exact product with 10 is just over 1 and a
    // plain ceiling would give 2. The same trap sits in 0.2 of 20, 0.3 of 10 and 0.6 of 5. A true
    // fraction must still round up: 0.35 of 10 is 3.5 and costs 4. A zero share or zero health
    // costs 0.
    const Case cases[] = {
        {0.1f, 10, 1},   {0.2f, 20, 4},   {0.3f, 10, 3},   {0.35f, 20, 7},  {0.35f, 100, 35},
        {0.6f, 5, 3},    {0.7f, 10, 7},   {0.15f, 20, 3},  {0.1f, 1000, 100}, {0.35f, 10, 4},
        {0.1f, 3, 1},    {0.3f, 7, 3},    {0.25f, 10, 3},  {0.01f, 1, 1},   {1.0f, 10, 10},
        {0.0f, 10, 0},   {0.35f, 0, 0},
    };
    for (const Case& c : cases) {
        // A new engine and scene for each case restore the single booster, clear the cooldown and
        // empty the log, so no case depends on the one before.
        TestEngine engine;
        BoosterScene scene(engine);
        scene.pistol->relativeHealthDamage = c.share;
        Model<FishingModel>().SetState(FishingState::pulling);
        // Health is set after the state, because entering the pull gives the fish its own health
        // and would overwrite this value.
        scene.SetFishHealth(c.fullHealth);
        scene.Press();
        const std::string name = std::to_string(c.share) + " of " + std::to_string(c.fullHealth);
        // Calling front() on an empty vector is undefined, so the test stops here if the press
        // raised nothing. Even the cases with 0 damage must log an event.
        ASSERT_FALSE(scene.events.empty()) << name;
        EXPECT_EQ(scene.events.front(), "damage " + std::to_string(c.damage) + " Booster") << name;
        EXPECT_EQ(Model<FishHealthModeModel>().FishHealth(), c.fullHealth - c.damage) << name;
    }
}

TEST(Boosters, InstantKillStillReportsTheDamageAndTheCooldownRunsItsTime) {
    TestEngine engine;
    BoosterScene scene(engine);
    int left = 0;
    // Together with the one from the start this makes two. One is left after the press, so the
    // dark highlight below comes from the cooldown and not from an empty stock.
    Model<BoostersModel>().TryAddBooster(BoosterID::Pistol, 1, left);
    Model<FishingDifficultyModel>().SetBoosterInstantKill(true);
    Model<FishingModel>().SetState(FishingState::pulling);
    scene.SetFishHealth(10);
    scene.Press();
    EXPECT_EQ(Model<FishHealthModeModel>().FishHealth(), 0);
    // The fish loses all 10 points, yet the event reports the ordinary share, 2.5 rounded up to 3.
    EXPECT_EQ(scene.events.front(), "damage 3 Booster");
    EXPECT_TRUE(scene.controller->IsCooldown());
    EXPECT_FALSE(scene.view->Highlight()->ActiveSelf());
    engine.Step(120);  // two seconds
    // Two of the 5 seconds have passed, so 3/5 of the image is still filled. The tolerance of 0.02
    // equals 0.1 s, or 6 frames.
    EXPECT_NEAR(scene.view->CooldownImage()->FillAmount(), 0.6f, 0.02f);
    // A second press during the cooldown uses nothing.
    scene.Press();
    EXPECT_EQ(scene.Owned(), 1);
    // Together with the 120 frames above this makes 301, one more than the 300 of the cooldown, to
    // absorb rounding in the 1/60 steps.
    engine.Step(181);
    EXPECT_FALSE(scene.controller->IsCooldown());
    EXPECT_FLOAT_EQ(scene.view->CooldownImage()->FillAmount(), 0);
    // The highlight returns because a booster is still owned. With none left it would stay off, as
    // after the last use in the first test.
    EXPECT_TRUE(scene.view->Highlight()->ActiveSelf());
}

TEST(Boosters, TheAddButtonBuysOneForPearlsAndNeverChargesWithoutRoom) {
    TestEngine engine;
    BoosterScene scene(engine);
    auto& pearls = Model<PearlsModel>();
    int storeShown = 0, clicks = 0;
    // Show() adds 1 when the store opens and 0 when it closes, so only openings are counted.
    scene.bag.Add(Model<StoreViewModel>().OnSetShowChanged, [&] { storeShown += Model<StoreViewModel>().Show(); });
    scene.bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { clicks += id == AudioID::Click; });
    // Walking with monetization available: each press toggles the add button.
    scene.Press();
    EXPECT_TRUE(scene.view->IsAddButtonsActive());
    scene.Press();
    EXPECT_FALSE(scene.view->IsAddButtonsActive());

    // One pearl short of the price: the click opens the store and the stock stays at 1.
    pearls.SetPearls(scene.pistol->AddCost() - 1);
    scene.view->AddClick();
    EXPECT_EQ(storeShown, 1);
    EXPECT_EQ(scene.Owned(), 1);

    // With exactly the price the purchase goes through and leaves 0 pearls, so the limit is
    // inclusive.
    pearls.SetPearls(scene.pistol->AddCost());
    scene.view->AddClick();
    EXPECT_EQ(scene.Owned(), 2);
    EXPECT_EQ(pearls.Pearls(), 0);

    // The booster cell is full: a purchase takes nothing.
    int left = 0;
    Model<BoostersModel>().TryAddBooster(BoosterID::Pistol, 1000, left);
    // The full count is read back, not written as a number, so the test holds for whatever size
    // the cell has.
    const int full = scene.Owned();
    pearls.SetPearls(50);
    scene.view->AddClick();
    EXPECT_EQ(scene.Owned(), full);
    EXPECT_EQ(pearls.Pearls(), 50);
    // The three are the click without enough pearls, the purchase and the click with a full cell.
    // The two presses of the booster button at the start add none.
    EXPECT_EQ(clicks, 3) << "every press of the add button clicks, bought or not";
}

namespace {

// A null component, or one whose transform is not a RectTransform, gives a default Rect. That
// could pass a check by accident, so the callers assert their pointers first.
Rect ScreenRectOf(Component* component) {
    auto* rect = component ? dynamic_cast<RectTransform*>(&component->GetTransform()) : nullptr;
    return rect ? rect->WorldRect() : Rect{};
}

// The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 10 and 10
// to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// Here the bounds are inclusive, so an element flush with the screen's edge still counts as
// inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.XMin() >= outer.XMin() && inner.YMin() >= outer.YMin() && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}

}  // namespace

TEST(Boosters, TheCountKeepsOffTheIconAndTheAddButtonStaysOnScreenAtEverySizeInEveryLanguage) {
    TestEngine engine;
    BoosterScene scene(engine);
    Text* count = scene.view->CountText();
    Image* icon = scene.view->BoosterIcon();
    ASSERT_NE(count, nullptr);
    ASSERT_NE(icon, nullptr);
    int left = 0;
    Model<BoostersModel>().TryAddBooster(BoosterID::Pistol, 98, left);  // two digits
    // The sizes cover 16:9, a wider 19.5:9 and a squarer 4:3.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1560, 720), std::pair(1024, 768)}) {
        Screen::SetResolution(width, height);
        for (const bool fishing : {false, true}) {
            scene.view->SetFishigViewSize(fishing);
            // Positions are read only after a frame has run with the new resolution and view size.
            engine.Step(1);
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + (fishing ? " fishing" : "");
            const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            EXPECT_FALSE(Overlap(ScreenRectOf(count), ScreenRectOf(icon))) << where;
            // The width the text asks for must fit its own box. The rectangle checks alone would
            // miss glyphs that spill out of it.
            EXPECT_LE(count->PreferredWidth(), dynamic_cast<RectTransform&>(count->GetTransform()).Size().x) << where;
            EXPECT_TRUE(Inside(ScreenRectOf(count), screen)) << where;
            for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
                if (language == LocalizationLanguageID::None) continue;
                Model<LocalizationModel>().SetLanguage(language);
                Model<BoostersModel>().TryAddBooster(BoosterID::Pistol, 1, left);  // the button writes its texts again
                // With boosters owned the add button is normally hidden, so it is switched on
                // before it is measured.
                scene.view->SetAddButtonActive(true);
                engine.Step(1);
                Button* add = scene.view->AddButton();
                ASSERT_NE(add, nullptr);
                EXPECT_TRUE(Inside(ScreenRectOf(add), screen)) << where << " " << EnumToString(language);
                Text* label = add->GetGameObject().GetComponentInChildren<Text>();
                ASSERT_NE(label, nullptr);
                EXPECT_LE(label->PreferredWidth(), dynamic_cast<RectTransform&>(label->GetTransform()).Size().x)
                    << where << " " << EnumToString(language) << ": " << label->GetText();
            }
        }
    }
}
