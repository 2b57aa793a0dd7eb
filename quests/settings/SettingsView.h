#pragma once
// The settings window: sliders for look sensitivity and volume, the vibration toggle, steppers
// for the graphics preset, the frame rate and the language, and three play statistics. It only
// shows and reports; SettingsViewController binds it to the models.
#include "core/views/ViewBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class SettingsView : public ViewBase {
public:
    // Bound to the window's buttons in the template.
    void CloseButton() { OnCloseButton.Invoke(); }
    void GraphicsBack() { OnGraphicsBack.Invoke(); }
    void GraphicsForward() { OnGraphicsForward.Invoke(); }
    void FPSBack() { OnFPSBack.Invoke(); }
    void FPSForward() { OnFPSForward.Invoke(); }
    void LanguageBack() { OnLanguageBack.Invoke(); }
    void LanguageForward() { OnLanguageForward.Invoke(); }

    Event<> OnCloseButton;
    Event<> OnGraphicsBack;
    Event<> OnGraphicsForward;
    Event<> OnFPSBack;
    Event<> OnFPSForward;
    Event<> OnLanguageBack;
    Event<> OnLanguageForward;

    FIELDS(SettingsView, sensitivitySlider, volumeSlider, vibroToggle, settingsLableText, sensitivityLableText,
           graphicsLabelText, saveBatteryLabelText, fpsLabelText, languageLabelText, volumeLabelText, soundLabelText,
           vibroLabelText, garphicsText, languageText, batteryImage, infinityFPSImage, statisticStepsCountTextField,
           statisticBaitsCountTextField, statisticFishesCountTextField, statisticStepsLabelText,
           statisticBaitsLabelText, statisticFishesLabelText)

    Handle<Slider> sensitivitySlider;
    Handle<Slider> volumeSlider;
    Handle<Toggle> vibroToggle;
    Handle<Text> settingsLableText;
    Handle<Text> sensitivityLableText;
    Handle<Text> graphicsLabelText;
    Handle<Text> saveBatteryLabelText;
    Handle<Text> fpsLabelText;
    Handle<Text> languageLabelText;
    Handle<Text> volumeLabelText;
    Handle<Text> soundLabelText;
    Handle<Text> vibroLabelText;
    Handle<Text> garphicsText;
    Handle<Text> languageText;
    Handle<Image> batteryImage;
    Handle<Image> infinityFPSImage;
    Handle<Text> statisticStepsCountTextField;
    Handle<Text> statisticBaitsCountTextField;
    Handle<Text> statisticFishesCountTextField;
    // What each statistic counts, above its number.
    Handle<Text> statisticStepsLabelText;
    Handle<Text> statisticBaitsLabelText;
    Handle<Text> statisticFishesLabelText;
};

}  // namespace game
