// The developer's options window: filled from the models without writing them, each control
// writing its setting, the chances read from typed text, and the window's restart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "debug/options/DebugOptionsViewController.h"
#include "debug/options/DebugOptionsViewModel.h"
#include "engine/app/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NumberFormat.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "inventory/currency/CoinsModel.h"
#include "core/storage/StorageModel.h"
#include "tests/debug/DebugPanelScene.h"
#include "world/interaction/AutoMoveModel.h"

using namespace game;
using debugtest::DebugPanelScene;
using playertest::Find;

namespace {

// Drives the options window by taps and typed characters and compares its controls with the
// fishing mode and auto-move models. Opening the window fills the controls from the models, and a
// tap or a readable edit writes straight back. OptionsScene opens the window while it is being
// built, so a test that must prepare the models first uses DebugPanelScene and opens the window
// itself. The window pointer is good for one opening only, and Reopen fetches it again.
struct OptionsScene : DebugPanelScene {
    DebugOptionsView* window = &OpenOptions();
    FishingModeModel& mode = Find<FishingModeModel>();
    AutoMoveModel& autoMove = Find<AutoMoveModel>();

    // The same button closes and opens: the first tap shuts the window and the second brings it
    // back, filled again from the models.
    void Reopen() {
        TapMini("RightButton");
        TapMini("RightButton");
        window = Options();
    }
    // The name is that of a child of Window. A child without an InputField throws with that name,
    // so the test fails with a hint instead of using a null pointer.
    InputField& Field(const char* name) {
        auto* field = window->GetTransform().Find(std::string("Window/") + name)->GetGameObject().GetComponent<InputField>();
        if (!field) throw std::runtime_error(name);
        return *field;
    }
    // Taps the field, empties it and types the text one character at a time; calls back with
    // the text so far after each character.
    template <class F>
    void TypeInto(const char* name, const std::string& text, F&& afterEach) {
        Tap(window, (std::string("Window/") + name).c_str());
        InputField& field = Field(name);
        EXPECT_TRUE(field.IsFocused()) << name;
        while (!field.GetText().empty()) field.Backspace();
        // The callback runs after each character, so "0.25" reports "0", "0.", "0.2" and "0.25".
        // The backspaces before it are edits too, but they are not reported.
        for (std::size_t i = 0; i < text.size(); ++i) {
            field.Type(text.substr(i, 1));
            afterEach(field.GetText());
        }
    }
    void TypeInto(const char* name, const std::string& text) {
        TypeInto(name, text, [](const std::string&) {});
    }
};

}  // namespace

TEST(DebugOptions, FillingTheWindowChangesNoSetting) {
    DebugPanelScene scene;
    auto& mode = Find<FishingModeModel>();
    auto& autoMove = Find<AutoMoveModel>();
    mode.SetFishingMode(FishingMode::New);
    mode.SetHealthModeEnabled(true);
    mode.SetFastFishingModeEnabled(false);
    mode.SetRewardFlow(false);
    mode.SetBadFishCnance(0.3f);
    mode.SetPreferFishWithBetterPriceChance(0.7f);
    int modeChanges = 0, autoMoveChanges = 0;
    Subscriptions bag;
    // Subscribed after the settings above and before the window opens, so that only changes made
    // by filling the window are counted.
    bag.Add(mode.OnFishingModeChanged, [&] { ++modeChanges; });
    bag.Add(autoMove.OnIsActiveChanged, [&] { ++autoMoveChanges; });

    DebugOptionsView& window = scene.OpenOptions();
    EXPECT_EQ(window.minigameDropdown->Options(), (std::vector<std::string>{"Tessmoor", "New", "InstantWin"}));
    // The value is an index into the options just listed, where 1 is "New".
    EXPECT_EQ(window.minigameDropdown->Value(), 1);
    EXPECT_TRUE(window.healthModeTogle->IsOn());
    EXPECT_FALSE(window.fastFishingTogle->IsOn());
    EXPECT_FALSE(window.rewardFlowTogle->IsOn());
    EXPECT_FALSE(window.moveOnClick->IsOn());
    // The field shows the shortest text that gives the same float back, "0.3" and not
    // "0.300000012". This is why the exact comparisons further down can hold.
    EXPECT_EQ(window.badFishCnance->GetText(), "0.3");
    EXPECT_EQ(window.preferFishWithBetterPriceChance->GetText(), "0.7");
    // The caption shows the chosen mode.
    EXPECT_EQ(window.GetTransform().Find("Window/MinigameDropdown/Caption")->GetGameObject().GetComponent<Text>()->GetText(),
              "New");

    EXPECT_EQ(modeChanges, 0);
    EXPECT_EQ(autoMoveChanges, 0);
    EXPECT_EQ(mode.GetFishingMode(), FishingMode::New);
    EXPECT_TRUE(mode.HealthModeEnabled());
    EXPECT_FALSE(mode.RewardFlow());
    // Written by the window and read back: unchanged.
    EXPECT_EQ(mode.BadFishCnance(), 0.3f);
    // Compared without a tolerance on purpose: a rounded text written back to the model would show
    // up here.
    EXPECT_EQ(mode.PreferFishWithBetterPriceChance(), 0.7f);
    EXPECT_FALSE(autoMove.IsActive);
}

