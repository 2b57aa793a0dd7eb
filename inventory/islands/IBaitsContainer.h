#pragma once
// Something in a zone that gives baits: a spawn point or a mineable object.
#include <vector>

#include "inventory/data/ItemEnums.h"

namespace game {

class IBaitsContainer {
public:
    virtual ~IBaitsContainer() = default;
    virtual std::vector<BaitID> AvaliableBaits() const = 0;
};

}  // namespace game
