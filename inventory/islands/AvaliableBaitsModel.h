#pragma once
// Which baits can be found in a set of zones, for the task generator. The answer comes from
// the provider AvaliableBaitsController installs; without one it is empty.
#include <functional>
#include <span>
#include <vector>

#include "inventory/data/ItemEnums.h"
#include "world/ZoneID.h"

namespace game {

class AvaliableBaitsModel : public Behaviour {
public:
    using Provider = std::function<std::vector<BaitID>(std::span<const ZoneID>)>;

    std::vector<BaitID> GetAvaliableBaitsByZone(std::span<const ZoneID> zones) const {
        return OnGetAvaliableBaitsByZone ? OnGetAvaliableBaitsByZone(zones) : std::vector<BaitID>{};
    }
    std::vector<BaitID> GetAvaliableBaitsByZone(ZoneID zone) const {
        const ZoneID zones[] = {zone};
        return GetAvaliableBaitsByZone(std::span<const ZoneID>(zones));
    }

    Provider OnGetAvaliableBaitsByZone;
};

}  // namespace game
