#pragma once
// Applies the graphics settings to the engine and again on every change: the preset's water
// level, engine quality level and resolution, the frame-rate choice's vertical sync and the
// general quality values. A
// phone takes the preset's resolution as its screen size; a desktop window keeps its size and
// draws the world at the same share of its pixels instead.
#include "core/controllers/IController.h"
#include "core/graphics/GraphicsQualityModel.h"

namespace game {

class GraphicsQualityController : public IController {
public:
    struct PresetRow {
        GraphicsQualityPreset preset;
        WaterQualitySettingsID water;
        int qualityLevel;
        int targetResolution;
    };
    static constexpr PresetRow Presets[] = {
        {GraphicsQualityPreset::Low, WaterQualitySettingsID::Low, 0, 480},
        {GraphicsQualityPreset::Mid, WaterQualitySettingsID::Medium, 1, 720},
        {GraphicsQualityPreset::Hight, WaterQualitySettingsID::High, 2, 1080},
    };
    static constexpr int TargetFrameRate = 120;

    Inject<GraphicsQualityModel> graphicsQualityModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    void SetTargetFrameRate();
    void SetupQualityPreset();
    void SetScreenSize();
    void OnChangedGeneralSettings();

    // Whether the screen size is set as a full-screen resolution (a phone) or as a share of
    // the window's pixels (a desktop, where full screen would take the player's whole display).
    static void SetUsesScreenResolution(bool uses) { _usesScreenResolution = uses; }

private:
    static inline bool _usesScreenResolution = false;
    Subscriptions _subscriptions;
};

}  // namespace game
