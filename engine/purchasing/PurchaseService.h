#pragma once
// The platform's in-app purchase service, as the game uses it: it is started with the
// product definitions and a listener; it answers once that it is initialised (handing over
// its controller) or that it failed; the controller starts purchases; the listener hears each
// purchase that failed and each bought product, also one bought earlier and never confirmed;
// a product the listener answers Pending is delivered again at the next start.
// Every notification reaches the listener on the main thread, from the frame loop.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

const char* ToString(ProductType type);
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;               // the game's catalogue id
    std::string storeSpecificId;  // the store's identifier
    ProductType type = ProductType::Consumable;
};

// The store's texts and price for a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

struct Product {
    ProductDefinition definition;
    std::optional<ProductMetadata> metadata;  // none when the store sent no data for it
    std::string transactionID;               // set on a delivered purchase
};

enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<Product>& Products() const = 0;
    // The product with this store identifier, or null.
    virtual const Product* WithStoreSpecificID(const std::string& storeSpecificId) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // A purchase the listener answered Pending is complete now: it is not delivered again.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Platform extensions (restore on some stores); nothing in the game calls them.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    // Complete: the purchase is done and never delivered again; Pending: the store keeps it
    // and delivers it again (at the next start, or until ConfirmPendingPurchase).
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
};

}  // namespace engine
