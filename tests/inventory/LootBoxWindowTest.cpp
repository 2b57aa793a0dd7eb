// The lootbox window at a fixed frame time: the strip a slot rolls, the slot's run-up, rolling,
// wrapping and landing on the won prize, the stop button, taking the prizes, and a window
// with nothing to spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/audio/AudioSource.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewController.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/lootbox/RouletteSlotView.h"
#include "inventory/rewards/RewardFactory.h"
#include "inventory/rewards/RewardsModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/fishing/FishingScene.h"
#include "tests/support/ExpectErrors.h"

using namespace fishing_test;

namespace {

// Every step given this frame time advances one sixtieth of a second, so frame counts turn
// directly into time: 30 frames are 0.5 s and 600 frames are 10 s. The timing checks below are
// worked out from this.
constexpr float Frame = 1.0f / 60.0f;

// A prize that only shows itself.
class Prize : public IReward {
public:
    // The icon is built from this->name and not from the parameter of the same name, which has
    // already been moved from. That works because members are initialized in the order they are
    // declared, so name must stay declared before icon.
    Prize(std::string name, int counter = 1, RarityType rarity = RarityType::Eazy)
        : name(std::move(name)), icon("Items/" + this->name), counter(counter), rarity(rarity) {}
    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return icon; }
    int Counter() const override { return counter; }
    RarityType Rarity() const override { return rarity; }
    void Apply() override {}

private:
    std::string name, icon;
    int counter;
    RarityType rarity;
};

// Each call makes a new object, so two prizes called P("coins") share a name but not an identity.
// The tests keep the won prize in a variable and compare pointers where the very object matters,
// and names where only the look does.
RewardPtr P(const char* name, int counter = 1, RarityType rarity = RarityType::Eazy) {
    return std::make_shared<Prize>(name, counter, rarity);
}

// One slot whose cells are 80 high with 20 between: a = 100.
RouletteSlotView& LoadSlot(float maxSpeed = 1000, float startAcceleration = 2000) {
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Slot", "transform": { "type": "RectTransform" },
          "components": [ { "type": "RouletteSlotView",
            "_cell": { "ref": "/Slot/Cells/Cell", "component": "RouletteCellView" },
            "_cellsContainer": { "ref": "/Slot/Cells" }, "_cellHeight": 80, "_spacing": 20,
            "_maxSpeed": 1000, "_minSpeed": 200, "_startAcceleration": 2000, "_stopAcceleration": 1000,
            "_visibleHalfHeight": 100000 } ],
          "children": [ { "name": "Cells", "transform": { "type": "RectTransform" },
            "children": [ { "name": "Cell", "transform": { "type": "RectTransform", "_sizeDelta": [80, 80] },
              "components": [ { "type": "Image" }, { "type": "RouletteCellView",
                "_itemIcon": { "ref": "/Slot/Cells/Cell", "component": "Image" },
                "_background": { "ref": "/Slot/Cells/Cell", "component": "Image" },
                "_countItemsText": { "ref": "/Slot/Cells/Cell/Count", "component": "Text" } } ],
              "children": [ { "name": "Count", "transform": { "type": "RectTransform" },
                "components": [ { "type": "Text" } ] } ] } ] } ] } ] })");
    // The arguments overwrite the values in the parsed scene before it is registered, so one
    // layout serves both the ordinary slot and the one with a very long run-up. Minimum speed and
    // braking stay as written in the scene.
    scene["objects"][0]["components"][0]["_maxSpeed"] = maxSpeed;
    scene["objects"][0]["components"][0]["_startAcceleration"] = startAcceleration;
    SceneManager::RegisterScene("SlotScene", std::move(scene));
    SceneManager::LoadScene("SlotScene");
    return Model<RouletteSlotView>();
}

// Heights come in the order of Cells(), not from top to bottom. An index therefore means the same
// cell before and after a frame, which is how a wrap is spotted; a check on spacing has to sort
// the values first.
std::vector<float> Ys(const RouletteSlotView& slot) {
    std::vector<float> ys;
    for (const auto& cell : slot.Cells()) ys.push_back(cell->AnchoredPosition().y);
    return ys;
}

