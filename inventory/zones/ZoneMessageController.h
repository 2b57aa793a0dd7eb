#pragma once
// Puts the zone's name on the HUD each time the player walks into another zone, replacing
// a banner still on screen; switched on while the player already stands in a zone, it shows
// that zone's name at once.
#include "core/views/ViewEnableController.h"
#include "inventory/zones/ZoneMessageView.h"
#include "world/zones/ZoneModel.h"

namespace game {

class IZoneMessageController {
public:
    virtual ~IZoneMessageController() = default;
};

class ZoneMessageController : public ViewEnableController<ZoneMessageView>, public IZoneMessageController {
public:
    Inject<ZoneModel> zoneModel{this};

    void Enable() override;
    // A banner already shown still hides itself.
    void Disable() override { _subscriptions.Clear(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::ZoneMessageConfig; }
    bool IsCanShow() const override { return true; }

private:
    void Reshow();
    Subscriptions _subscriptions;
};

}  // namespace game
