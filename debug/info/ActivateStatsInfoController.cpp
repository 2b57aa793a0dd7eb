/*
 * Opens and closes the StatsInfo view through one HeldView that Start and Disable share; without a
 * views system both do nothing.
 */
#include "debug/info/ActivateStatsInfoController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void ActivateStatsInfoController::Start() {
    if (viewsSystem) _view.Open(*viewsSystem, ViewConfigID::StatsInfo, nullptr, nullptr);
}

void ActivateStatsInfoController::Disable() {
    if (viewsSystem) _view.Close(*viewsSystem);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivateStatsInfoController, game::ActivateStatsInfoController)
