#include "core/graphics/GraphicsQualityModel.h"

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

REGISTER_COMPONENT(GraphicsQualityModel)

}  // namespace game
