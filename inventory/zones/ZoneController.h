#pragma once
// One purchasable zone in the world: its unlock board stands while the zone is locked (and the
// tables are allowed), and its extra object (a barrier) shows while locked or, when it is not
// a blocker, once open. Its zone comes from the zone root's ZoneContext.
#include <memory>
#include <optional>

#include "inventory/data/ZoneData.h"
#include "inventory/zones/ZoneUnlockerView.h"

namespace game {

class ZonesModel;

class ZoneController : public Behaviour {
public:
    void SetZone(ZoneID zone) { zoneID = zone; }
    std::optional<ZoneID> GetZone() const { return zoneID; }
    const std::shared_ptr<const ZoneData>& GetZoneData() const { return Data; }
    ZoneUnlockerView* Board() const { return zoneUnlockerView.Get(); }
    GameObject* ExtraView() const { return extraView.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Start() override { UpdateZone(); }

    bool ZoneIsUnlocked() const;
    void UpdateZone();
    void ZoneUnlockedHandler(const ZoneData& zone);
    void OnTablesActiveChanged();

    FIELDS(ZoneController, zoneUnlockerView, extraView, extraViewAsBlocker)

private:
    ZonesModel* Zones() const;
    void SetBoardActive(bool active);

    Handle<ZoneUnlockerView> zoneUnlockerView;
    Handle<GameObject> extraView;
    bool extraViewAsBlocker = true;
    std::shared_ptr<const ZoneData> Data;
    std::shared_ptr<ZoneUnlockViewData> ViewData;
    std::optional<ZoneID> zoneID;
    mutable Handle<ZonesModel> _zonesModel;
    Subscriptions _subscriptions;
};

}  // namespace game
