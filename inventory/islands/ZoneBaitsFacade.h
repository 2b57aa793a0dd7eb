#pragma once
// The baits of one zone: every spawn point and mineable object below the zone's root, and of
// all zones: the facades below the islands' root.
#include <optional>
#include <span>
#include <vector>

#include "inventory/islands/IBaitsContainer.h"
#include "world/ZoneID.h"

namespace game {

class ZoneBaitsFacade : public Behaviour {
public:
    void SetZone(ZoneID zone) { ZoneID_ = zone; }
    std::optional<ZoneID> GetZoneID() const { return ZoneID_; }
    void Awake() override;
    // Distinct, in the order first met.
    std::vector<BaitID> AvaliableBaits() const;
    const std::vector<IBaitsContainer*>& BaitsContainers() const { return baitsContainers; }

private:
    std::vector<IBaitsContainer*> baitsContainers;
    std::optional<ZoneID> ZoneID_;
};

class ZonesBaitsFacade : public Behaviour {
public:
    void Awake() override;
    // The distinct baits of the given zones' facades (in facade order), in the order first met.
    std::vector<BaitID> GetBaitsByZone(std::span<const ZoneID> zones) const;
    const std::vector<Handle<ZoneBaitsFacade>>& ZoneBaitsFacades() const { return zoneBaitsFacades; }

private:
    std::vector<Handle<ZoneBaitsFacade>> zoneBaitsFacades;
};

}  // namespace game
