/*
 * Turns each OnShowWarning event into a fresh showing of the warning banner.
 */
#include "services/warnings/WarningController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/warnings/WarningViewController.h"

namespace game {

void WarningController::Enable() {
    // Enabling twice must not leave two subscriptions, or one warning would be handled twice.
    _subscriptions.Clear();
    if (warningModel)
        _subscriptions.Add(warningModel->OnShowWarning, [this](const std::string&) {
            Hide();
            UpdateViewVisible();
        });
}

REGISTER_CONTROLLER(ControllerID::WarningController, WarningController)

}  // namespace game

REGISTER_COMPONENT(game::WarningView)
REGISTER_COMPONENT(game::WarningViewController)
