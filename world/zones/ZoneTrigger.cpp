#include "world/zones/ZoneTrigger.h"

#include "core/injection/ModelsSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/zones/ZoneModel.h"

namespace game {

void ZoneTrigger::OnTriggerEnter(Collider& other) {
    static const int playerLayer = PhysicsLayers::NameToLayer("Player");
    if (other.GetGameObject().Layer() != playerLayer) return;
    if (!_zoneModel) {
        ZoneModel* model = ModelsSystem::Instance() ? ModelsSystem::Instance()->Get<ZoneModel>() : nullptr;
        _zoneModel = model ? model : SceneManager::FindObjectOfType<ZoneModel>();
    }
    if (ZoneModel* model = _zoneModel.Get()) model->PlayerEnterZone(zoneID);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneTrigger)
