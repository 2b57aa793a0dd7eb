/*
 * Holds the list of bought zones and answers questions from it. A purchase goes from TryBuyZone to
 * the installed hook, which calls back into UnlockZone; that stores the zone, marks the data as
 * changed and tells the listeners. The open locations and the quest tier depend only on how many
 * zones are stored, not on which ones, so the list must stay free of repeats.
 */
#include "inventory/zones/ZonesModel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/RecordStorage.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

void ZonesModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < unlockedZones.size(); ++i) {
        const std::int32_t zone = unlockedZones[i];
        const char* problem = !EnumIsDefined(static_cast<ZoneID>(zone))                        ? "is no zone"
                              : std::find(kept.begin(), kept.end(), zone) != kept.end() ? "is stored already"
                                                                                         : nullptr;
        if (!problem) {
            kept.push_back(zone);
            continue;
        }
        // The index i refers to the list as saved, because unlockedZones stays whole until the
        // loop is over. A valid zone stored at positions 0 and 1 is kept at 0 and reported at 1.
        problems.push_back("/unlockedZones/" + std::to_string(i) + ": " + std::to_string(zone) + " " + problem + ", it is dropped");
    }
    unlockedZones = std::move(kept);
}

void ZonesModel::OnEnable() {
    // Read once: a later enable must not bring back an older file over a purchase.
    if (_loaded) return;
    // The flag goes up before the read and whatever its result, so a read that fails is not tried
    // again on a later enable.
    _loaded = true;
    TryProcessingRecord(_data);
}

bool ZonesModel::IsZoneUnlocked(ZoneID zone) const {
    const auto& zones = _data.unlockedZones;
    return std::find(zones.begin(), zones.end(), static_cast<std::int32_t>(zone)) != zones.end();
}

std::shared_ptr<const ZoneData> ZonesModel::GetZoneData(ZoneID zone) const {
    ItemDbModel* items = ItemDbModel::Find();
    return items ? items->GetZoneDataById(zone) : nullptr;
}

bool ZonesModel::CanBuyZone(ZoneID zone) const {
    const auto data = GetZoneData(zone);
    return data && Ask(_onGetCanBuyZone, *data);
}

bool ZonesModel::TryBuyZone(ZoneID zone) {
    const auto data = GetZoneData(zone);
    return data && Ask(_onTryBuyZone, *data);
}

void ZonesModel::UnlockZone(ZoneID zone) {
    const auto data = GetZoneData(zone);
    if (!data) return;
    // A repeat would raise the count that GetAvaliableLocations, GetMaxQuestTier and
    // AllZonesUnlocked work from.
    if (!IsZoneUnlocked(data->zoneID)) {
        _data.unlockedZones.push_back(static_cast<std::int32_t>(data->zoneID));
        _data.ChangeData();
    }
    // Raised after the zone is stored, so a listener such as ZoneController that asks
    // IsZoneUnlocked already gets true.
    OnZoneUnlocked.Invoke(*data);
}

void ZonesModel::SetTablesActive(bool value) {
    IsTablesActive = value;
    OnTablesActiveChanged.Invoke();
}

std::vector<LocationID> ZonesModel::GetAvaliableLocations() const {
    static constexpr LocationID order[] = {LocationID::PirateCamp, LocationID::SandyBeach, LocationID::Rocks,
                                           LocationID::Lake, LocationID::Boat};
    // The extra one is PirateCamp, and the cap keeps the copy inside the array. Two stored zones
    // give three locations, PirateCamp, SandyBeach and Rocks, whichever two were bought; five or
    // more stored would still give five.
    const std::size_t count = std::min(_data.unlockedZones.size() + 1, std::size(order));
    return std::vector<LocationID>(order, order + count);
}

std::vector<ZoneID> ZonesModel::GetAvaliableZones() const {
    std::vector<ZoneID> zones;
    // The cast needs both enums to use the same number for the same place.
    for (const LocationID location : GetAvaliableLocations()) zones.push_back(static_cast<ZoneID>(location));
    return zones;
}

int ZonesModel::GetMaxQuestTier() const {
    // Two stored zones give 2, between one zone's 2 and three zones' 3.
    switch (_data.unlockedZones.size()) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 2;
        case 3: return 3;
        default: return 4;
    }
}

int ZonesModel::Add(std::vector<Installed>& hooks, Hook hook) {
    // Both hook lists draw from one counter that starts at 1, so token 0 matches no hook.
    // ZonesController relies on this when its first Enable removes tokens that are still 0.
    const int token = _nextToken++;
    hooks.push_back({token, std::move(hook)});
    return token;
}

void ZonesModel::Remove(std::vector<Installed>& hooks, int token) {
    std::erase_if(hooks, [token](const Installed& installed) { return installed.token == token; });
}

bool ZonesModel::Ask(const std::vector<Installed>& hooks, const ZoneData& zone) {
    bool answer = false;
    // The loop runs over a copy, so a hook may install or remove hooks while it runs without
    // breaking the iteration.
    const auto snapshot = hooks;
    for (const auto& installed : snapshot) answer = installed.hook(zone);
    return answer;
}

}  // namespace game

REGISTER_COMPONENT(game::ZonesModel)