TEST(DebugOptions, TheDropDownChoosesThePullMinigame) {
    OptionsScene scene;
    int changes = 0;
    Subscriptions bag;
    bag.Add(scene.mode.OnFishingModeChanged, [&] { ++changes; });
    // Opens the list, taps the centre of the item and gives the window a frame to fold it up. The
    // index is the option's place in the list: 0 for Tessmoor, 1 for New and 2 for InstantWin.
    const auto choose = [&](int index) {
        scene.Tap(scene.window, "Window/MinigameDropdown");
        ASSERT_TRUE(scene.window->minigameDropdown->IsExpanded());
        const auto& items = scene.window->minigameDropdown->Items();
        // Guards the index below. A failed ASSERT ends only this lambda, not the test.
        ASSERT_EQ(items.size(), 3u);
        playertest::Tap(EventSystem::ScreenCenterOf(*items[static_cast<std::size_t>(index)].Get()));
        scene.engine.Step(1);
        EXPECT_FALSE(scene.window->minigameDropdown->IsExpanded());
    };
    choose(2);
    EXPECT_EQ(scene.mode.GetFishingMode(), FishingMode::InstantWin);
    EXPECT_TRUE(scene.mode.InstantWin());
    // A count of one also shows that the game did not start in InstantWin, since choosing the
    // current mode announces nothing.
    EXPECT_EQ(changes, 1);
    choose(2);  // the same again: no change to announce
    EXPECT_EQ(changes, 1);
    choose(0);
    EXPECT_EQ(scene.mode.GetFishingMode(), FishingMode::Tessmoor);
    EXPECT_EQ(changes, 2);
}

TEST(DebugOptions, EachToggleWritesItsSetting) {
    struct Case {
        const char* toggle;
        // Reads the model and not the toggle, so a control that only changes its look fails the
        // test.
        std::function<bool()> setting;
    };
    OptionsScene scene;
    const Case cases[] = {
        {"Window/HealthModeToggle", [&] { return scene.mode.HealthModeEnabled(); }},
        {"Window/FastFishingToggle", [&] { return scene.mode.FastFishingModeEnabled(); }},
        {"Window/RewardFlowToggle", [&] { return scene.mode.RewardFlow(); }},
        {"Window/MoveOnClickToggle", [&] { return scene.autoMove.IsActive; }},
    };
    for (const Case& c : cases) {
        // Each setting is compared with its own starting value, so the test does not depend on the
        // defaults. The second tap must bring that value back, which also leaves the scene as it
        // was for the next case.
        const bool before = c.setting();
        scene.Tap(scene.window, c.toggle);
        EXPECT_EQ(c.setting(), !before) << c.toggle;
        scene.Tap(scene.window, c.toggle);
        EXPECT_EQ(c.setting(), before) << c.toggle;
    }
}

// Tap-to-move stays off until the window turns it on, and the window is what turns it.
TEST(DebugOptions, MoveOnTapIsOffUntilTheWindowTurnsItOn) {
    OptionsScene scene;
    // The window is already open here, so filling its toggle has not switched the setting on
    // either.
    EXPECT_FALSE(scene.autoMove.IsActive);
    int changes = 0;
    Subscriptions bag;
    bag.Add(scene.autoMove.OnIsActiveChanged, [&] { ++changes; });
    scene.Tap(scene.window, "Window/MoveOnClickToggle");
    EXPECT_TRUE(scene.autoMove.IsActive);
    EXPECT_EQ(changes, 1);
}

