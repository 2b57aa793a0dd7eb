/*
 * Awake looks up the zone's data by zoneID and hands its id and price to the board; everything
 * after that switches the board and the extra object on or off to match ZonesModel. An unlock
 * event refreshes both, a tables event only the board. SetZone has to be called before Awake,
 * which throws without an id.
 */
#include "inventory/zones/ZoneController.h"

#include <stdexcept>

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

ZonesModel* ZoneController::Zones() const { return FindModel(_zonesModel); }

void ZoneController::Awake() {
    if (!zoneID) throw std::runtime_error("Zone data not set");
    ItemDbModel* items = ItemDbModel::Find();
    Data = items ? items->GetZoneDataById(*zoneID) : nullptr;
    if (!Data) return;  // the load check names the zone; the board stays as it is
    ViewData = std::make_shared<ZoneUnlockViewData>(Data->zoneID, Data->coinsPrice);
    if (ZoneUnlockerView* board = zoneUnlockerView.Get()) board->SetData(ViewData);
}

void ZoneController::OnEnable() {
    _subscriptions.Clear();
    if (ZonesModel* zones = Zones()) {
        _subscriptions.Add(zones->OnZoneUnlocked, [this](const ZoneData& zone) { ZoneUnlockedHandler(zone); });
        _subscriptions.Add(zones->OnTablesActiveChanged, [this] { OnTablesActiveChanged(); });
    }
}

bool ZoneController::ZoneIsUnlocked() const {
    const ZonesModel* zones = Zones();
    return Data && zones && zones->IsZoneUnlocked(Data->zoneID);
}

void ZoneController::SetBoardActive(bool active) {
    if (ZoneUnlockerView* board = zoneUnlockerView.Get()) board->GetGameObject().SetActive(active);
}

void ZoneController::UpdateZone() {
    if (!Data) return;
    const bool unlocked = ZoneIsUnlocked();
    // The object is active when the two flags differ: locked (false) with a blocker (true) shows
    // it, unlocked (true) with a blocker hides it.
    if (GameObject* extra = extraView.Get()) extra->SetActive(unlocked != extraViewAsBlocker);
    SetBoardActive(!unlocked);
}

void ZoneController::ZoneUnlockedHandler(const ZoneData& zone) {
    // The event is raised for whichever zone was unlocked, so other zones' ids are filtered out
    // here.
    if (Data && zone.zoneID == Data->zoneID) UpdateZone();
}

void ZoneController::OnTablesActiveChanged() {
    const ZonesModel* zones = Zones();
    // With no model or no zone data this hides the board, while UpdateZone leaves it untouched
    // without data.
    SetBoardActive(zones && zones->GetIsTablesActive() && Data && !ZoneIsUnlocked());
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneController)
