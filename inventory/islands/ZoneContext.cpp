/*
 * Passes one zone down the hierarchy by searching the children for each of four component types.
 * It has to run before those components wake, because ZoneBaitsFacade throws in its Awake when no
 * zone was set. Objects placed under the root later are not reached until it runs again.
 */
#include "inventory/islands/ZoneContext.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/islands/BaitSpawener.h"
#include "inventory/islands/MineableObject.h"
#include "inventory/islands/ZoneBaitsFacade.h"
#include "inventory/zones/ZoneController.h"

namespace game {

void ZoneContext::InstallDependencies() {
    const GameObject& root = GetGameObject();
    for (BaitSpawener* point : root.GetComponentsInChildren<BaitSpawener>()) point->SetZone(zoneID);
    for (MineableObject* mineable : root.GetComponentsInChildren<MineableObject>()) mineable->SetZone(zoneID);
    for (ZoneController* controller : root.GetComponentsInChildren<ZoneController>()) controller->SetZone(zoneID);
    for (ZoneBaitsFacade* facade : root.GetComponentsInChildren<ZoneBaitsFacade>()) facade->SetZone(zoneID);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneContext)
