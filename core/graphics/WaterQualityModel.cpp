/*
 * Stores the water's level and raises OnChange, at once from the setter or in the next Update when
 * the flag is up.
 */
#include "core/graphics/WaterQualityModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void WaterQualityModel::SetWaterQualitySettingsID(game::WaterQualitySettingsID id) {
    waterQualitySettingsID = id;
    OnChange.Invoke();
}

void WaterQualityModel::Update() {
    if (!change) return;
    change = false;
    OnChange.Invoke();
}

REGISTER_COMPONENT(WaterQualityModel)

}  // namespace game
