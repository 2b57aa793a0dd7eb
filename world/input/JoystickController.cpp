/*
 * Has the base class recheck the joystick's visibility at enabling and on both revival events;
 * disabling drops those subscriptions before hiding the view.
 */
#include "world/input/JoystickController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void JoystickController::Enable() {
    if (playerDeathModel) {
        _subscriptions.Add(playerDeathModel->OnRevival, [this] { UpdateViewVisible(); });
        _subscriptions.Add(playerDeathModel->OnRevivalPrelim, [this] { UpdateViewVisible(); });
    }
    UpdateViewVisible();
}

void JoystickController::Disable() {
    _subscriptions.Clear();
    HideView();
}

REGISTER_CONTROLLER(ControllerID::JoystickController, JoystickController)

}  // namespace game
