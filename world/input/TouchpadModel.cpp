/*
 * Passes the saved look data to the storage at the first enable only; if no StorageModel exists
 * then, later enables do not retry.
 */
#include "world/input/TouchpadModel.h"

#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void TouchpadModel::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    if (auto* storage = SceneManager::FindObjectOfType<StorageModel>()) storage->TryProcessing(_data);
}

REGISTER_COMPONENT(TouchpadModel)

}  // namespace game