float TargetY(const RouletteSlotView& slot) { return slot.TargetSlot()->AnchoredPosition().y; }

}  // namespace

TEST(RouletteStrip, TheWonPrizeReplacesItsNamesakeGoesBeforeTheLastEntryAndThePadReachesThree) {
    TestEngine engine;
    const auto won = P("coins");
    // A namesake is taken out; the others stay in order around the won prize.
    for (int draw = 0; draw < 40; ++draw) {
        // With the old coins entry removed, cards and pearls remain, and the won prize may go
        // before either. The strip is then won, cards, pearls or cards, won, pearls, so the index
        // found is 0 or 1. Since the place varies from draw to draw, the check is repeated.
        const RewardList strip = LootBoxViewController::BuildStrip({P("cards"), P("coins"), P("pearls")}, won);
        ASSERT_EQ(strip.size(), 3u);
        const auto at = std::find(strip.begin(), strip.end(), won) - strip.begin();
        EXPECT_LT(at, 2) << "never after the last entry";
        std::vector<std::string> others;
        for (const auto& reward : strip)
            if (reward != won) others.push_back(reward->Name());
        EXPECT_EQ(others, (std::vector<std::string>{"cards", "pearls"}));
    }
    // Both places before the last one come up.
    std::set<long> places;
    // None of a, b and c is a namesake, so all three stay and the strip has four entries, with
    // places 0, 1 and 2 open to the won prize. If the places are equally likely, the chance that
    // 60 draws miss one of them is below one in a billion.
    for (int draw = 0; draw < 60; ++draw) {
        const RewardList strip = LootBoxViewController::BuildStrip({P("a"), P("b"), P("c")}, won);
        places.insert(std::find(strip.begin(), strip.end(), won) - strip.begin());
    }
    EXPECT_EQ(places, (std::set<long>{0, 1, 2}));

    struct Case {
        const char* name;
        RewardList rolling;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"empty", {}, {"coins", "coins", "coins"}},
        {"only the namesake", {P("coins")}, {"coins", "coins", "coins"}},
        {"one other", {P("cards")}, {"coins", "cards", "coins"}},
    };
    // A strip shorter than three is filled up with entries bearing the won prize's name. With
    // cards alone, the won prize goes before it as the last entry, giving coins, cards, and one
    // more coins is then added at the end.
    for (const Case& c : cases) {
        const RewardList strip = LootBoxViewController::BuildStrip(c.rolling, won);
        std::vector<std::string> names;
        for (const auto& reward : strip) names.push_back(reward->Name());
        EXPECT_EQ(names, c.names) << c.name;
        // Names can't tell the won prize from the padding, so the pointer is compared too: the
        // first entry must be the won object itself.
        EXPECT_EQ(strip.front(), won) << c.name;
    }
}

