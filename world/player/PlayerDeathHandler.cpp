/*
 * Moves the camera for a death and restores it for a respawn. Awake stores the camera's local
 * pose, PreDeath overwrites its world pose, and the respawn routine writes the stored one back.
 * Death itself only raises the death count in the model.
 */
#include "world/player/PlayerDeathHandler.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "world/player/PlayerDeathModel.h"

namespace game {

void PlayerDeathHandler::Awake() {
    if (GameObject* camera = m_Camera.Get()) {
        // The pose is kept in local space, so after a respawn the camera sits correctly on the
        // player wherever the player then stands.
        m_CamStartPos = camera->GetTransform().LocalPosition();
        m_CamStartRot = camera->GetTransform().LocalRotation();
    }
}

PlayerDeathModel* PlayerDeathHandler::DeathModel() {
    if (!_playerDeathModel) _playerDeathModel.Reset(SceneManager::FindObjectOfType<PlayerDeathModel>());
    return _playerDeathModel.Get();
}

void PlayerDeathHandler::PreDeath() {
    GameObject* camera = m_Camera.Get();
    if (!camera) return;
    RaycastHit hit;
    const Vector3 from = GetTransform().Position() + Math::Up;
    // The ray starts 1 above the object and is 1.5 long, so it finds ground down to 0.5 below the
    // object's position. With no hit the camera stays where it is. Triggers are ignored, as they
    // are not solid ground.
    if (!Physics::Raycast(from, -Math::Up, hit, 1.5f, LayerMask::All(), QueryTriggerInteraction::Ignore)) return;
    // The small lift keeps the camera off the surface: ground at height 2 puts it at 2.1.
    camera->GetTransform().SetPosition(hit.point + Math::Up * 0.1f);
    camera->GetTransform().SetEulerAngles({-30.0f, Random::Range(-180.0f, 180.0f), 0.0f});
}

void PlayerDeathHandler::Death() {
    if (PlayerDeathModel* model = DeathModel()) model->UpdateDeathCounter();
}

void PlayerDeathHandler::Respawn(float seconds) { StartRoutine(RespawnRoutine(seconds)); }

Routine PlayerDeathHandler::RespawnRoutine(float seconds) {
    if (GameObject* camera = m_Camera.Get()) {
        camera->GetTransform().SetLocalPosition(m_CamStartPos);
        camera->GetTransform().SetLocalRotation(m_CamStartRot);
    }
    // Empty handles in these three lists are skipped, so an entry whose target is gone does not
    // stop the rest from being switched on.
    for (auto& object : m_ObjectsToDisable)
        if (object) object->SetActive(true);
    for (auto& behaviour : m_BehavioursToDisable)
        if (behaviour) behaviour->SetEnabled(true);
    for (auto& collider : m_CollidersToDisable)
        if (collider) collider->SetEnabled(true);
    co_await Wait::Seconds(seconds);
}

REGISTER_COMPONENT(PlayerDeathHandler, OPERATION(PlayerDeathHandler, PreDeath), OPERATION(PlayerDeathHandler, Death),
                   OPERATION(PlayerDeathHandler, Respawn))

}  // namespace game
