/*
 * Finds the settings entry that belongs to a water level id.
 */
#include "world/water/WaterQualityProvider.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

const WaterQualitySettings* WaterQualityProvider::Find(WaterQualitySettingsID id) const {
    // Signed, so id 0 becomes -1 and yields null; id 1 reads _data[0].
    const long long index = static_cast<long long>(id) - 1;
    if (index < 0 || index >= static_cast<long long>(_data.size())) return nullptr;
    return &_data[static_cast<std::size_t>(index)];
}

REGISTER_COMPONENT(WaterQualityProvider)

}  // namespace game
