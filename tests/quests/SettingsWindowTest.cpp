// The settings window, opened from its HUD button and played by pointer: every control writes
// its model, filling the window writes each shown value back, and the steppers walk the
// graphics presets, the frame-rate chain and the two offered languages.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "core/graphics/GraphicsQualityModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/baits/BaitsStatisticModel.h"
#include "world/player/MovementStatisticModel.h"
#include "quests/settings/SettingsView.h"
#include "services/localization/LocalizationModel.h"
#include "services/settings/SettingsButtonView.h"
#include "services/settings/SettingsViewModel.h"
#include "services/sound/SoundModel.h"
#include "services/vibration/VibrationModel.h"
#include "tests/fishing/PointerPlay.h"
#include "world/input/TouchpadModel.h"

using namespace game;
using playertest::Find;
using playertest::Shown;
using playertest::TapChild;

namespace {

// Loads the game scene into an engine owned by the test and plays the settings window the way a
// player does, by taps and drags. The engine must outlive it, and since the sound listener holds
// its address the scene has to stay where it was built.
struct SettingsScene {
    explicit SettingsScene(TestEngine& e) : engine(e) {
        playertest::LoadGameScene(engine);
        // The comparison binds tighter than the addition, so a click adds 1 and any other sound
        // adds 0. Listening starts after the scene has loaded, so sounds of the loading itself are
        // not counted.
        bag.Add(AudioSystem::Instance()->OnPlayed, [this](AudioID id) { clicks += id == AudioID::Click; });
    }
    SettingsView* Window() {
        // Null means the window is closed. The views system is asked first, so the view is looked
        // up only while it is shown.
        return Find<ViewsSystem>().IsShow(ViewConfigID::SettingsConfig) ? Shown<SettingsView>() : nullptr;
    }
    SettingsView& Open() {
        SettingsButtonView* button = Shown<SettingsButtonView>();
        // Throws instead of using ASSERT, because GoogleTest's fatal assertions return without a
        // value and so work only in functions that return void.
        if (!button) throw std::runtime_error("no settings button on the HUD");
        TapChild(*button, "Button");
        engine.Step(1);
        if (!Window()) throw std::runtime_error("the settings window did not open");
        return *Window();
    }
    // The path is counted from the window, so the window must be open when this is called. The
    // frame stepped afterwards lets the press take effect before the test reads the result.
    void Tap(const char* path) {
        TapChild(*Window(), path);
        engine.Step(1);
    }
    // A drag along a slider to its far left or right end.
    void SlideTo(const char* path, bool right) {
        GameObject& slider = Window()->GetTransform().Find(path)->GetGameObject();
        const Vector2 centre = EventSystem::ScreenCenterOf(slider);
        EventSystem::Down(centre);
        // 3000 pixels is far past either end of the slider, so the value has to stop at its limit
        // and the test needs no knowledge of the slider's width. The release repeats the last
        // position, so lifting the pointer does not move it again.
        EventSystem::Move(centre + Vector2{right ? 3000.0f : -3000.0f, 0});
        EventSystem::Up(centre + Vector2{right ? 3000.0f : -3000.0f, 0});
        engine.Step(1);
    }
    TestEngine& engine;
    Subscriptions bag;
    int clicks = 0;
};

// Counts the changes a record reports.
struct Changes {
    // Each report counts, whether or not the value differs, which is how a write of the same value
    // can be seen. The listener holds this object's address, so it must not be moved while
    // subscribed.
    explicit Changes(DataBase& record) { bag.Add(record.OnDataChanged, [this](DataBase&, SaveTime) { ++count; }); }
    int count = 0;
    Subscriptions bag;
};

}  // namespace

TEST(SettingsWindow, TheHudButtonOpensItOpeningAgainKeepsItOpenAndCloseShutsIt) {
    TestEngine engine;
    SettingsScene scene(engine);
    EXPECT_FALSE(Find<SettingsViewModel>().Show()) << "closed at every start";
    scene.Open();
    EXPECT_EQ(scene.clicks, 1) << "the button clicks";
    EXPECT_TRUE(Find<SettingsViewModel>().Show());
    // Asking to show a window that is already shown must leave it alone: the setter takes the
    // state wanted and does not flip it.
    Find<SettingsViewModel>().SetShow(true);
    engine.Step(1);
    EXPECT_NE(scene.Window(), nullptr) << "asked twice, it stays open";
    scene.Tap("Window/CloseButton");
    EXPECT_EQ(scene.Window(), nullptr);
    EXPECT_FALSE(Find<SettingsViewModel>().Show());
    // One click from the HUD button and one from the close button. Asking through the model in
    // between adds none.
    EXPECT_EQ(scene.clicks, 2) << "the close button clicks";
}