TEST(RouletteSlot, AStripOfThreeStandsAroundTheMiddleAndAWrapMovesACellUpByTheStripsLength) {
    TestEngine engine;
    RouletteSlotView& slot = LoadSlot();
    const auto won = P("b");
    // A cell of 80 and a gap of 20 put the centres 100 apart. Three cells make a strip 300 long,
    // centred on 0: the centres stand at 100, 0 and -100, and the bounds lie half a length away at
    // 150 and -150.
    slot.SetItems({P("a"), won, P("c")}, won);
    EXPECT_EQ(Ys(slot), (std::vector<float>{100, 0, -100}));
    EXPECT_FLOAT_EQ(slot.BottomBound(), -150);
    EXPECT_FLOAT_EQ(slot.TopBound(), 150);
    EXPECT_EQ(TargetY(slot), 0);
    EXPECT_FALSE(slot.TemplateCell()->GetGameObject().ActiveSelf());

    // A delay of 0 asks for no stop at all, rather than an immediate one; the state checked at the
    // end depends on this.
    slot.StartSpin(0);
    int wraps = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const std::vector<float> before = Ys(slot);
        engine.Step(1, Frame);
        const std::vector<float> after = Ys(slot);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_GE(after[i], slot.BottomBound()) << "frame " << frame;
            // Cells roll downwards, so a height that grew within a frame can only mean a wrap. At
            // the full speed of 1000 a frame rolls about 16.7, and a wrapping cell rises by about
            // 283.3 instead of the whole 300.
            if (after[i] > before[i]) {
                ++wraps;
                // Up by the length less this frame's roll.
                EXPECT_NEAR(after[i] - before[i], 300 - slot.Speed() * Frame, 0.01f) << "frame " << frame;
            }
        }
        // The cells keep their spacing, as a ring of 300.
        std::vector<float> sorted = after;
        // A wrap changes which cell is on top, so the heights are sorted before the gaps are
        // measured. If a wrap put a cell at a fixed height and dropped the overshoot, the gaps
        // would drift away from 100.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_NEAR(sorted[1] - sorted[0], 100, 0.01f);
        EXPECT_NEAR(sorted[2] - sorted[1], 100, 0.01f);
    }
    // One cell wraps for every 100 rolled, which at full speed is ten a second. Two seconds give
    // far more than three wraps, so this bound only proves that the wrap checks in the loop really
    // ran.
    EXPECT_GT(wraps, 3);
    EXPECT_EQ(slot.State(), RollState::ROLLING) << "without a stop it rolls on";
}

TEST(RouletteSlot, AStopAskedAfterTheDelayLandsTheWonPrizeExactlyInTheMiddleOnItsNextWrap) {
    TestEngine engine;
    RouletteSlotView& slot = LoadSlot();
    const auto won = P("b");
    slot.SetItems({P("a"), P("x"), won, P("c")}, won);
    int stops = 0;
    // The handler captures stops by reference. The bag is declared after the counter, so it is
    // destroyed before it.
    Subscriptions bag;
    bag.Add(slot.OnStop, [&] { ++stops; });
    slot.StartSpin(0.5f);
    EXPECT_EQ(slot.State(), RollState::RUN_UP);
    // 29 frames are about 0.483 s, just short of the delay, and two more make about 0.517 s, just
    // past it. The run-up to 1000 at 2000 per second squared needs no more than 0.5 s, so the slot
    // has reached full speed by then as well.
    engine.Step(29, Frame);
    EXPECT_FALSE(slot.NeedToStop());
    engine.Step(2, Frame);
    EXPECT_TRUE(slot.NeedToStop()) << "asked at 0.5 s";
    EXPECT_EQ(slot.State(), RollState::ROLLING);
    // Still rolling at full speed until the won cell drops below the bottom and wraps.
    bool slowedOnAWrap = false;
    // The limit of 600 frames makes a slot that never lands fail the state check after the loop
    // instead of hanging the test.
    for (int frame = 0; frame < 600 && slot.State() != RollState::NOT_MOVING; ++frame) {
        const float before = TargetY(slot);
        const RollState was = slot.State();
        engine.Step(1, Frame);
        // The height and state from before the step are needed to catch the one frame in which
        // braking begins. The stop request alone doesn't brake: the slot waits for the won cell to
        // wrap, so that the braking distance is measured from a known height.
        if (was != RollState::SLOW_DOWN && slot.State() == RollState::SLOW_DOWN) {
            EXPECT_GT(TargetY(slot), before) << "the slow-down starts as the won cell wraps";
            slowedOnAWrap = true;
        }
    }
    EXPECT_TRUE(slowedOnAWrap);
    EXPECT_EQ(slot.State(), RollState::NOT_MOVING);
    EXPECT_FLOAT_EQ(TargetY(slot), 0);
    EXPECT_EQ(slot.Speed(), 0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(slot.TargetSlot()->GetComponent<Image>()->SpriteName(), "Items/b");
    std::vector<float> ys = Ys(slot);
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 100, 0.01f);
    // One more second of frames shows that a landed slot stays put and doesn't report its stop
    // again.
    engine.Step(60, Frame);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(TargetY(slot), 0);
}

