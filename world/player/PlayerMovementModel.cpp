/*
 * Passes the movement data through storage once, then announces it, so listeners read the mode
 * after storage has handled it.
 */
#include "world/player/PlayerMovementModel.h"

#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void PlayerMovementModel::OnEnable() {
    // Later enables skip storage and keep the data in memory, but still raise both events.
    if (!_loaded) {
        _loaded = true;
        if (!_storageModel) _storageModel.Reset(SceneManager::FindObjectOfType<StorageModel>());
        if (StorageModel* storage = _storageModel.Get()) storage->TryProcessing(_data);
    }
    OnInitializeData.Invoke();
    OnChangeMovementID.Invoke();
}

void PlayerMovementModel::SetMevementID(game::PlayerMovementID id) {
    _data.SetPlayerMoventID(id);
    OnChangeMovementID.Invoke();
}

REGISTER_COMPONENT(PlayerMovementModel)

}  // namespace game
