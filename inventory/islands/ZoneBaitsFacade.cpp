/*
 * Gathers bait lists in two layers: a zone's facade collects the containers under it at waking,
 * and the facade of all zones collects those facades and merges the ones asked for. Only the
 * members are remembered. Their baits are asked for anew on each call, while components added
 * after waking are not picked up.
 */
#include "inventory/islands/ZoneBaitsFacade.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {

// Merging {B, C, C} into {A, B} gives {A, B, C}.
void AddDistinct(std::vector<BaitID>& into, const std::vector<BaitID>& baits) {
    for (BaitID bait : baits)
        if (std::find(into.begin(), into.end(), bait) == into.end()) into.push_back(bait);
}

}  // namespace

void ZoneBaitsFacade::Awake() {
    // Containers are components; their interface is found on each component below.
    baitsContainers.clear();
    std::vector<Component*> components;
    GetGameObject().GetComponentsInChildren(components);
    for (Component* component : components) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // A component that is no Behaviour has no enabled flag to check here and goes on to the
        // interface test.
        if (behaviour && !behaviour->Enabled()) continue;
        if (auto* container = dynamic_cast<IBaitsContainer*>(component)) baitsContainers.push_back(container);
    }
    // The zone must be set before waking, which ZoneContext does from the root above.
    if (!ZoneID_) throw std::runtime_error("Zone not set");
}

std::vector<BaitID> ZoneBaitsFacade::AvaliableBaits() const {
    std::vector<BaitID> baits;
    for (const IBaitsContainer* container : baitsContainers) AddDistinct(baits, container->AvaliableBaits());
    return baits;
}

void ZonesBaitsFacade::Awake() {
    zoneBaitsFacades.clear();
    for (ZoneBaitsFacade* facade : GetGameObject().GetComponentsInChildren<ZoneBaitsFacade>())
        if (facade->Enabled()) zoneBaitsFacades.push_back(facade);
}

std::vector<BaitID> ZonesBaitsFacade::GetBaitsByZone(std::span<const ZoneID> zones) const {
    std::vector<BaitID> baits;
    for (const auto& handle : zoneBaitsFacades) {
        const ZoneBaitsFacade* facade = handle.Get();
        if (!facade || !facade->GetZoneID()) continue;
        if (std::find(zones.begin(), zones.end(), *facade->GetZoneID()) == zones.end()) continue;
        AddDistinct(baits, facade->AvaliableBaits());
    }
    return baits;
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneBaitsFacade)
REGISTER_COMPONENT(game::ZonesBaitsFacade)
