#pragma once
// The water's level of detail among the graphics settings. Setting it tells the water at once
// (OnChange); scene data or a debug tool may instead raise the `change` flag, which the next
// frame turns into one OnChange.
#include "core/Game.h"
#include "core/graphics/WaterQualitySettingsID.h"

namespace game {

class WaterQualityModel : public Behaviour {
public:
    game::WaterQualitySettingsID WaterQualitySettingsID() const { return waterQualitySettingsID; }
    void SetWaterQualitySettingsID(game::WaterQualitySettingsID id);

    void Update() override;

    Event<> OnChange;

    FIELDS(WaterQualityModel, waterQualitySettingsID, change)

    game::WaterQualitySettingsID waterQualitySettingsID = game::WaterQualitySettingsID::Low;
    bool change = false;
};

}  // namespace game
