/*
 * Turns the player's zone changes into a banner: each entry event hides the view and has its
 * visibility worked out anew, and the view controller supplies the text from the zone the model
 * reports at that moment.
 */
#include "inventory/zones/ZoneMessageController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/zones/ZoneMessageViewController.h"

namespace game {

void ZoneMessageController::Enable() {
    _subscriptions.Clear();
    if (!zoneModel) return;
    _subscriptions.Add(zoneModel->OnPlayerEnterZone, [this] { Reshow(); });
    // An entry made before this subscription raises no event here, so a zone already set is shown
    // directly.
    if (zoneModel->PlayerZoneIsSet()) Reshow();
}

void ZoneMessageController::Reshow() {
    Hide();
    UpdateViewVisible();
}

LocalizationKeyID ZoneMessageViewController::ZoneNameKey(ZoneID zone) {
    // The match is by spelling, so renaming a member in just one of the two enums breaks it and
    // yields None.
    return EnumParse<LocalizationKeyID>(EnumName(zone)).value_or(LocalizationKeyID::None);
}

std::string ZoneMessageViewController::MessageText() const {
    if (!zoneModel || !localizationModel) return {};
    const ZoneID zone = zoneModel->PlayerZone();
    const LocalizationKeyID key = ZoneNameKey(zone);
    if (key == LocalizationKeyID::None) {
        Log::Error("ZoneMessageViewController: no text names the zone " + std::to_string(static_cast<int>(zone)));
        return {};
    }
    return localizationModel->GetString(key);
}

REGISTER_CONTROLLER(ControllerID::ZoneMessageController, ZoneMessageController)

}  // namespace game

REGISTER_COMPONENT(game::ZoneMessageView)
REGISTER_COMPONENT(game::ZoneMessageViewController)
