/*
 * Publishes two terrain colours as global shader properties. The property ids are looked up once
 * at construction, and the enable and per-frame paths both go through UpdateLight.
 */
#include "world/light/SimpleLightModel.h"

#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

SimpleLightModel::SimpleLightModel()
    : PropertyIDTerrainColorMultiplier(Shader::PropertyToID(kGlobalShaderProperty_Terrain_ColorMultiplier)),
      PropertyIDTerrainColorAddition(Shader::PropertyToID(kGlobalShaderProperty_Terrain_ColorAddition)) {}

void SimpleLightModel::OnEnable() { UpdateLight(); }

void SimpleLightModel::Update() {
    // With the flag off, a colour changed after enabling reaches the shaders only at the next
    // enable or a direct call.
    if (_updateColor) UpdateLight();
}

void SimpleLightModel::UpdateLight() {
    SetTerrainAdditionColor();
    SetTerrainMultiplierColor();
}

void SimpleLightModel::SetTerrainAdditionColor() { Shader::SetGlobalColor(PropertyIDTerrainColorAddition, _terrainAdditionColor); }
void SimpleLightModel::SetTerrainMultiplierColor() {
    Shader::SetGlobalColor(PropertyIDTerrainColorMultiplier, _terrainMultiplierColor);
}

REGISTER_COMPONENT(SimpleLightModel)

}  // namespace game
