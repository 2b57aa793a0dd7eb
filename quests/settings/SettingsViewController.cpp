/*
 * Connects the settings window's controls to their models for as long as the window is shown. Show
 * subscribes to the view and the models, then fills the controls; from then on a button or slider
 * writes to a model. The language and the frame rate come back through model events that redraw
 * them, while a graphics step redraws its own text. Models and widgets are checked before use, so
 * a missing one leaves its row unfilled and the others working.
 */
#include "quests/settings/SettingsViewController.h"

#include <algorithm>
#include <string>

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {
void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* field = text.Get()) field->SetText(value);
}
// Takes a plain component pointer so that images and texts both fit; null is skipped.
void SetActive(Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}
}  // namespace

void SettingsViewController::Click() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

// Without the model a lookup gives an empty string, so labels are blanked rather than left as they
// were.
std::string SettingsViewController::Text(LocalizationKeyID key) const {
    return localizationModel ? localizationModel->GetString(key) : std::string{};
}

LocalizationKeyID SettingsViewController::GraphicsKey(GraphicsQualityPreset preset) {
    switch (preset) {
        case GraphicsQualityPreset::Mid: return LocalizationKeyID::settings_Graphics_Mid;
        case GraphicsQualityPreset::Hight: return LocalizationKeyID::settings_Graphics_Hight;
        default: return LocalizationKeyID::settings_Graphics_Low;
    }
}

// Runs in two halves: subscriptions first, then values. Clearing the old subscriptions at the top
// keeps a second Show from making one press act twice.
void SettingsViewController::Show() {
    _subscriptions.Clear();
    SettingsView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnCloseButton, [this] {
        Click();
        // Flips the shared flag rather than hiding the view here; closing is left to whoever
        // watches Show.
        if (ViewModel) ViewModel->SetShow(!ViewModel->Show());
    });
    _subscriptions.Add(view->OnGraphicsBack, [this] { StepGraphics(-1); });
    _subscriptions.Add(view->OnGraphicsForward, [this] { StepGraphics(+1); });
    _subscriptions.Add(view->OnFPSBack, [this] {
        if (frameRateModel) frameRateModel->DecreaseFrameRate();
    });
    _subscriptions.Add(view->OnFPSForward, [this] {
        if (frameRateModel) frameRateModel->IncreaseFrameRate();
    });
    _subscriptions.Add(view->OnLanguageBack, [this] { StepLanguage(-1); });
    _subscriptions.Add(view->OnLanguageForward, [this] { StepLanguage(+1); });
    if (Slider* slider = view->sensitivitySlider.Get())
        _subscriptions.Add(slider->OnValueChanged(), [this](float value) {
            if (touchpadModel) touchpadModel->SetSensativityModificator(value);
        });
    if (Slider* slider = view->volumeSlider.Get())
        _subscriptions.Add(slider->OnValueChanged(), [this](float value) {
            if (soundModel) soundModel->SetVolume(value);
        });
    if (Toggle* toggle = view->vibroToggle.Get())
        _subscriptions.Add(toggle->OnValueChanged(), [this](bool on) {
            if (vibrationModel) vibrationModel->SetIsVibtationOn(on);
        });
    // StepLanguage only writes the model and the redraw comes back through this event, so a
    // language changed elsewhere also updates the open window.
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { UpdateTexts(); });
    if (frameRateModel) _subscriptions.Add(frameRateModel->OnChangeFrameRate, [this] { UpdateFrameRate(); });

    // Filled in this order, after the listeners are on.
    if (Slider* slider = view->sensitivitySlider.Get(); slider && touchpadModel)
        slider->SetValue(touchpadModel->SensativityModificator());
    // The three statistics are read once per Show; nothing here follows them while the window
    // stays open.
    if (movementStatisticModel)
        SetText(view->statisticStepsCountTextField, std::to_string(movementStatisticModel->StepsMade()));
    if (baitsStatisticModel)
        SetText(view->statisticBaitsCountTextField, std::to_string(baitsStatisticModel->AddedToInventoryCount()));
    if (fishingStatisticModel)
        SetText(view->statisticFishesCountTextField, std::to_string(fishingStatisticModel->AllRecivedCount()));
    UpdateTexts();
    if (Slider* slider = view->volumeSlider.Get(); slider && soundModel) slider->SetValue(soundModel->Volume());
    if (Toggle* toggle = view->vibroToggle.Get(); toggle && vibrationModel) toggle->SetIsOn(vibrationModel->IsVibtationOn());
    UpdateFrameRate();
}

