/*
 * Looks up the hubs lazily and caches them in handles; a failed search returns null and is
 * repeated at the next call.
 */
#include "world/player/PlayerBehaviour.h"

#include "world/player/PlayerEventHandler.h"

namespace game {

EntityEventHandler* EntityBehaviour::Entity() {
    if (!m_Entity) m_Entity.Reset(GetComponentInParent<EntityEventHandler>());
    return m_Entity.Get();
}

PlayerEventHandler* PlayerBehaviour::Player() {
    if (!m_Player) m_Player.Reset(GetComponentInParent<PlayerEventHandler>());
    return m_Player.Get();
}

}  // namespace game