TEST(RouletteSlot, AStopAskedWhileRunningUpSlowsFromTheSpeedReached) {
    TestEngine engine;
    // A run-up that would take ten seconds.
    RouletteSlotView& slot = LoadSlot(100000, 10000);
    const auto won = P("b");
    slot.SetItems({P("a"), won, P("c")}, won);
    // The stop is asked at 0.1 s, when an acceleration of 10000 has brought the speed to roughly
    // 1000, far below the maximum of 100000. The slot must therefore brake from whatever speed it
    // has when the won cell wraps, without ever passing through ROLLING.
    slot.StartSpin(0.1f);
    float entry = 0;
    for (int frame = 0; frame < 600 && slot.State() != RollState::NOT_MOVING; ++frame) {
        const RollState was = slot.State();
        engine.Step(1, Frame);
        // The speed is taken in the frame that changes state, since later frames only brake. Its
        // starting value of 0 also makes the check after the loop fail if the change never
        // happened.
        if (was == RollState::RUN_UP && slot.State() == RollState::SLOW_DOWN) entry = slot.Speed();
        EXPECT_NE(slot.State(), RollState::ROLLING) << "the run-up ends in the slow-down";
    }
    EXPECT_GT(entry, 0);
    EXPECT_LT(entry, 100000);
    EXPECT_EQ(slot.State(), RollState::NOT_MOVING);
    EXPECT_FLOAT_EQ(TargetY(slot), 0);
}

TEST(RouletteSlot, AnImmediateStopLeavesTheWonPrizeAlone) {
    TestEngine engine;
    RouletteSlotView& slot = LoadSlot();
    const auto won = P("b", 0, RarityType::Rare);
    slot.SetItems({P("a"), won, P("c")}, won);
    int stops = 0;
    Subscriptions bag;
    bag.Add(slot.OnStop, [&] { ++stops; });
    slot.StartSpin(0.5f);
    // Ten frames are about 0.17 s, so the slot is still running up and its own stop at 0.5 s is
    // pending when Stop is called.
    engine.Step(10, Frame);
    slot.Stop();
    EXPECT_EQ(slot.State(), RollState::NOT_MOVING);
    EXPECT_EQ(stops, 1);
    // An immediate stop doesn't roll the won cell to the middle. It drops the spun cells and shows
    // the prize on the template cell, which is hidden during a spin, so TemplateCell is the one to
    // read here and not TargetSlot.
    EXPECT_TRUE(slot.Cells().empty());
    RouletteCellView* shown = slot.TemplateCell();
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown->ItemIcon()->SpriteName(), "Items/b");
    EXPECT_EQ(shown->CountItemsText()->GetText(), "1") << "a prize of 0 shows 1";
    EXPECT_EQ(shown->Background()->GetColor(), shown->ColorRare());
    // The list of cells is empty as soon as Stop returns, but the scene's children are counted
    // only after a frame, so the check doesn't ask for the objects to be gone within the call
    // itself.
    engine.Step(1, Frame);
    EXPECT_EQ(slot.GetTransform().Find("Cells")->ChildCount(), 1) << "only the template cell stays";
    // The stop asked for at 0.5 s comes to nothing.
    engine.Step(60, Frame);
    EXPECT_EQ(stops, 1);
}

TEST(RouletteSlot, ASpinOfAStripTooShortWithoutItsTargetOrAlreadyMovingIsRefused) {
    struct Case {
        const char* name;
        int cells;
        bool withTarget;
        bool startTwice;
    };
    const Case cases[] = {
        {"two cells", 2, true, false},
        {"no target", 3, false, false},
        {"already moving", 3, true, true},
    };
    for (const Case& c : cases) {
        // Each case runs with its own engine and its own expected error, so the refusal of one
        // case can't stand in for another's.
        ExpectErrors expected{"not expected beheaviour. Expected minimum 3 cells in this view"};
        TestEngine engine;
        RouletteSlotView& slot = LoadSlot();
        RewardList items;
        for (int i = 0; i < c.cells; ++i) items.push_back(P("p"));
        // In the case without a target, the won prize is a new object under a name that no item
        // has, so it is found neither by identity nor by name.
        slot.SetItems(items, c.withTarget ? items.front() : P("elsewhere"));
        int stops = 0;
        Subscriptions bag;
        bag.Add(slot.OnStop, [&] { ++stops; });
        // The first start is accepted and only the second is refused, so this slot goes on moving
        // and is left out of the state check below. It still reports no stop, because a delay of 0
        // never asks for one.
        if (c.startTwice) slot.StartSpin(0);
        slot.StartSpin(0);
        if (!c.startTwice) {
            EXPECT_EQ(slot.State(), RollState::NOT_MOVING) << c.name;
        }
        engine.Step(60, Frame);
        EXPECT_EQ(stops, 0) << c.name;
    }
}

