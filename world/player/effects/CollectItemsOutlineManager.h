#pragma once
// Outlines every collectable within the player's reach (canCollectDistance): each frame it
// switches off last frame's outlines, finds up to 20 colliders on the collectable layers
// around the player and outlines their visible renderers. Nothing is allocated per frame.
//
// Scene data: { "type": "CollectItemsOutlineManager", "_layerMask": ["Collectable"] }
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMaskJson.h"
#include "world/player/PlayerBehaviour.h"

namespace game {

class CollectItemModel;

class CollectItemsOutlineManager : public Behaviour {
public:
    static constexpr int Capacity = 20;

    void Update() override;
    int CollidersCount() const { return _collidersCount; }

    FIELDS(CollectItemsOutlineManager, _layerMask)

private:
    CollectItemModel* Reach();

    engine::LayerMask _layerMask;
    int _collidersCount = 0;
    std::array<engine::Collider*, Capacity> _targetColliders{};
    std::array<Handle<engine::Collider>, Capacity> _found;
    Handle<CollectItemModel> _reach;
};

}  // namespace game
