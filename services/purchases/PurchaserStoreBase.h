#pragma once
// A purchaser sold through the in-app purchase service. It can purchase while the service is
// initialised; a purchase keeps the caller's callback (a second purchase before the answer
// replaces it: only the latest caller hears the answer) and asks the service. The answer comes
// through PurchasersStoreModel under the purchaser's product: a delivery adds the reward first,
// then answers Successfully; a failure answers Failure. An answer no purchase of this run waits
// for (restored by the service, or left from an earlier run) reaches only PurchasesModel's
// events. Asked while the service is not initialised, it answers Failure at once.
//
// Scene data: { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier01", "_reward": 80 }
#include <map>
#include <optional>
#include <string>

#include "engine/purchasing/PurchaseService.h"
#include "services/purchases/ProductID.h"
#include "services/purchases/PurchaserBase.h"

namespace game {

class PurchasersStoreModel;
class PurchasesModel;

// The store's texts and price of a purchaser's product.
class IPurchaseStoreInfo {
public:
    virtual ~IPurchaseStoreInfo() = default;
    // None while the product or its store data is missing.
    virtual std::optional<std::string> PriceString() const = 0;
    virtual std::optional<std::string> Title() const = 0;
    virtual std::optional<std::string> Description() const = 0;
    // 0 while missing.
    virtual double Price() const = 0;
};

class PurchaserStoreBase : public PurchaserBase, public IPurchaseStoreInfo {
public:
    PurchaserStoreBase();

    PurchaseID Id() const override;
    bool IsCanPurchase() const override;
    void Purchase(PurchaseCallback callback) override;

    std::optional<std::string> PriceString() const override;
    std::optional<std::string> Title() const override;
    std::optional<std::string> Description() const override;
    double Price() const override;

    void OnEnable() override;
    void OnDisable() override;

    ProductID GetProductID() const { return _productID; }
    bool WaitForPuchaseCallback() const { return _waitForPuchaseCallback; }

    ProductID _productID = ProductID::None;

protected:
    virtual void AddReward() = 0;
    PurchasersStoreModel* Store() const;

private:
    void OnSuccess(const engine::Product& product);
    void OnFailed(const engine::Product& product);
    void EndPurchaseProcessing(PurchaseResult result);
    const engine::ProductMetadata* Metadata() const;

    PurchaseCallback _purchaseCallback;
    bool _waitForPuchaseCallback = false;
    std::map<ProductID, PurchaseID> _purchaseIDByProductID;
    mutable Handle<PurchasersStoreModel> _store;
    Handle<PurchasersStoreModel> _listening;  // the model whose answers this purchaser hears
};

}  // namespace game
