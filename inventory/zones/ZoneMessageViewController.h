#pragma once
// Shows the name of the player's current zone, in the language of the moment, for four
// seconds, then fades it out.
#include "services/localization/LocalizationModel.h"
#include "services/warnings/MessageBannerViewController.h"
#include "inventory/zones/ZoneMessageView.h"
#include "world/zones/ZoneModel.h"

namespace game {

class ZoneMessageViewController : public MessageBannerViewController<ZoneMessageView> {
public:
    Inject<ZoneModel> zoneModel{this};
    Inject<LocalizationModel> localizationModel{this};

    // The text key named like the zone's member (PirateCamp, SandyBeach, ...), or None.
    static LocalizationKeyID ZoneNameKey(ZoneID zone);

protected:
    std::string MessageText() const override;
};

}  // namespace game
