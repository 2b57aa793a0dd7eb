/*
 * Rejects a radius that is zero, negative, NaN or infinite, first when the scene data is validated
 * and again at Awake, where the game logs the object's path and quits with code 1.
 */
#include "world/input/JoystickModel.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void JoystickModel::ValidateFields(ReadContext& context) const {
    if (!(std::isfinite(_radius) && _radius > 0))
        context.At("_radius", [&] { context.Fail("must be above 0 (the axes are divided by it)"); });
}

void JoystickModel::Awake() {
    if (!(std::isfinite(_radius) && _radius > 0)) {
        Log::Error("JoystickModel " + GetGameObject().Path() + ": _radius must be above 0 (the axes are divided by it)");
        Application::Quit(1);
    }
}

REGISTER_COMPONENT(JoystickModel)

}  // namespace game
