/*
 * Registers the switch button's controller and decides on Enable whether the button may show.
 */
#include "debug/panel/ActivateDebugSwitchButtonView.h"

#include "core/controllers/ControllerTable.h"
#include "engine/app/Application.h"

namespace game {

void ActivateDebugSwitchButtonView::Enable() {
    // Must be set before the update below, because IsCanShow reads it.
    _isDevelopmentBuild = Application::IsDevelopmentBuild();
    UpdateViewVisible();
}

REGISTER_CONTROLLER(ControllerID::ActivateDebugSwitchButtonView, ActivateDebugSwitchButtonView)

}  // namespace game