// Rewrites the localized texts, the graphics preset's name included, since that is a lookup by key
// too. The frame rate text comes from its data entry and is not touched.
void SettingsViewController::UpdateTexts() {
    SettingsView* view = View();
    if (!view) return;
    SetText(view->settingsLableText, Text(LocalizationKeyID::settings_Title));
    SetText(view->sensitivityLableText, Text(LocalizationKeyID::settings_Sensitivity));
    SetText(view->graphicsLabelText, Text(LocalizationKeyID::settings_Graphics));
    SetText(view->languageLabelText, Text(LocalizationKeyID::settings_Language));
    SetText(view->volumeLabelText, Text(LocalizationKeyID::settings_Volume));
    SetText(view->soundLabelText, Text(LocalizationKeyID::settings_Sound));
    SetText(view->vibroLabelText, Text(LocalizationKeyID::settings_Vibro));
    SetText(view->languageText, Text(LocalizationKeyID::settings_Language_Current));
    SetText(view->saveBatteryLabelText, Text(LocalizationKeyID::settings_SaveBattery));
    SetText(view->statisticStepsLabelText, Text(LocalizationKeyID::settings_StatisticSteps));
    SetText(view->statisticBaitsLabelText, Text(LocalizationKeyID::settings_StatisticBaits));
    SetText(view->statisticFishesLabelText, Text(LocalizationKeyID::settings_StatisticFishes));
    UpdateGraphicsText();
}

void SettingsViewController::UpdateGraphicsText() {
    SettingsView* view = View();
    if (!view || !graphicsQualityModel) return;
    SetText(view->garphicsText, Text(GraphicsKey(graphicsQualityModel->QualityPreset())));
}

void SettingsViewController::UpdateFrameRate() {
    SettingsView* view = View();
    if (!view || !frameRateModel) return;
    // A count saved off the chain shows as its nearest entry rather than leaving the line broken.
    const FrameRateData* entry = frameRateModel->ShownFrameRateData();
    if (!entry) return;
    if (Image* battery = view->batteryImage.Get()) battery->SetSpriteName(entry->Icon);
    // At 60 the entry's own text is shown; at 61 or more the infinity image takes its place, so
    // the two are never switched on together.
    const bool unlimited = entry->FrameRate > 60;
    SetActive(view->infinityFPSImage.Get(), unlimited);
    SetActive(view->fpsLabelText.Get(), !unlimited);
    if (!unlimited) SetText(view->fpsLabelText, entry->Text);
}

void SettingsViewController::StepGraphics(int step) {
    Click();
    if (!graphicsQualityModel) return;
    const int current = static_cast<int>(graphicsQualityModel->QualityPreset());
    // A preset past the three (Custome) stays where it is going forward.
    const int next = step < 0 ? std::max(current - 1, 0) : std::min(current + 1, 2);
    // Clamps to 0..2: back from 0 gives max(-1, 0) = 0, forward from 2 gives min(3, 2) = 2. From
    // 3, back gives 2, while forward would compute 2 and is overridden to keep 3.
    graphicsQualityModel->SetQualityPreset(static_cast<GraphicsQualityPreset>(step > 0 && current > 2 ? current : next));
    // The text is redrawn by hand because Show subscribes to no graphics event.
    UpdateGraphicsText();
}

// Steps between language IDs 1 and 2 without wrapping: forward from 1 gives 2, and forward from 2
// leaves 2. SetLanguage is called even when the ID did not move. The texts are refreshed by
// OnChangeLanguage, not here.
void SettingsViewController::StepLanguage(int step) {
    Click();
    if (!localizationModel) return;
    const int current = static_cast<int>(localizationModel->LanguageIDCurrent());
    int next = current;
    if (step < 0 && current > 1) next = current - 1;
    if (step > 0 && current < 2) next = current + 1;
    localizationModel->SetLanguage(static_cast<LocalizationLanguageID>(next));
}

}  // namespace game

REGISTER_COMPONENT(game::SettingsViewController)
