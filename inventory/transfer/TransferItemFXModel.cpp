/*
 * Packs an item, a start point and a target into a request and raises it as an event. Requests
 * from the player take the world camera's position as the start and then go the same way.
 */
#include "inventory/transfer/TransferItemFXModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void TransferItemFXModel::Awake() { _playerCameras.Reset(SceneManager::FindObjectOfType<PlayerCameras>()); }

void TransferItemFXModel::TransferItem(ItemDataPtr item, Vector3 from, Transform* to) {
    if (!OnTransferItem.HasListeners()) return;
    // The target is kept as a handle because the request may wait in a queue while the target is
    // destroyed.
    OnTransferItem.Invoke(TransferItemData{std::move(item), from, Handle<Transform>(to)});
}

void TransferItemFXModel::TransferFromPlayer(ItemDataPtr item, Transform* to) {
    // Looked up again if Awake found no cameras or they have since gone.
    if (!_playerCameras) _playerCameras.Reset(SceneManager::FindObjectOfType<PlayerCameras>());
    const PlayerCameras* cameras = _playerCameras.Get();
    const Camera* eye = cameras ? cameras->CameraWorld() : nullptr;
    if (!eye) return;
    TransferItem(std::move(item), eye->GetTransform().Position(), to);
}

}  // namespace game

REGISTER_COMPONENT(game::TransferItemFXModel)
