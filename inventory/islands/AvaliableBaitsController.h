#pragma once
// Answers the zone bait query from the islands' bait facades while switched on.
#include "core/controllers/IController.h"
#include "inventory/islands/AvaliableBaitsModel.h"
#include "inventory/islands/ZoneBaitsFacade.h"

namespace game {

class IAvaliableBaitsController {
public:
    virtual ~IAvaliableBaitsController() = default;
};

class AvaliableBaitsController : public IController, public IAvaliableBaitsController {
public:
    Inject<AvaliableBaitsModel> avaliableBaitsModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;
    std::vector<BaitID> GetAvaliableBaitsByZone(std::span<const ZoneID> zones) const;

private:
    // The islands' facade, found in the scene on first use: scenes without the islands (the
    // tests' small scenes) simply answer no baits.
    mutable Handle<ZonesBaitsFacade> zonesBaitsFacade;
};

}  // namespace game
