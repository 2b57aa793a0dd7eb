/*
 * Answers bait queries through a callback placed on the model between Enable and Disable. The
 * callback captures this controller, so Disable must run before the controller is destroyed.
 */
#include "inventory/islands/AvaliableBaitsController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void AvaliableBaitsController::Enable() {
    if (avaliableBaitsModel)
        avaliableBaitsModel->OnGetAvaliableBaitsByZone = [this](std::span<const ZoneID> zones) {
            return GetAvaliableBaitsByZone(zones);
        };
}

void AvaliableBaitsController::Disable() {
    if (avaliableBaitsModel) avaliableBaitsModel->OnGetAvaliableBaitsByZone = nullptr;
}

std::vector<BaitID> AvaliableBaitsController::GetAvaliableBaitsByZone(std::span<const ZoneID> zones) const {
    // An empty handle starts a new search, so a facade missing at one query can still be found at
    // a later one.
    if (!zonesBaitsFacade) zonesBaitsFacade = SceneManager::FindObjectOfType<ZonesBaitsFacade>();
    const ZonesBaitsFacade* facade = zonesBaitsFacade.Get();
    return facade ? facade->GetBaitsByZone(zones) : std::vector<BaitID>{};
}

REGISTER_CONTROLLER(ControllerID::AvaliableBaitsController, AvaliableBaitsController)

}  // namespace game

REGISTER_COMPONENT(game::AvaliableBaitsModel)
