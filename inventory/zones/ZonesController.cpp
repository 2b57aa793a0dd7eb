#include "inventory/zones/ZonesController.h"

#include "core/controllers/ControllerTable.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"

namespace game {

void ZonesController::Enable() {
    Disable();
    if (!zonesModel) return;
    _canBuyToken = zonesModel->AddGetCanBuyZone([this](const ZoneData& zone) { return GetCanBuyZone(zone); });
    _tryBuyToken = zonesModel->AddTryBuyZone([this](const ZoneData& zone) { return OnTryBuyZone(zone); });
}

void ZonesController::Disable() {
    if (ZonesModel* model = zonesModel.Get()) {
        model->RemoveGetCanBuyZone(_canBuyToken);
        model->RemoveTryBuyZone(_tryBuyToken);
    }
    _canBuyToken = _tryBuyToken = 0;
}

bool ZonesController::GetCanBuyZone(const ZoneData& zone) const {
    return coinsModel && coinsModel->Coins() >= zone.coinsPrice;
}

bool ZonesController::OnTryBuyZone(const ZoneData& zone) {
    if (!zonesModel || !coinsModel) return false;
    if (zonesModel->IsZoneUnlocked(zone.zoneID)) return false;
    if (coinsModel->Coins() < zone.coinsPrice) return false;
    // The zone is stored and its listeners run before any coin is taken.
    zonesModel->UnlockZone(zone.zoneID);
    // The unlock is written before the coins (written at every change), so a crash between
    // the two can only leave the zone open and the coins kept, never the reverse.
    StorageModel* storage = ModelsSystem::Instance() ? ModelsSystem::Instance()->Get<StorageModel>() : nullptr;
    if (storage) storage->Save(zonesModel->GetData());
    coinsModel->RemvoeCoins(zone.coinsPrice, RemoveCoinsType::UnlockZone);
    return true;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ZonesController, game::ZonesController)