TEST(RouletteCell, TheBackgroundFollowsTheRarity) {
    TestEngine engine;
    RouletteSlotView& slot = LoadSlot();
    RouletteCellView& cell = *slot.TemplateCell();
    const std::pair<RarityType, Color> cases[] = {
        {RarityType::Eazy, cell.ColorEasy()}, {RarityType::Mid, cell.ColorMid()}, {RarityType::Rare, cell.ColorRare()}};
    for (const auto& [rarity, colour] : cases) {
        // The prize is a temporary that lives only until the end of this statement. The checks
        // that follow read what the cell shows, not the prize.
        cell.SetData(*P("x", 7, rarity));
        EXPECT_EQ(cell.Background()->GetColor(), colour) << EnumToString(rarity);
        EXPECT_EQ(cell.CountItemsText()->GetText(), "7");
    }
}

namespace {

struct WindowScene {
    // The order matters: the scene must be loaded and stepped before the models are used, the
    // prizes must be fixed before the reward is received, and one more frame passes before the
    // window's view and controller are looked up.
    explicit WindowScene(TestEngine& engine) : engine(engine) {
        LoadFishingScene();
        engine.Step(1);
        auto& rewards = Model<RewardsModel>();
        auto& factory = rewards.GetRewardFactory();
        prizes = {factory.Get(RewardType::Coins, 5, 0), factory.Get(RewardType::Coins, 7, 0),
                  factory.Get(RewardType::Coins, 11, 0)};
        // Fixing the prizes makes the outcome known, so a test can match slot i to prizes[i]. The
        // three counters differ, so a swapped pair would show, and together they are worth 5 + 7 +
        // 11 = 23 coins.
        rewards.SetPredefinedReward(prizes);
        rewards.ReciveReward(TierType::tier3);
        engine.Step(1);
        view = SceneManager::FindObjectOfType<LootBoxView>();
        controller = SceneManager::FindObjectOfType<LootBoxViewController>();
    }
    // This picks slots by whether they are active, not by whether they move, so it returns the
    // same slots after they have landed. The order is that of the view, which the tests match
    // against the prizes.
    std::vector<RouletteSlotView*> Spinning() const {
        std::vector<RouletteSlotView*> slots;
        for (const auto& slot : view->Slots())
            if (slot && slot->GetGameObject().ActiveSelf()) slots.push_back(slot.Get());
        return slots;
    }
    // A button counts as shown only if its parents are active too; its own flag alone would miss a
    // button inside a hidden panel.
    bool Shown(Button* button) const { return button && button->GetGameObject().ActiveInHierarchy(); }
    // The chest lands, is tapped and opens.
    void OpenChest() {
        engine.Step(60, Frame);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on with the chest still closed.
        ASSERT_TRUE(view->ChestButton()->IsInteractable());
        view->ChestButton()->Press();
        engine.Step(19, Frame);  // the opening takes 0.3 s
    }
    TestEngine& engine;
    RewardList prizes;
    LootBoxView* view = nullptr;
    LootBoxViewController* controller = nullptr;
};

}  // namespace

