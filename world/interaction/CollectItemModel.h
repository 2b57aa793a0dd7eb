#pragma once
// How near the player must be to pick up a bait by tap, to outline collectables and to
// start walking to a tapped object.
#include "core/Game.h"

namespace game {

class CollectItemModel : public Behaviour {
public:
    float CanCollectDistance() const { return canCollectDistance; }
    FIELDS(CollectItemModel, canCollectDistance)

private:
    float canCollectDistance = 4;
};

}  // namespace game
