#pragma once
// Bases of the player's components: each finds its hub on its own object or the
// nearest parent the first time it asks, and keeps it.
#include "core/Game.h"

namespace game {

class EntityEventHandler;
class PlayerEventHandler;

class EntityBehaviour : public Behaviour {
public:
    EntityEventHandler* Entity();

private:
    Handle<EntityEventHandler> m_Entity;
};

class PlayerBehaviour : public EntityBehaviour {
public:
    PlayerEventHandler* Player();

private:
    Handle<PlayerEventHandler> m_Player;
};

}  // namespace game