TEST(LootBoxWindow, TheChestOpensOnATapAndThreeSlotsStopInTurnThenTheTakeAllButtonAppliesThePrizes) {
    TestEngine engine;
    WindowScene scene(engine);
    const RewardList prizes = scene.prizes;
    ASSERT_NE(scene.view, nullptr);
    std::vector<AudioID> sounds;
    Subscriptions bag;
    // The listener is added after the scene is set up, so the list holds only sounds played from
    // here on. The exact comparison after the opening also shows that the spinning loop isn't
    // reported through this event.
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });

    // The chest drops in and takes no tap until it has landed.
    EXPECT_FALSE(scene.view->ChestButton()->IsInteractable());
    EXPECT_FALSE(scene.view->SlotsView()->ActiveSelf());
    EXPECT_FALSE(scene.Shown(scene.view->StopButton()));
    EXPECT_FALSE(scene.Shown(scene.view->TakeAllButton()));
    EXPECT_EQ(scene.view->ChestButton()->GetComponent<Image>()->SpriteName(), "Items/lootBox_3");
    scene.OpenChest();
    EXPECT_EQ(sounds, (std::vector<AudioID>{AudioID::LootBoxDown, AudioID::LootBoxOpen}));
    ASSERT_TRUE(scene.view->SlotsView()->ActiveSelf());
    const auto slots = scene.Spinning();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(scene.Shown(scene.view->StopButton()));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(slots[i]->State(), RollState::NOT_MOVING) << i;
        EXPECT_EQ(slots[i]->TargetItem(), prizes[i]) << i;
        EXPECT_GE(slots[i]->Cells().size(), 3u) << i;
    }
    // The spinning sound loops while they turn.
    const AudioObjectPtr spin = scene.controller->SpiningAudio();
    ASSERT_TRUE(spin && spin->AudioSource());
    EXPECT_EQ(spin->ID(), AudioID::Spining);
    EXPECT_TRUE(spin->AudioSource()->Loop());
    EXPECT_TRUE(spin->AudioSource()->IsPlaying());

    // Stops are asked 0.5, 0.8 and 1.1 s after the spin starts (within the frame it started in).
    const float asked[] = {0.5f, 0.8f, 1.1f};
    float elapsed = 0;
    // A value of -1 means no stop has been seen yet, so only the first sighting is recorded. The
    // later states count as well, since a slot may start braking in the same frame in which its
    // stop is asked.
    float seen[3] = {-1, -1, -1};
    while (elapsed < 1.2f) {
        engine.Step(1, Frame);
        elapsed += Frame;
        for (int i = 0; i < 3; ++i)
            if (seen[i] < 0 && (slots[i]->NeedToStop() || slots[i]->State() == RollState::SLOW_DOWN ||
                                slots[i]->State() == RollState::NOT_MOVING))
                seen[i] = elapsed;
    }
    for (int i = 0; i < 3; ++i) {
        // The spin began during the last frames of the opening, so part of the delay may have
        // passed before counting starts. For the first slot, the sighting must fall between about
        // 0.467 and 0.508 s.
        EXPECT_GT(seen[i], asked[i] - 2 * Frame) << "slot " << i;
        EXPECT_LT(seen[i], asked[i] + Frame / 2) << "slot " << i;
    }
    // The unknown start cancels out between two slots, so the gaps can be held to half a frame
    // around 0.3 s, which is 18 frames.
    EXPECT_NEAR(seen[1] - seen[0], 0.3f, Frame / 2);
    EXPECT_NEAR(seen[2] - seen[1], 0.3f, Frame / 2);
    // Only the last one down brings the take-all button.
    int frames = 0;
    while (std::any_of(slots.begin(), slots.end(), [](auto* s) { return s->State() != RollState::NOT_MOVING; }) &&
           frames++ < 600) {
        // The button is checked before the step, while at least one slot is known to be moving.
        // After the step the last slot may have landed and the button may rightly be shown.
        EXPECT_FALSE(scene.Shown(scene.view->TakeAllButton()));
        engine.Step(1, Frame);
    }
    for (auto* slot : slots) {
        EXPECT_EQ(slot->TargetSlot()->AnchoredPosition().y, 0);
        EXPECT_EQ(slot->TargetSlot()->GetComponent<RouletteCellView>()->CountItemsText()->GetText(),
                  std::to_string(slot->TargetItem()->Counter()));
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioID::StopSpin), 3);
    EXPECT_TRUE(scene.Shown(scene.view->TakeAllButton()));
    EXPECT_FALSE(scene.Shown(scene.view->StopButton()));
    EXPECT_EQ(scene.controller->SpiningAudio(), nullptr);
    // The audio object may have lost its source once it was handed back, so the source is tested
    // before it is asked whether it plays.
    EXPECT_FALSE(spin->AudioSource() && spin->AudioSource()->IsPlaying());
    EXPECT_EQ(AudioSystem::Instance()->LentCount(), 0);

    // The balance is read just before the press, so the check measures the gain and doesn't depend
    // on the coins the scene starts with.
    const int coins = Model<CoinsModel>().Coins();
    scene.view->TakeAllButton()->Press();
    EXPECT_EQ(Model<CoinsModel>().Coins(), coins + 23);
    EXPECT_FALSE(Model<LootBoxViewModel>().Show());
    EXPECT_FALSE(Model<ViewsSystem>().IsShow(ViewConfigID::LootBoxConfig));
}

