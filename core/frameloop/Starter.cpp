/*
 * Fires the call list bound in scene data at each enabling.
 */
#include "core/frameloop/Starter.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void Starter::OnEnable() {
    if (!_onEnable.Empty()) _onEnable.Invoke();
}

REGISTER_COMPONENT(Starter)

}  // namespace game
