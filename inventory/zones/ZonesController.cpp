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
    // The zone is stored and its listeners run before any coin is taken; the unlock and its
    // payment are committed as one save, so a crash can never keep one without the other.
    StorageModel* storage = ModelsSystem::Instance() ? ModelsSystem::Instance()->Get<StorageModel>() : nullptr;
    StorageModel::SaveGroup purchase(storage);
    zonesModel->UnlockZone(zone.zoneID);
    coinsModel->RemvoeCoins(zone.coinsPrice, RemoveCoinsType::UnlockZone);
    return true;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ZonesController, game::ZonesController)