TEST(LootBoxWindow, TheStopButtonLandsEverySlotAtOnceAndShowsTheTakeAllButton) {
    TestEngine engine;
    WindowScene scene(engine);
    const RewardList prizes = scene.prizes;
    scene.OpenChest();
    // Six frames are 0.1 s, well before the first automatic stop at 0.5 s, so all three slots are
    // still turning when the button is pressed.
    engine.Step(6, Frame);
    scene.view->StopButton()->Press();
    const auto slots = scene.Spinning();
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->State(), RollState::NOT_MOVING);
        EXPECT_TRUE(slots[i]->TemplateCell()->GetGameObject().ActiveSelf());
        EXPECT_EQ(slots[i]->TemplateCell()->CountItemsText()->GetText(), std::to_string(prizes[i]->Counter()));
    }
    EXPECT_TRUE(scene.Shown(scene.view->TakeAllButton()));
    EXPECT_FALSE(scene.Shown(scene.view->StopButton()));
    EXPECT_EQ(AudioSystem::Instance()->LentCount(), 0);
    // The stops asked for later change nothing.
    engine.Step(90, Frame);
    for (auto* slot : slots) EXPECT_EQ(slot->State(), RollState::NOT_MOVING);
}

TEST(LootBoxWindow, WithNothingToSpinTheTakeAllButtonShowsOnceTheChestOpens) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& views = Model<ViewsSystem>();
    // The window is opened directly with an empty list, since the shared window scene always
    // brings three prizes. The chest still has to land and be tapped, with the same frame counts
    // as in OpenChest.
    views.Show(ViewConfigID::LootBoxConfig, std::make_shared<LootBoxViewControllerData>(RewardList{}, TierType::tier1));
    auto* view = SceneManager::FindObjectOfType<LootBoxView>();
    ASSERT_NE(view, nullptr);
    engine.Step(60, Frame);
    view->ChestButton()->Press();
    engine.Step(19, Frame);
    EXPECT_TRUE(view->TakeAllButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(view->StopButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(AudioSystem::Instance()->LentCount(), 0);
}

TEST(LootBoxWindow, TheButtonsReadStopAndCollectInTheLanguageChosen) {
    TestEngine engine;
    WindowScene scene(engine);
    auto& texts = Model<LocalizationModel>();
    EXPECT_EQ(scene.view->StopButtonTextLabel()->GetText(), texts.GetString(LocalizationKeyID::stop));
    EXPECT_EQ(scene.view->TakeAllButtonTextLabel()->GetText(), texts.GetString(LocalizationKeyID::collect));
    // No frame is stepped between the change and the checks, so the labels must follow the
    // language at once. The German texts are written out here, because comparing with the model
    // again would also pass if it had kept the old language.
    texts.SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(scene.view->StopButtonTextLabel()->GetText(), "Stopp");
    EXPECT_EQ(scene.view->TakeAllButtonTextLabel()->GetText(), "Einsammeln");
}
