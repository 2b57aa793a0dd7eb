/*
 * Rejects mode settings whose chances are out of range and announces a change of minigame.
 */
#include "fishing/difficulty/FishingModeModel.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishingModeSettings::Validate(ReadContext& context) const {
    auto chance = [&](float value, const char* name) {
        // NaN passes both comparisons, so isfinite has to catch it.
        if (!std::isfinite(value) || value < 0 || value > 1)
            context.At(name, [&] { context.Fail("a chance lies in 0..1"); });
    };
    chance(_badFishCnance, "_badFishCnance");
    chance(_beterFishChance, "_beterFishChance");
}

void FishingModeModel::SetFishingMode(FishingMode mode) {
    if (_settings.fishingMode == mode) return;
    // Stored before the event, so a listener reading GetFishingMode gets the new mode.
    _settings.fishingMode = mode;
    OnFishingModeChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::FishingModeModel)
