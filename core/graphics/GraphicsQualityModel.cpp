/*
 * Both setters write the preset into the saved record and mark it changed, and only
 * SetQualityPreset goes on to raise the event that gets it applied.
 */
#include "core/graphics/GraphicsQualityModel.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void GraphicsQualityModel::SetQualityPresetQuietly(GraphicsQualityPreset preset) {
    Init();
    _data.QualityPreset = preset;
    _data.ChangeData();
}

void GraphicsQualityModel::SetQualityPreset(GraphicsQualityPreset preset) {
    SetQualityPresetQuietly(preset);
    OnQualityPresetChanged.Invoke();
}

void GraphicsQualityModel::OnInited() {
    if (QualitySettingsWraper* general = settings.Get()) general->Init();
    // The guard keeps sides measured earlier, since the controller may also have called Init.
    if (ScreenModel* screen = screenModel.Get(); screen && !screen->Inited()) screen->Init(Screen::Width(), Screen::Height());
}

REGISTER_COMPONENT(GraphicsQualityModel)

}  // namespace game
