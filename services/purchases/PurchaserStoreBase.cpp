/*
 * Connects a pack purchaser to the store model. OnEnable registers both handlers under _productID,
 * Purchase stores the callback and asks the store to buy, and either handler ends in
 * EndPurchaseProcessing, which answers the waiting caller or, with none waiting, PurchasesModel.
 * The text and price getters all read through Metadata.
 */
#include "services/purchases/PurchaserStoreBase.h"

#include "core/injection/FindModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"

namespace game {

PurchaserStoreBase::PurchaserStoreBase()
    : _purchaseIDByProductID{{ProductID::hardCurrencyPackTier01, PurchaseID::HardCurrencyPackTier01},
                             {ProductID::hardCurrencyPackTier02, PurchaseID::HardCurrencyPackTier02},
                             {ProductID::hardCurrencyPackTier03, PurchaseID::HardCurrencyPackTier03},
                             {ProductID::hardCurrencyPackTier04, PurchaseID::HardCurrencyPackTier04}} {}

// A product outside the map, such as the default None, gives PurchaseID::None.
PurchaseID PurchaserStoreBase::Id() const {
    const auto found = _purchaseIDByProductID.find(_productID);
    return found == _purchaseIDByProductID.end() ? PurchaseID::None : found->second;
}

PurchasersStoreModel* PurchaserStoreBase::Store() const { return FindModel(_store); }

bool PurchaserStoreBase::IsCanPurchase() const {
    const PurchasersStoreModel* store = Store();
    return store && store->IsReady();
}

void PurchaserStoreBase::Purchase(PurchaseCallback callback) {
    PurchasersStoreModel* store = Store();
    if (!store || !store->IsReady()) {
        // Nothing can be bought: the caller hears so now instead of never.
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    // The callback and the flag are set before BuyProduct, so an answer arriving within that call
    // still finds its caller; without the flag it would count as a purchase nobody waits for.
    _purchaseCallback = std::move(callback);
    _waitForPuchaseCallback = true;
    store->BuyProduct(_productID);
}

void PurchaserStoreBase::OnEnable() {
    PurchasersStoreModel* store = Store();
    if (!store) return;
    store->OnFailed().AddListener(_productID, UniqueCallback<const engine::Product&>::Bind(this, &PurchaserStoreBase::OnFailed));
    store->OnSuccess().AddListener(_productID, UniqueCallback<const engine::Product&>::Bind(this, &PurchaserStoreBase::OnSuccess));
    // Remembered so that OnDisable leaves the same model it joined, whatever Store() would find by
    // then.
    _listening = store;
}

void PurchaserStoreBase::OnDisable() {
    PurchasersStoreModel* store = _listening.Get();
    // Emptied before the removal, so a second OnDisable finds no store and returns.
    _listening = {};
    if (!store) return;
    store->OnFailed().RemoveListener(_productID, UniqueCallback<const engine::Product&>::Bind(this, &PurchaserStoreBase::OnFailed));
    store->OnSuccess().RemoveListener(_productID, UniqueCallback<const engine::Product&>::Bind(this, &PurchaserStoreBase::OnSuccess));
}

void PurchaserStoreBase::OnSuccess(const engine::Product&) {
    // For a delivery this runs inside the save group that ProcessPurchase holds open, so the
    // reward is saved along with the transaction id.
    AddReward();
    EndPurchaseProcessing(PurchaseResult::Successfully);
}

void PurchaserStoreBase::OnFailed(const engine::Product&) { EndPurchaseProcessing(PurchaseResult::Failure); }

void PurchaserStoreBase::EndPurchaseProcessing(PurchaseResult result) {
    if (_waitForPuchaseCallback) {
        // Lowered before the callback runs: a purchase started inside it raises the flag again,
        // and clearing it afterwards would lose that new wait.
        _waitForPuchaseCallback = false;
        // A copy: the callback may start the next purchase, which replaces the stored one.
        const PurchaseCallback callback = _purchaseCallback;
        if (callback) callback(result);
        // An awaited answer stops here even when the callback is empty; PurchasesModel is told
        // only of the others.
        return;
    }
    // Restored, or finished after a restart: only the events hear of it.
    if (PurchasesModel* purchases = FindModel<PurchasesModel>()) purchases->PurchaseResultCallback(Id(), result);
}

const engine::ProductMetadata* PurchaserStoreBase::Metadata() const {
    const PurchasersStoreModel* store = Store();
    const engine::Product* product = store ? store->GetProduct(_productID) : nullptr;
    // The pointer leads into the service's product, so the getters copy the value out at once and
    // keep no reference to it.
    return product && product->metadata ? &*product->metadata : nullptr;
}

std::optional<std::string> PurchaserStoreBase::PriceString() const {
    const engine::ProductMetadata* metadata = Metadata();
    return metadata ? std::optional<std::string>(metadata->localizedPriceString) : std::nullopt;
}

std::optional<std::string> PurchaserStoreBase::Title() const {
    const engine::ProductMetadata* metadata = Metadata();
    return metadata ? std::optional<std::string>(metadata->localizedTitle) : std::nullopt;
}

std::optional<std::string> PurchaserStoreBase::Description() const {
    const engine::ProductMetadata* metadata = Metadata();
    return metadata ? std::optional<std::string>(metadata->localizedDescription) : std::nullopt;
}

double PurchaserStoreBase::Price() const {
    const engine::ProductMetadata* metadata = Metadata();
    return metadata ? metadata->localizedPrice : 0.0;
}

}  // namespace game
