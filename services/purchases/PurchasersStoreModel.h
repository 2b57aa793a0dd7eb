#pragma once
// The game's listener for the in-app purchase service. Enabled, it loads its saved flag and
// starts the service with the configured products; it keys the service's answers by
// ProductID for the pack purchasers (OnSuccess, OnFailed), raises OnPurchaseSuccess with each
// delivered product and keeps the saved flag that a real-money purchase has completed, which
// switches interstitials and banners off for good.
//
// A delivery is complete only once a purchaser has credited it: its credit, the flag and the
// delivery's transaction id are saved together, and the service hears Complete once they are
// on disk; until then it keeps the delivery and brings it again at the next start (the saved
// transaction ids keep it from being paid twice). A delivery no purchaser takes (a product
// without an id, or one delivered before the purchasers listen) stays with the service.
//
// Scene data:
//   { "type": "PurchasersStoreModel", "_data": { "_uuid": "..." },
//     "_products": [ { "_productID": "hardCurrencyPackTier01", "_productType": "Consumable" }, ... ],
//     "_productIDsProvider": [ "store id of ProductID 1", ... ] }
#include <string>
#include <vector>

#include "core/events/UniqueAction.h"
#include "core/frameloop/InitableModel.h"
#include "engine/purchasing/PurchaseService.h"
#include "services/purchases/ProductID.h"

namespace game {

class PurchasersStoreModel : public InitableModel<PurchasersStoreModel>, public engine::IStoreListener {
public:
    struct SavableData : DataBase, IImmortal {
        bool anyPurchaseComplited = false;
        // The latest deliveries credited, so one delivered again is never paid twice.
        std::vector<std::string> creditedTransactions;
        static constexpr std::size_t KeptTransactions = 32;
        RECORD_FIELDS(SavableData, anyPurchaseComplited, creditedTransactions)
    };
    struct Data {
        ProductID _productID = ProductID::None;
        ProductType _productType = ProductType::Consumable;
        FIELDS(Data, _productID, _productType)
    };

    game::DataBase* GetDataBase() override { return &_data; }
    void OnInited() override;
    void OnDestroy() override;
    // Confirms to the service the deliveries whose credit has reached the disk since.
    void Update() override;

    const std::vector<Data>& Products() const { return _products; }
    // ProductID k's store identifier is entry k (counted from 1).
    const std::vector<std::string>& ProductIDsProvider() const { return _productIDsProvider; }

    IUniqueEvent<ProductID, const engine::Product&>& OnFailed() { return _onFailedAction; }
    IUniqueEvent<ProductID, const engine::Product&>& OnSuccess() { return _onSuccessAction; }
    Event<> Initialized;
    Event<const engine::Product&> OnPurchaseSuccess;

    bool IsReady() const { return _isReady; }
    engine::IStoreController* StoreController() const { return _storeController; }
    engine::IExtensionProvider* ExtensionProvider() const { return _extensionProvider; }

    bool AnyPurchaseComplited();
    void SetAnyPurchaseComplited(bool value);

    // The service's product for the id, or null while the service is not initialised.
    const engine::Product* GetProduct(ProductID id) const;
    // Starts the purchase; nothing while the service is not initialised.
    void BuyProduct(ProductID id);
    // The first position (from 1) whose store identifier equals this one exactly; None if none.
    ProductID GetProductID(const std::string& storeSpecificId) const;

    // The service's listener.
    void OnInitialized(engine::IStoreController& controller, engine::IExtensionProvider& extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override;

    FIELDS(PurchasersStoreModel, _data, _products, _productIDsProvider)
    void ValidateFields(ReadContext& context) const;

private:
    SavableData _data;
    std::vector<Data> _products;
    std::vector<std::string> _productIDsProvider;
    UniqueAction<ProductID, const engine::Product&> _onFailedAction;
    UniqueAction<ProductID, const engine::Product&> _onSuccessAction;
    engine::IStoreController* _storeController = nullptr;
    engine::IExtensionProvider* _extensionProvider = nullptr;
    bool _isReady = false;
    bool _serviceStarted = false;
    std::vector<engine::Product> _creditedNotOnDisk;
};

}  // namespace game
