#pragma once
// Takes the payment for a zone. A zone already bought is refused without a charge; the
// unlock and its coins are saved together, so a crash cannot keep the coins spent and the
// zone locked.
#include "core/controllers/IController.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

class IZonesController {
public:
    virtual ~IZonesController() = default;
};

class ZonesController : public IController, public IZonesController {
public:
    Inject<ZonesModel> zonesModel{this};
    Inject<CoinsModel> coinsModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    bool GetCanBuyZone(const ZoneData& zone) const;
    bool OnTryBuyZone(const ZoneData& zone);

private:
    int _canBuyToken = 0;
    int _tryBuyToken = 0;
};

}  // namespace game
