#pragma once
// The zones the player has bought, in the order bought, and every question about them.
// PirateCamp is open from the start and not stored, so four stored zones open every zone.
// Buying goes through the hooks ZonesController installs while it is switched on.
#include <functional>
#include <vector>

#include "core/storage/DataBase.h"
#include "inventory/data/FishingEnums.h"
#include "inventory/data/ZoneData.h"

namespace game {

class ZonesModel : public Behaviour {
public:
    struct Data : DataBase {
        std::vector<std::int32_t> unlockedZones;  // ZoneID values, no repeats
        // A saved value that is no zone, or a zone stored twice, is dropped.
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, unlockedZones)
    };
    using Hook = std::function<bool(const ZoneData&)>;

    void OnEnable() override;

    bool IsZoneUnlocked(ZoneID zone) const;
    // The zone's data, or null (logged) when the item data has none.
    std::shared_ptr<const ZoneData> GetZoneData(ZoneID zone) const;
    bool CanBuyZone(ZoneID zone) const;
    // The purchase through the installed hook; false without one or without the zone's data.
    bool TryBuyZone(ZoneID zone);
    // Stores the zone (once) and raises OnZoneUnlocked, also when it was stored already.
    // Takes no payment.
    void UnlockZone(ZoneID zone);
    void SetTablesActive(bool value);
    bool GetIsTablesActive() const { return IsTablesActive; }

    bool AnyZoneUnlocked() const { return !_data.unlockedZones.empty(); }
    bool AllZonesUnlocked() const { return _data.unlockedZones.size() > 3; }
    // PirateCamp, then one more location per stored zone, in enumeration order.
    std::vector<LocationID> GetAvaliableLocations() const;
    std::vector<ZoneID> GetAvaliableZones() const;
    int GetMaxQuestTier() const;

    // Installs a hook; the last installed answers. The token removes it.
    int AddGetCanBuyZone(Hook hook) { return Add(_onGetCanBuyZone, std::move(hook)); }
    int AddTryBuyZone(Hook hook) { return Add(_onTryBuyZone, std::move(hook)); }
    void RemoveGetCanBuyZone(int token) { Remove(_onGetCanBuyZone, token); }
    void RemoveTryBuyZone(int token) { Remove(_onTryBuyZone, token); }

    Data& GetData() { return _data; }

    Event<const ZoneData&> OnZoneUnlocked;
    Event<> OnTablesActiveChanged;

    FIELDS(ZonesModel, _data)

private:
    struct Installed {
        int token;
        Hook hook;
    };
    int Add(std::vector<Installed>& hooks, Hook hook);
    static void Remove(std::vector<Installed>& hooks, int token);
    // Every hook runs; the last one's answer counts. False when none is installed.
    static bool Ask(const std::vector<Installed>& hooks, const ZoneData& zone);

    Data _data;
    bool IsTablesActive = false;
    bool _loaded = false;
    int _nextToken = 1;
    std::vector<Installed> _onGetCanBuyZone;
    std::vector<Installed> _onTryBuyZone;
};

}  // namespace game
