#include "fishing/difficulty/FishHealthModeModel.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishHealthModeSettings::Validate(ReadContext& context) const {
    // The kill time divides by the attack per second, so the delay must be a real duration.
    if (!std::isfinite(_damageDelay) || _damageDelay <= 0)
        context.At("_damageDelay", [&] { context.Fail("must be a number of seconds above 0"); });
}

void FishHealthModeModel::SetStableDamage(bool value) {
    _settings._stableDamage = value;
    StableDamageChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::FishHealthModeModel)
