#pragma once
// Collectable objects put into the world by the game: each request names how many objects
// of one kind and item, where they appear and where their fall starts from. The world's
// collectables answer OnSpawnAtPosition and place one object per unit.
#include "core/helpers/EnumJson.h"
#include "engine/math/Math.h"

namespace game {

#define FG_COLLECTABLE_ITEM_TYPE(X) X(None, 0) X(Coin, 1) X(Bait, 2) X(AutopickupBait, 3)
GAME_ENUM(CollectableItemType, int, FG_COLLECTABLE_ITEM_TYPE)

struct CollectableSpawnRequest {
    int count = 0;
    Vector3 position{0, 0, 0};
    Vector3 animateFrom{0, 0, 0};
    bool randomSpread = false;
    CollectableItemType type = CollectableItemType::None;
    int itemId = 0;  // the BaitID value for baits
};

class CollectableObjectsModel : public Behaviour {
public:
    void SpawnAtPosition(int count, Vector3 position, Vector3 animateFrom, bool randomSpread, CollectableItemType type,
                         int itemId) {
        if (count <= 0) return;
        OnSpawnAtPosition.Invoke(CollectableSpawnRequest{count, position, animateFrom, randomSpread, type, itemId});
    }
    Event<const CollectableSpawnRequest&> OnSpawnAtPosition;
};

}  // namespace game
