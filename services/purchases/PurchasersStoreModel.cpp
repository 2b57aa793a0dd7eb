/*
 * Stands between the purchase service and the pack purchasers. OnInited hands over the catalogue,
 * and OnInitialized supplies the controller that GetProduct, BuyProduct and Update depend on. The
 * service answers through ProcessPurchase or OnPurchaseFailed, which turn the store identifier
 * into a ProductID and invoke the listeners under it. A credited delivery waits in
 * _creditedNotOnDisk until Update sees the storage written and confirms it.
 */
#include "services/purchases/PurchasersStoreModel.h"

#include <algorithm>

#include "core/helpers/Format.h"
#include "core/helpers/Logger.h"
#include "engine/purchasing/SimulatedPurchaseService.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void PurchasersStoreModel::ValidateFields(ReadContext& context) const {
    for (const Data& product : _products) {
        if (product._productID == ProductID::None) context.Fail("_products: a product without a _productID");
        // Packs are bought again and again: the store must not keep them as owned.
        if (product._productType != ProductType::Consumable)
            context.Fail(Format("_products: {0} must be Consumable, not {1}", EnumName(product._productID),
                                EnumName(product._productType)));
        // Entry k belongs to product number k, so with three entries product 3 passes and product
        // 4 fails.
        if (static_cast<std::size_t>(product._productID) > _productIDsProvider.size())
            context.Fail(Format("_products: {0} has no store identifier in _productIDsProvider",
                                EnumName(product._productID)));
    }
}

void PurchasersStoreModel::OnInited() {
    // The service is started once for this object, however often OnInited runs.
    if (_serviceStarted) return;
    _serviceStarted = true;
    std::vector<engine::ProductDefinition> definitions;
    for (const Data& product : _products) {
        const auto position = static_cast<std::size_t>(product._productID);
        // None is 0, and position - 1 would then wrap to a huge index. A product without an
        // identifier is skipped while the others are still offered.
        if (position < 1 || position > _productIDsProvider.size()) {
            Log::Error(Format("PurchasersStoreModel: {0} has no store identifier; it is not offered", EnumName(product._productID)));
            continue;
        }
        const std::string& storeId = _productIDsProvider[position - 1];
        definitions.push_back({std::string(EnumName(product._productID)), storeId,
                               static_cast<engine::ProductType>(product._productType)});
    }
    engine::PurchaseService::Current().Initialize(*this, std::move(definitions));
}

void PurchasersStoreModel::OnDestroy() {
    // The service was given a reference to this object, so it has to let go before the object is
    // destroyed.
    if (_serviceStarted) engine::PurchaseService::Detach(*this);
}

bool PurchasersStoreModel::AnyPurchaseComplited() {
    Init();
    return _data.anyPurchaseComplited;
}

void PurchasersStoreModel::SetAnyPurchaseComplited(bool value) {
    Init();
    _data.anyPurchaseComplited = value;
    _data.ChangeData();
}

const engine::Product* PurchasersStoreModel::GetProduct(ProductID id) const {
    if (!_storeController) return nullptr;
    const auto index = static_cast<std::size_t>(id);
    if (index < 1 || index > _productIDsProvider.size()) return nullptr;
    return _storeController->WithStoreSpecificID(_productIDsProvider[index - 1]);
}

void PurchasersStoreModel::BuyProduct(ProductID id) {
    if (!_storeController) return;
    if (const engine::Product* product = GetProduct(id)) _storeController->InitiatePurchase(*product);
}

ProductID PurchasersStoreModel::GetProductID(const std::string& storeSpecificId) const {
    for (std::size_t i = 0; i < _productIDsProvider.size(); ++i)
        if (_productIDsProvider[i] == storeSpecificId) {
            const auto id = static_cast<ProductID>(i + 1);
            // A list longer than the enum can match at a position with no ProductID: a match on
            // the fifth entry gives 5, which is not defined, and so None.
            return EnumIsDefined(id) ? id : ProductID::None;
        }
    return ProductID::None;
}

void PurchasersStoreModel::OnInitialized(engine::IStoreController& controller, engine::IExtensionProvider& extensions) {
    _storeController = &controller;
    _extensionProvider = &extensions;
    // Set along with the controller before Initialized is raised, so a listener can already query
    // products or buy.
    _isReady = true;
    Initialized.Invoke();
}

void PurchasersStoreModel::OnInitializeFailed(engine::InitializationFailureReason reason) {
    Logger::Log(Format("OnInitializeFailed {0}", engine::ToString(reason)));
}

void PurchasersStoreModel::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    (void)reason;
    Logger::Log(Format("OnPurchaseFailed {0}", product.definition.storeSpecificId));
    _onFailedAction.Invoke(GetProductID(product.definition.storeSpecificId), product);
}

engine::PurchaseProcessingResult PurchasersStoreModel::ProcessPurchase(const engine::Product& product) {
    Init();
    const std::string& storeId = product.definition.storeSpecificId;
    Logger::Log("ProcessPurchase " + storeId);
    auto& credited = _data.creditedTransactions;
    // A delivery with an empty transaction id cannot be recognised as a repeat, so it skips this
    // search and is not recorded below either.
    if (!product.transactionID.empty() &&
        std::find(credited.begin(), credited.end(), product.transactionID) != credited.end()) {
        Log::Info("Purchase " + storeId + " " + product.transactionID + " was credited before: completed again");
        return engine::PurchaseProcessingResult::Complete;
    }
    const ProductID id = GetProductID(storeId);
    // Without a listener nobody would add the reward, so the delivery must not be recorded as
    // credited.
    if (id == ProductID::None || _onSuccessAction.ListenerCount(id) == 0) {
        Log::Warning("Purchase " + storeId + " " + product.transactionID + " is kept pending: no purchaser takes it");
        return engine::PurchaseProcessingResult::Pending;
    }
    StorageModel* storage = GetStorageModel();
    {
        // The group spans the reward, the transaction id and the flag, so that they are saved
        // together. The braces close it before the delivery is queued for confirmation.
        StorageModel::SaveGroup delivery(storage);
        _onSuccessAction.Invoke(id, product);
        OnPurchaseSuccess.Invoke(product);
        if (!product.transactionID.empty()) {
            credited.push_back(product.transactionID);
            // New ids go to the end, so the oldest leave first: with 33 ids and 32 kept, the range
            // to erase holds just the first.
            if (credited.size() > SavableData::KeptTransactions)
                credited.erase(credited.begin(), credited.end() - SavableData::KeptTransactions);
        }
        // Comes after the id is added, since its ChangeData call marks the record that holds both
        // the id and the flag.
        SetAnyPurchaseComplited(true);
    }
    // The service forgets a completed delivery: it is confirmed once its credit is on disk.
    _creditedNotOnDisk.push_back(product);
    return engine::PurchaseProcessingResult::Pending;
}

void PurchasersStoreModel::Update() {
    if (_creditedNotOnDisk.empty() || !_storeController) return;
    StorageModel* storage = GetStorageModel();
    // An open group or a queued write may still hold the credit. The whole queue must be empty, so
    // unrelated writes also delay the confirmation to a later frame.
    if (!storage || storage->IsGroupOpen() || !storage->Storage().QueuedWrites().empty()) return;
    // Moved out before the loop, so a delivery queued during a confirmation joins the emptied
    // member list instead of altering the one being walked, and waits for its own write.
    const auto written = std::move(_creditedNotOnDisk);
    _creditedNotOnDisk.clear();
    for (const engine::Product& product : written) _storeController->ConfirmPendingPurchase(product);
}

}  // namespace game

REGISTER_COMPONENT(game::PurchasersStoreModel)
