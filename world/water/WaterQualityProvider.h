#pragma once
// The sea's settings per water level: Low first, then Medium and High. None has no entry.
#include "core/graphics/WaterQualitySettingsID.h"
#include "core/helpers/Provider.h"
#include "world/water/WaterQualitySettings.h"

namespace game {

class WaterQualityProvider : public Provider<WaterQualitySettingsID, WaterQualitySettings> {
    using Base = Provider<WaterQualitySettingsID, WaterQualitySettings>;

public:
    // The level's settings, or null when the provider has no entry for it (None among them).
    const WaterQualitySettings* Find(WaterQualitySettingsID id) const;

    FIELDS_EXTEND(WaterQualityProvider, Base)
};

}  // namespace game
