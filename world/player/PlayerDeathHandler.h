#pragma once
// The camera effects of dying and respawning on the player object: a dying camera that
// drops to the ground and tips over, and a respawn that puts everything back.
#include <vector>

#include "engine/physics/CharacterController.h"
#include "world/player/PlayerBehaviour.h"

namespace game {

class GameTimeModel;
class PlayerDeathModel;
class PlayerHealthModel;

class PlayerDeathHandler : public PlayerBehaviour {
public:
    void Awake() override;

    void PreDeath();
    void Death();
    void Respawn(float seconds);
    void TutorialDeath() {}
    void On_Death() {}
    int CalculatePlayerScore() const { return 0; }

    FIELDS(PlayerDeathHandler, m_Camera, m_ObjectsToDisable, m_BehavioursToDisable, m_CollidersToDisable)

private:
    Routine RespawnRoutine(float seconds);
    PlayerDeathModel* DeathModel();

    Handle<GameObject> m_Camera;
    std::vector<Handle<GameObject>> m_ObjectsToDisable;
    std::vector<Handle<Behaviour>> m_BehavioursToDisable;
    std::vector<Handle<Collider>> m_CollidersToDisable;
    Vector3 m_CamStartPos{0, 0, 0};
    Quaternion m_CamStartRot{1, 0, 0, 0};
    Handle<PlayerDeathModel> _playerDeathModel;
};

}  // namespace game
