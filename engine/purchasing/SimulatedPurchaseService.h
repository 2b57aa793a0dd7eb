#pragma once
// The run's in-app purchase service. No real store is reached: the service is simulated.
// What it would do is written as lines to "purchases.log" in the persistent data folder; how it
// answers is its script, read at Initialize from "purchase-service.json" in that folder when a
// person put one there, else the defaults (initialised, every purchase delivered):
//     { "initialize": "succeed" | "fail" | "silent", "initializeFailure": "PurchasingUnavailable",
//       "purchase": "succeed" | "fail" | "silent", "purchaseFailure": "UserCancelled",
//       "otherThread": false,
//       "products": { "<store id>": { "price": 0.99, "priceString": "$0.99", "currency": "USD",
//                                     "title": "...", "description": "...", "purchase": "fail" } } }
// A product the store has been paid for stays in "purchase-service-pending.json" until the
// listener answers Complete or confirms it: at every start it is delivered again. Answers made
// on another thread ("otherThread", as a real store does) wait in a locked queue that the frame
// loop drains, so the listener always hears them on the main thread.
#include <atomic>
#include <deque>
#include <memory>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/purchasing/PurchaseService.h"

namespace engine {

class PurchaseService : public EngineSystem, private IStoreController, private IExtensionProvider {
public:
    static constexpr const char* LogFileName = "purchases.log";
    static constexpr const char* ScriptFileName = "purchase-service.json";
    static constexpr const char* PendingFileName = "purchase-service-pending.json";

    // Succeed: initialised / delivered; Fail: the failure notification; Silent: no answer at all.
    enum class Outcome { Succeed, Fail, Silent };
    struct ProductScript {
        std::optional<ProductMetadata> metadata;  // none: the ladder's default
        std::optional<Outcome> purchase;           // none: the script's answer
        bool noMetadata = false;                  // the store sends no data for it
    };
    struct Script {
        Outcome initialize = Outcome::Succeed;
        InitializationFailureReason initializeFailure = InitializationFailureReason::PurchasingUnavailable;
        Outcome purchase = Outcome::Succeed;
        PurchaseFailureReason purchaseFailure = PurchaseFailureReason::UserCancelled;
        bool otherThread = false;
        std::map<std::string, ProductScript> products;
    };

    static PurchaseService& Current();
    ~PurchaseService() override;

    // Tests set the script before the listener starts the service (it then ignores the file).
    void SetScript(Script script);
    const Script& GetScript() const { return _script; }

    // Starts the service; the answer comes from the frame loop.
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products);
    // The listener goes away: nothing more reaches it (nothing to do once the run has ended).
    static void Detach(IStoreListener& listener);
    bool IsInitialized() const { return _initialized; }
    // A service left silent at Initialize answers now that it is initialised (tests: a store
    // that comes up while the game runs).
    void CompleteInitialization();

    // Store-side views for tests and the debug tools.
    std::vector<std::string> PendingDeliveries() const;
    int PurchasesStarted() const { return _purchasesStarted; }

    // Drains the answers waiting for the main thread.
    void Update() override;
    // Runs what is queued now and waits for the other-thread answers (tests).
    void WaitForAnswers();

private:
    // IStoreController
    const std::vector<Product>& Products() const override { return _products; }
    const Product* WithStoreSpecificID(const std::string& storeSpecificId) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    void Post(std::function<void()> answer);
    void Deliver(const std::string& storeSpecificId, const std::string& transactionID);
    void ReadScriptFile();
    void WriteLog(const std::string& line) const;
    void WritePending() const;
    void ReadPending();
    Product* Find(const std::string& storeSpecificId);
    std::filesystem::path Folder() const;

    Script _script;
    bool _scriptSet = false;
    IStoreListener* _listener = nullptr;
    std::vector<Product> _products;
    // Paid and not yet confirmed: store id and transaction id.
    std::vector<std::pair<std::string, std::string>> _pending;
    bool _initialized = false;
    int _purchasesStarted = 0;
    int _nextTransaction = 1;

    std::mutex _mutex;
    std::deque<std::function<void()>> _answers;  // guarded by _mutex
    struct AnswerThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<AnswerThread> _threads;
};

}  // namespace engine