TEST(DebugOptions, AChanceIsAppliedOnEveryEditThatReadsAsANumber) {
    OptionsScene scene;
    scene.mode.SetBadFishCnance(0.1f);
    std::vector<std::pair<std::string, float>> seen;
    scene.TypeInto("BadFishChance", "0.25",
                   [&](const std::string& text) { seen.emplace_back(text, scene.mode.BadFishCnance()); });
    // An unfinished "0." already reads as 0 and is applied, so the chance passes through 0 and 0.2
    // on its way to 0.25.
    const std::vector<std::pair<std::string, float>> expected{{"0", 0.0f}, {"0.", 0.0f}, {"0.2", 0.2f}, {"0.25", 0.25f}};
    EXPECT_EQ(seen, expected);

    scene.TypeInto("BetterPriceChance", "0.8");
    EXPECT_EQ(scene.mode.PreferFishWithBetterPriceChance(), 0.8f);
    // The two fields write separate settings: typing in the second leaves the first at 0.25.
    EXPECT_EQ(scene.mode.BadFishCnance(), 0.25f);

    // Closing and opening again shows what was set.
    scene.Reopen();
    EXPECT_EQ(scene.window->badFishCnance->GetText(), "0.25");
    EXPECT_EQ(scene.window->preferFishWithBetterPriceChance->GetText(), "0.8");
}

TEST(DebugOptions, TextThatIsNoFiniteNumberKeepsTheChanceAndStaysAsTyped) {
    // The whole text has to be a number: "0.2.5" and "0.5x" begin like one and are still refused.
    // "1e999" is well formed but too large for a float, and "nan" and "inf" are refused because
    // they are not finite.
    const char* texts[] = {"abc", "-", ".", "0.2.5", "1,5", "0.5x", "nan", "inf", "-inf", "1e999", "+-1"};
    OptionsScene scene;
    InputField& field = scene.Field("BadFishChance");
    for (const char* text : texts) {
        // Emptied before the chance is set to 0.4, so that only the pasted text could change it
        // afterwards.
        field.SetText("");
        scene.mode.SetBadFishCnance(0.4f);
        field.SetText(text);  // pasted whole
        EXPECT_EQ(scene.mode.BadFishCnance(), 0.4f) << text;
        EXPECT_TRUE(std::isfinite(scene.mode.BadFishCnance())) << text;
        EXPECT_EQ(field.GetText(), text) << text;
    }
}

TEST(DebugOptions, ChanceTextsReadInTheGamesNumberFormat) {
    struct Case {
        const char* text;
        // Holds no value where the text must be refused.
        std::optional<float> value;
    };
    // The reading sets no limits of its own: "-0.5" is accepted although it lies below zero.
    // "1e39" is refused because the largest float is about 3.4e38, and a leading space is refused
    // while a leading plus is not.
    const Case cases[] = {
        {"0.25", 0.25f}, {"1", 1.0f}, {"-0.5", -0.5f}, {"+0.5", 0.5f}, {".5", 0.5f}, {"1e-3", 0.001f},
        {"", std::nullopt}, {" 0.5", std::nullopt}, {"0,5", std::nullopt}, {"nan", std::nullopt},
        {"NaN", std::nullopt}, {"inf", std::nullopt}, {"1e39", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> read = DebugOptionsViewController::ReadChance(c.text);
        EXPECT_EQ(read, c.value) << '"' << c.text << '"';
    }
    // What the window writes reads back as the same float.
    for (const float value : {0.1f, 0.3f, 0.7f, 1.0f / 3.0f, 0.0f, 2.5e-5f}) {
        // The comparison is exact. One third has no finite decimal form, so the text must carry
        // enough digits to lead back to the same float.
        EXPECT_EQ(DebugOptionsViewController::ReadChance(NumberFormat::Shortest(value)), value) << value;
    }
}

TEST(DebugOptions, TheCloseButtonClosesTheWindow) {
    OptionsScene scene;
    scene.Tap(scene.window, "Window/CloseButton");
    EXPECT_FALSE(Find<DebugOptionsViewModel>().Show());
    // The window itself must be gone, not just the view model's flag lowered.
    EXPECT_EQ(scene.Options(), nullptr);
}

TEST(DebugOptions, TheRestartDeletesEverySaveAndLoadsTheGameAgain) {
    OptionsScene scene;
    Find<CoinsModel>().AddCoins(1234, AddCoinsType::Undefined);
    Find<StorageModel>().SaveAll();
    // The coins must be on disk before the restart. Otherwise the default count at the end would
    // not prove that a save was deleted.
    scene.engine.WaitForSaves();
    int loads = 0;
    Subscriptions bag;
    // Adds one only for GameScene, so other scenes loaded on the way do not count.
    bag.Add(SceneManager::SceneLoaded(), [&](Scene* loaded, LoadSceneMode) { loads += loaded->Name() == "GameScene"; });
    scene.Tap(scene.window, "Window/RestartButton");
    scene.engine.Step(5);
    EXPECT_EQ(loads, 1);
    // The model is looked up again after the reload instead of through a reference kept from
    // before. A surviving save would bring back the 1234 added coins.
    EXPECT_EQ(Find<CoinsModel>().Coins(), CoinsModel::k_defaultCoinsCount);
    EXPECT_FALSE(Find<DebugOptionsViewModel>().Show());
}
