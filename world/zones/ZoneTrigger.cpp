#include "world/zones/ZoneTrigger.h"

#include <cmath>

#include "core/injection/FindModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/zones/ZoneModel.h"

namespace game {

namespace {

bool IsPlayer(const Collider& collider) {
    static const int playerLayer = PhysicsLayers::NameToLayer("Player");
    return collider.GetGameObject().Layer() == playerLayer;
}

// Whether any zone volume of the zone holds the point.
bool ZoneHolds(ZoneID zone, const Vector3& point) {
    for (const ZoneTrigger* trigger : SceneManager::FindObjectsOfType<ZoneTrigger>())
        if (trigger->GetZoneID() == zone && trigger->Holds(point)) return true;
    return false;
}

}  // namespace

ZoneModel* ZoneTrigger::Model() { return FindModel(_zoneModel); }

bool ZoneTrigger::Holds(const Vector3& point) const {
    const auto* box = GetGameObject().GetComponent<BoxCollider>();
    if (!box || !box->IsActiveAndEnabled()) return false;
    const Vector3 local = GetTransform().InverseTransformPoint(point) - box->Center();
    const Vector3 half = box->Size() * 0.5f;
    // A hair of slack so a point on a shared face counts for both zones.
    constexpr float slack = 1e-4f;
    return std::abs(local.x) <= half.x + slack && std::abs(local.y) <= half.y + slack &&
           std::abs(local.z) <= half.z + slack;
}

void ZoneTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    _player = &other;
    ZoneModel* model = Model();
    if (!model) return;
    // The first zone touched is the player's at once, wherever its centre stands.
    if (!model->PlayerZoneIsSet()) {
        model->PlayerEnterZone(zoneID);
        return;
    }
    UpdatePlayerZone();
}

void ZoneTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    _player = Handle<Collider>();
    // Leaving this volume back into a touching one gives the player that zone again.
    for (ZoneTrigger* trigger : SceneManager::FindObjectsOfType<ZoneTrigger>())
        if (trigger != this) trigger->UpdatePlayerZone();
}

void ZoneTrigger::Update() {
    if (_player) UpdatePlayerZone();
}

void ZoneTrigger::OnDisable() { _player = Handle<Collider>(); }

void ZoneTrigger::UpdatePlayerZone() {
    const Collider* player = _player.Get();
    ZoneModel* model = Model();
    if (!player || !model) return;
    if (model->PlayerZoneIsSet() && model->PlayerZone() == zoneID) return;
    const Vector3 at = player->GetTransform().Position();
    if (!Holds(at)) return;
    // On a shared border both volumes hold the player: the current zone keeps it.
    if (model->PlayerZoneIsSet() && ZoneHolds(model->PlayerZone(), at)) return;
    model->PlayerEnterZone(zoneID);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneTrigger)
