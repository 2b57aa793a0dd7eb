#pragma once
// Requests to show an item travelling in the world: a small copy of the item's world object
// flies from a point to a target. A request while nobody plays them is dropped.
#include "core/Game.h"
#include "inventory/data/ItemData.h"
#include "world/player/equipment/PlayerCameras.h"

namespace game {

class TransferItemFXModel : public Behaviour {
public:
    struct TransferItemData {
        ItemDataPtr item;
        Vector3 from{0, 0, 0};
        Handle<Transform> to;
    };

    void Awake() override;

    void TransferItem(ItemDataPtr item, Vector3 from, Transform* to);
    // From the player's world camera; nothing when the scene has no player cameras.
    void TransferFromPlayer(ItemDataPtr item, Transform* to);

    PlayerCameras* GetPlayerCameras() const { return _playerCameras.Get(); }
    Event<const TransferItemData&> OnTransferItem;

private:
    Handle<PlayerCameras> _playerCameras;
};

}  // namespace game