TEST(SettingsWindow, FillingTheWindowWritesEveryShownValueBackIntoItsModel) {
    TestEngine engine;
    SettingsScene scene(engine);
    Find<TouchpadModel>().SetSensativityModificator(0.3f);
    Find<SoundModel>().SetVolume(0.7f);
    Find<VibrationModel>().SetIsVibtationOn(false);
    // The counters start after the three values are set, so those writes are not counted and each
    // count of one below comes from opening the window.
    Changes sensitivity(Find<TouchpadModel>().GetData());
    Changes volume(*Find<SoundModel>().GetDataBase());
    Changes vibration(*Find<VibrationModel>().GetDataBase());
    SettingsView& window = scene.Open();
    EXPECT_FLOAT_EQ(window.sensitivitySlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(window.volumeSlider->Value(), 0.7f);
    EXPECT_FALSE(window.vibroToggle->IsOn());
    // Each control moved by the filling wrote its value back: the record is marked, the value kept.
    EXPECT_EQ(sensitivity.count, 1);
    EXPECT_EQ(volume.count, 1);
    EXPECT_EQ(vibration.count, 1);
    EXPECT_FLOAT_EQ(Find<TouchpadModel>().SensativityModificator(), 0.3f);
    EXPECT_FLOAT_EQ(Find<SoundModel>().Volume(), 0.7f);
    EXPECT_FALSE(Find<VibrationModel>().IsVibtationOn());
    // The single click is the HUD button's, from opening the window.
    EXPECT_EQ(scene.clicks, 1) << "filling plays nothing";
}

TEST(SettingsWindow, TheSlidersAndTheToggleSetTheirModelsAndTheVolumeIsHeardAtOnce) {
    TestEngine engine;
    SettingsScene scene(engine);
    scene.Open();
    // Taken after opening, so the HUD button's own click is left out of the comparison at the end.
    const int clicks = scene.clicks;
    scene.SlideTo("Window/VolumeSlider", false);
    EXPECT_FLOAT_EQ(Find<SoundModel>().Volume(), 0);
    // The model's value alone would not show that the player hears the change, so the mixer is
    // read as well.
    EXPECT_FLOAT_EQ(engine::AudioMixer::Current().MasterVolume(), 0) << "silent at once";
    scene.SlideTo("Window/SensitivitySlider", true);
    EXPECT_FLOAT_EQ(Find<TouchpadModel>().SensativityModificator(), 1);
    // The tap flips the toggle, so the check for off proves something only if vibration was on
    // before.
    ASSERT_TRUE(Find<VibrationModel>().IsVibtationOn());
    scene.Tap("Window/VibroToggle");
    EXPECT_FALSE(Find<VibrationModel>().IsVibtationOn());
    EXPECT_EQ(scene.clicks, clicks) << "the sliders and the toggle play no click";
}

TEST(SettingsWindow, TheGraphicsSteppersWalkThePresetsAndClickAtEitherEnd) {
    TestEngine engine;
    SettingsScene scene(engine);
    GraphicsQualityModel& graphics = Find<GraphicsQualityModel>();
    ASSERT_EQ(graphics.QualityPreset(), GraphicsQualityPreset::Mid);
    SettingsView& window = scene.Open();
    EXPECT_EQ(window.garphicsText->GetText(), "Medium");
    int told = 0;
    Subscriptions bag;
    bag.Add(graphics.OnQualityPresetChanged, [&] { ++told; });
    struct Step {
        const char* button;
        GraphicsQualityPreset preset;
        const char* text;
    };
    // The steps run on from one another, starting at Mid: High, High again, Mid, Low, Low again.
    // The repeated presses test both ends, where the preset must stay put and not wrap round to
    // the other end.
    const Step steps[] = {
        {"Window/GraphicsForward", GraphicsQualityPreset::Hight, "High"},
        {"Window/GraphicsForward", GraphicsQualityPreset::Hight, "High"},  // stays at the top, re-applied
        {"Window/GraphicsBack", GraphicsQualityPreset::Mid, "Medium"},
        {"Window/GraphicsBack", GraphicsQualityPreset::Low, "Low"},
        {"Window/GraphicsBack", GraphicsQualityPreset::Low, "Low"},  // Low re-applies Low
    };
    int clicks = scene.clicks;
    for (const Step& step : steps) {
        scene.Tap(step.button);
        EXPECT_EQ(graphics.QualityPreset(), step.preset) << step.button << " to " << step.text;
        EXPECT_EQ(window.garphicsText->GetText(), step.text);
        // The expected count goes up by one before each comparison, so a press that plays no
        // click, or two, fails at that very step.
        EXPECT_EQ(scene.clicks, ++clicks) << "every press clicks";
    }
    // Five presses and five reports, although only three of them change the preset.
    EXPECT_EQ(told, 5) << "every press re-applies, the same preset too";
    // The walk ends on Low, so this reads the render scale that preset has applied to the engine.
    EXPECT_LT(engine::QualitySettings::RenderScale(), 1.0f) << "Low draws the world at fewer pixels";
}

TEST(SettingsWindow, ACustomPresetStaysOnForwardAndAnyOtherPresetReadsAsLow) {
    TestEngine engine;
    SettingsScene scene(engine);
    // Set before the window opens, through the quiet setter, since the steppers never lead to this
    // preset: forward stops at High.
    Find<GraphicsQualityModel>().SetQualityPresetQuietly(GraphicsQualityPreset::Custome);
    SettingsView& window = scene.Open();
    EXPECT_EQ(window.garphicsText->GetText(), "Low");
    scene.Tap("Window/GraphicsForward");
    EXPECT_EQ(Find<GraphicsQualityModel>().QualityPreset(), GraphicsQualityPreset::Custome);
    scene.Tap("Window/GraphicsBack");
    // Back from the custom preset lands on High, although the window shows it as "Low". The step
    // follows the preset itself and not the text on screen.
    EXPECT_EQ(Find<GraphicsQualityModel>().QualityPreset(), GraphicsQualityPreset::Hight);
}

TEST(SettingsWindow, TheFrameRateLineShowsTheChainEntryAndTheInfinityAboveSixty) {
    TestEngine engine;
    SettingsScene scene(engine);
    FrameRateModel& frameRate = Find<FrameRateModel>();
    // The whole walk is counted from this entry. The chain runs from a count of 0, shown as the
    // infinity sign, through 1, shown as 60, to 2, shown as 30.
    ASSERT_EQ(frameRate.VSyncCount(), 0) << "unlimited on a fresh install";
    SettingsView& window = scene.Open();
    // The sign and the number take turns on one line, so both are read each time: exactly one of
    // them should be on.
    const auto infinity = [&] { return window.infinityFPSImage->GetGameObject().ActiveSelf(); };
    const auto number = [&] { return window.fpsLabelText->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(infinity()) << "120 frames a second shows the infinity sign";
    EXPECT_FALSE(number());
    const int clicks = scene.clicks;
    // Forward means a higher frame rate and so a lower count. At 0 there is nowhere further to go,
    // and the press must not wrap round to 30.
    scene.Tap("Window/FPSForward");
    EXPECT_EQ(frameRate.VSyncCount(), 0) << "the last entry stays";
    scene.Tap("Window/FPSBack");
    EXPECT_EQ(frameRate.VSyncCount(), 1);
    EXPECT_FALSE(infinity());
    EXPECT_TRUE(number());
    EXPECT_EQ(window.fpsLabelText->GetText(), "60");
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 1) << "the engine follows";
    scene.Tap("Window/FPSBack");
    EXPECT_EQ(window.fpsLabelText->GetText(), "30");
    EXPECT_EQ(window.batteryImage->SpriteName(), "Fishing/battery");
    EXPECT_EQ(scene.clicks, clicks) << "the frame-rate buttons play nothing";
}

TEST(SettingsWindow, ACountSavedOffTheChainStillShowsALineAndSnapsOnNext) {
    TestEngine engine;
    SettingsScene scene(engine);
    // The error is announced before the odd count is set, because a count that is not on the chain
    // is expected to log it while the window is filled.
    ExpectErrors expected{"No data in provider"};
    Find<FrameRateModel>().SetVSyncCount(3);
    SettingsView& window = scene.Open();
    EXPECT_TRUE(window.fpsLabelText->GetGameObject().ActiveSelf());
    EXPECT_EQ(window.fpsLabelText->GetText(), "30") << "shown as the nearest entry";
    scene.Tap("Window/FPSForward");
    // From 3 the press goes to 2, the entry already shown as 30, and not one further to 1. The
    // first press only brings the saved count back onto the chain.
    EXPECT_EQ(Find<FrameRateModel>().VSyncCount(), 2) << "snapped onto the chain";
}

TEST(SettingsWindow, TheLanguageSteppersOfferEnglishAndRussianOnly) {
    struct Case {
        LocalizationLanguageID start;
        const char* button;
        LocalizationLanguageID after;
    };
    // English and Russian are the two ends and do not wrap round. German is not offered but may be
    // the current language: forward leaves it as it is and back leads to Russian, so the player
    // can get from there to the offered pair.
    const Case cases[] = {
        {LocalizationLanguageID::English, "Window/LanguageForward", LocalizationLanguageID::Russian},
        {LocalizationLanguageID::Russian, "Window/LanguageForward", LocalizationLanguageID::Russian},
        {LocalizationLanguageID::Russian, "Window/LanguageBack", LocalizationLanguageID::English},
        {LocalizationLanguageID::English, "Window/LanguageBack", LocalizationLanguageID::English},
        {LocalizationLanguageID::German, "Window/LanguageForward", LocalizationLanguageID::German},
        {LocalizationLanguageID::German, "Window/LanguageBack", LocalizationLanguageID::Russian},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        SettingsScene scene(engine);
        LocalizationModel& localization = Find<LocalizationModel>();
        // Set before the listener is added, so the one report expected below belongs to the press
        // and not to this line.
        localization.SetLanguage(c.start);
        SettingsView& window = scene.Open();
        int told = 0;
        Subscriptions bag;
        bag.Add(localization.OnChangeLanguage, [&] { ++told; });
        scene.Tap(c.button);
        EXPECT_EQ(localization.LanguageIDCurrent(), c.after) << EnumToString(c.start) << " " << c.button;
        // This holds for the rows where the language stays the same too, such as forward from
        // Russian.
        EXPECT_EQ(told, 1) << "every press re-reads the texts";
        // The expected text is asked for in the language of the row, not in the current one, so a
        // window still showing the old language fails even if the model has changed.
        EXPECT_EQ(window.languageText->GetText(), localization.GetString(c.after, LocalizationKeyID::settings_Language_Current));
        EXPECT_EQ(window.settingsLableText->GetText(), localization.GetString(c.after, LocalizationKeyID::settings_Title));
    }
}

TEST(SettingsWindow, TheStatisticsAreTheStepsBaitsAndFishCounted) {
    TestEngine engine;
    SettingsScene scene(engine);
    // Four digits, to show that the number is written in full with no separator or shortening.
    // They are added before opening, since the check is on what the window reads when it is
    // filled.
    for (int i = 0; i < 1234; ++i) Find<MovementStatisticModel>().AddStep();
    SettingsView& window = scene.Open();
    EXPECT_EQ(window.statisticStepsCountTextField->GetText(), "1234");
    EXPECT_EQ(window.statisticBaitsCountTextField->GetText(),
              std::to_string(Find<BaitsStatisticModel>().AddedToInventoryCount()));
    EXPECT_EQ(window.statisticFishesCountTextField->GetText(),
              std::to_string(Find<FishingStatisticModel>().AllRecivedCount()));
}

// Each number says what it counts, in the player's language, and follows a change of language
// while the window is open.
TEST(SettingsWindow, EachStatisticIsLabelledInTheCurrentLanguage) {
    TestEngine engine;
    SettingsScene scene(engine);
    LocalizationModel& localization = Find<LocalizationModel>();
    localization.SetLanguage(LocalizationLanguageID::English);
    SettingsView& window = scene.Open();
    struct Label {
        // A pointer to member names the text without a window at hand, so one table serves both
        // passes: the English one and the one after the switch.
        Handle<Text> SettingsView::*text;
        LocalizationKeyID key;
        const char* english;
    };
    const Label labels[] = {
        {&SettingsView::statisticStepsLabelText, LocalizationKeyID::settings_StatisticSteps, "Steps"},
        {&SettingsView::statisticBaitsLabelText, LocalizationKeyID::settings_StatisticBaits, "Baits collected"},
        {&SettingsView::statisticFishesLabelText, LocalizationKeyID::settings_StatisticFishes, "Fish caught"},
    };
    for (const Label& label : labels) {
        Text* text = (window.*label.text).Get();
        ASSERT_NE(text, nullptr) << label.english;
        EXPECT_TRUE(text->GetGameObject().ActiveInHierarchy()) << label.english;
        EXPECT_EQ(text->GetText(), label.english);
    }
    scene.Tap("Window/LanguageForward");
    for (const Label& label : labels) {
        const std::string russian = localization.GetString(LocalizationLanguageID::Russian, label.key);
        // If the Russian text were the same as the English one, the next check would pass on a
        // label that never changed.
        EXPECT_NE(russian, label.english);
        EXPECT_EQ((window.*label.text)->GetText(), russian) << label.english;
    }
}
