/*
 * Takes pearls as the price of an inventory cell. The base compares the balance with
 * HardCurrencyCost and removes that amount, while the two slot classes get the cost from their own
 * inventory model. No cell is opened here: the callback's result tells the caller whether the
 * price was paid.
 */
#include "inventory/purchases/PearlsPurhcaserBase.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

PearlsModel* PearlsPurhcaserBase::Pearls() const { return FindModel(_pearlsModel); }

bool PearlsPurhcaserBase::IsCanPurchase() const {
    const PearlsModel* pearls = Pearls();
    return pearls && pearls->Pearls() >= HardCurrencyCost();
}

void PearlsPurhcaserBase::Purchase(PurchaseCallback callback) {
    PearlsModel* pearls = Pearls();
    // Checked again here: with 50 pearls and a cost of 80, the answer is Failure and the balance
    // stays.
    if (!pearls || !IsCanPurchase()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    pearls->RemvoePearls(HardCurrencyCost(), GetRemovePearlsType());
    if (callback) callback(PurchaseResult::Successfully);
}

int BaitInventorySlot::HardCurrencyCost() const {
    const InventoryBitesModel* baits = FindModel<InventoryBitesModel>();
    return baits ? baits->GetOpenCellCost() : 0;
}

int FishInventorySlot::HardCurrencyCost() const {
    const InventoryModel* fish = FindModel<InventoryModel>();
    return fish ? fish->GetOpenCellCost() : 0;
}

}  // namespace game

REGISTER_COMPONENT(game::BaitInventorySlot)
REGISTER_COMPONENT(game::FishInventorySlot)
