/*
 * Tracks which shore zone the player fishes from. The trigger callbacks lead to ZoneEntered and
 * ZoneExited, which skip objects without a PlayerFishingZone, keep zonesCounter and hand the zone,
 * or null, to the model; the model then raises its event if being in a zone changed.
 */
#include "fishing/zones/PlayerFishingZone.h"

#include "core/injection/ModelsSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "fishing/zones/PlayerFishingZoneDetection.h"
#include "fishing/zones/PlayerFishingZoneModel.h"

namespace game {

void PlayerFishingZoneModel::SetPlayerFishingZone(PlayerFishingZone* zone) {
    // Read before the assignment, because IsInZone looks at currentZone.
    const bool wasInZone = IsInZone();
    currentZone = zone;
    if (wasInZone != IsInZone()) IsInZoneChanged.Invoke();
}

PlayerFishingZoneModel* PlayerFishingZoneDetection::Model() {
    // The found model is kept; as long as the handle is empty, each call searches again.
    if (!_model) {
        PlayerFishingZoneModel* model = nullptr;
        if (auto* models = ModelsSystem::Instance()) model = models->Get<PlayerFishingZoneModel>();
        if (!model) model = SceneManager::FindObjectOfType<PlayerFishingZoneModel>();
        _model = model;
    }
    return _model.Get();
}

void PlayerFishingZoneDetection::ZoneEntered(GameObject& other) {
    auto* zone = other.GetComponent<PlayerFishingZone>();
    if (!zone) return;
    ++zonesCounter;
    if (auto* model = Model()) model->SetPlayerFishingZone(zone);
}

void PlayerFishingZoneDetection::ZoneExited(GameObject& other) {
    if (!other.GetComponent<PlayerFishingZone>()) return;
    --zonesCounter;
    // Entering A then B counts 2; leaving A gives 1 and B stays current, then leaving B gives 0
    // and clears it.
    if (zonesCounter <= 0)
        if (auto* model = Model()) model->SetPlayerFishingZone(nullptr);
}

void PlayerFishingZoneDetection::OnTriggerEnter(Collider& other) { ZoneEntered(other.GetGameObject()); }

void PlayerFishingZoneDetection::OnTriggerExit(Collider& other) { ZoneExited(other.GetGameObject()); }

}  // namespace game

REGISTER_COMPONENT(game::PlayerFishingZone)
REGISTER_COMPONENT(game::PlayerFishingZoneModel)
REGISTER_COMPONENT(game::PlayerFishingZoneDetection)
