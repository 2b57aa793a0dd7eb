/*
 * Copies the saved graphics choices into the engine, once on enabling and again on each change
 * event. Enable subscribes first and then runs the four apply methods, each of which reads the
 * models afresh and does nothing when its model is absent. Applying a preset also writes to the
 * water and screen models, so the screen's own event brings control back to SetScreenSize while
 * the preset is still being applied.
 */
#include "core/graphics/GraphicsQualityController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace game {

void GraphicsQualityController::Enable() {
    // Dropping earlier subscriptions first keeps a repeated Enable from running each handler twice
    // per change.
    _subscriptions.Clear();
    GraphicsQualityModel* model = graphicsQualityModel.Get();
    if (!model) {
        Log::Error("GraphicsQualityController: no GraphicsQualityModel, the graphics settings are not applied");
        return;
    }
    // Init must precede the apply calls: it fills the general values from the engine, which would
    // otherwise be sent the fields' initial values, such as a shadow distance of 150.
    model->Init();
    _subscriptions.Add(model->OnQualityPresetChanged, [this] { SetupQualityPreset(); });
    if (ScreenModel* screen = model->GetScreenModel()) _subscriptions.Add(screen->OnChange, [this] { SetScreenSize(); });
    if (FrameRateModel* frameRate = model->GetFrameRateModel())
        _subscriptions.Add(frameRate->OnChangeFrameRate, [this] { SetTargetFrameRate(); });
    if (QualitySettingsWraper* general = model->GetSettings())
        _subscriptions.Add(general->OnChange, [this] { OnChangedGeneralSettings(); });
    SetTargetFrameRate();
    SetupQualityPreset();
    // Custome sets no target resolution and so raises no screen event, which leaves this call to
    // set the size.
    SetScreenSize();
    OnChangedGeneralSettings();
}

void GraphicsQualityController::SetTargetFrameRate() {
    FrameRateModel* frameRate = graphicsQualityModel ? graphicsQualityModel->GetFrameRateModel() : nullptr;
    if (!frameRate) return;
    QualitySettings::SetVSyncCount(frameRate->VSyncCount());
    frameRate->TargetFrameRateData();  // a count off the chain is told ("No data in provider")
}

void GraphicsQualityController::SetupQualityPreset() {
    GraphicsQualityModel* model = graphicsQualityModel.Get();
    if (!model) return;
    QualitySettings::SetTargetFrameRate(TargetFrameRate);
    SetTargetFrameRate();
    const GraphicsQualityPreset preset = model->QualityPreset();
    for (const PresetRow& row : Presets) {
        if (row.preset != preset) continue;
        if (WaterQualityModel* water = model->GetWaterQualityModel()) water->SetWaterQualitySettingsID(row.water);
        QualitySettings::SetQualityLevel(row.qualityLevel);
        if (ScreenModel* screen = model->GetScreenModel()) screen->SetTargetResolution(row.targetResolution);
        // Repeated so that the player's choice, not anything the quality level brings, is the last
        // vertical sync written.
        SetTargetFrameRate();
        return;
    }
    // Custome keeps what was set by hand; only the vertical sync is applied again.
}

void GraphicsQualityController::SetScreenSize() {
    ScreenModel* screen = graphicsQualityModel ? graphicsQualityModel->GetScreenModel() : nullptr;
    if (!screen) return;
    // The profile below needs the native sides: unmeasured they are 0, the scale falls back to 1
    // and the size would come out as 0 by 0.
    if (!screen->Inited()) screen->Init(Screen::Width(), Screen::Height());
    if (_usesScreenResolution) {
        const ScreenProfile profile = screen->GetScrenProfile(Screen::Width(), Screen::Height());
        Screen::SetResolution(profile.width, profile.height, profile.fullScreen);
    } else {
        QualitySettings::SetRenderScale(screen->GetResolutionScale());
    }
}

// The event does not say which value changed, so all six are written each time.
void GraphicsQualityController::OnChangedGeneralSettings() {
    QualitySettingsWraper* general = graphicsQualityModel ? graphicsQualityModel->GetSettings() : nullptr;
    if (!general) return;
    QualitySettings::SetAntiAliasing(general->AntiAliasing());
    QualitySettings::SetResolutionScalingFixedDPIFactor(general->ResolutionScalingFixedDPIFactor());
    QualitySettings::SetMaximumLODLevel(general->MaximumLODLevel());
    QualitySettings::SetShadowDistance(general->ShadowDistance());
    QualitySettings::SetShadowResolution(general->ShadowResolution());
    QualitySettings::SetLodBias(general->LodBias());
}

REGISTER_CONTROLLER(ControllerID::GraphicsQualityController, GraphicsQualityController)

}  // namespace game
