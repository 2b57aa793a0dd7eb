#pragma once
// Whether the unlock window should be open; one flag serves every board.
#include "core/views/IViewController.h"
#include "world/ZoneID.h"

namespace game {

class ZoneUnlockViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Raises OnSetShowChanged also when the value stays the same.
    void SetShow(bool show) {
        _show = show;
        OnSetShowChanged.Invoke();
    }
    Event<> OnSetShowChanged;

private:
    bool _show = false;
};

// What the unlock window shows: the zone and its price in coins.
class ZoneUnlockViewData : public IDataViewController {
public:
    ZoneUnlockViewData(ZoneID zoneID, int price) : zoneID(zoneID), price(price) {}
    ZoneID zoneID;
    int price;
};

}  // namespace game
