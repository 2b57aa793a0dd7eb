/*
 * Stores the reachability flag and tells listeners of a change once the new value can be read.
 */
#include "services/network/NetworkModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void NetworkModel::SetIsHasConnection(bool value) {
    if (value == _isHasConnection) return;
    _isHasConnection = value;
    OnInternetConnectionStateChange.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::NetworkModel)
