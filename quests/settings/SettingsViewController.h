#pragma once
// Binds the settings window to the models that own each setting. It listens before it fills
// the window, so a control moved by the filling writes its value back (the record is marked
// changed, the value stays): every control event writes its model, the same value too.
#include "core/graphics/GraphicsQualityModel.h"
#include "core/views/ViewControllerBase.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/baits/BaitsStatisticModel.h"
#include "quests/settings/SettingsView.h"
#include "services/localization/LocalizationModel.h"
#include "services/settings/SettingsViewModel.h"
#include "services/sound/SoundModel.h"
#include "services/vibration/VibrationModel.h"
#include "world/input/TouchpadModel.h"
#include "world/player/MovementStatisticModel.h"

namespace game {

class SettingsViewController : public ViewControllerBase<SettingsView> {
public:
    Inject<GraphicsQualityModel> graphicsQualityModel{this};
    Inject<SettingsViewModel> ViewModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<TouchpadModel> touchpadModel{this};
    Inject<MovementStatisticModel> movementStatisticModel{this};
    Inject<BaitsStatisticModel> baitsStatisticModel{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<SoundModel> soundModel{this};
    Inject<VibrationModel> vibrationModel{this};
    Inject<FrameRateModel> frameRateModel{this};

    // The graphics text's key of a preset (any other than the three reads as Low).
    static LocalizationKeyID GraphicsKey(GraphicsQualityPreset preset);

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void UpdateTexts();
    void UpdateGraphicsText();
    void UpdateFrameRate();
    void StepGraphics(int step);
    void StepLanguage(int step);
    static void Click();
    std::string Text(LocalizationKeyID key) const;

    Subscriptions _subscriptions;
};

}  // namespace game
