/*
 * Finds the purchaser among the model's child components anew on every request, so nothing is
 * cached and purchasers may come and go. Purchase announces the id, hands the work to the
 * purchaser found and sends its answer through PurchaseResultCallback.
 */
#include "services/purchases/PurchasesModel.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace game {

PurchaserBase* PurchasesModel::GetPurchaser(PurchaseID id) const {
    if (id == PurchaseID::None) return nullptr;
    std::vector<PurchaserBase*> purchasers;
    GetGameObject().GetComponentsInChildren(purchasers, true);
    for (PurchaserBase* purchaser : purchasers)
        if (purchaser->Id() == id) return purchaser;
    return nullptr;
}

bool PurchasesModel::IsCanPurchase(PurchaseID id) const {
    const PurchaserBase* purchaser = GetPurchaser(id);
    return purchaser && purchaser->IsCanPurchase();
}

void PurchasesModel::Purchase(PurchaseID id, PurchaseCallback callback) {
    OnPurchase.Invoke(id, callback);
    PurchaserBase* purchaser = GetPurchaser(id);
    if (!purchaser) return;
    // Set before the purchaser runs: if it answers inside the call, setting the flag afterwards
    // would leave it true for good.
    _isPurchasing = true;
    // With a handle instead of a bare this, the caller's callback still hears an answer that comes
    // after the model is gone.
    Handle<PurchasesModel> self(this);
    purchaser->Purchase([self, id, callback = std::move(callback)](PurchaseResult result) {
        if (callback) callback(result);
        if (PurchasesModel* model = self.Get()) model->PurchaseResultCallback(id, result);
    });
}

void PurchasesModel::PurchaseResultCallback(PurchaseID id, PurchaseResult result) {
    if (result == PurchaseResult::Successfully)
        OnPurchaseSuccessfully.Invoke(id);
    else
        OnPurchaseUnsuccessfully.Invoke(id);
    _isPurchasing = false;
}

}  // namespace game

REGISTER_COMPONENT(game::PurchasesModel)
