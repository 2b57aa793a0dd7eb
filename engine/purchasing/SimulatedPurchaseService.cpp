/*
 * Simulates the platform's in-app store, so purchases can be played through without a real one.
 * Initialize reads the script and the list of unconfirmed deliveries, builds the products and
 * posts its answer; InitiatePurchase then posts a failure or a delivery. Posted answers wait in a
 * locked queue until Update runs them, and that is where the listener gets called. A paid purchase
 * sits in _pending and its file from payment until ConfirmPendingPurchase removes it. Initialize
 * has to come before purchases, because it sets the listener and the products that deliveries look
 * up.
 */
#include "engine/purchasing/SimulatedPurchaseService.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/serialization/Json.h"

namespace engine {

namespace {

std::optional<PurchaseService::Outcome> OutcomeOf(const std::string& text) {
    if (text == "succeed") return PurchaseService::Outcome::Succeed;
    if (text == "fail") return PurchaseService::Outcome::Fail;
    if (text == "silent") return PurchaseService::Outcome::Silent;
    return std::nullopt;
}

// Tries the values from 0 up to last against their ToString text, so the enum must be contiguous
// and last must be its highest value: with AppNotKnown, 0, 1 and 2 are tried. An enumerator added
// after it is not found until the callers pass the new one.
template <class E>
std::optional<E> ReasonOf(const std::string& text, E last) {
    for (int i = 0; i <= static_cast<int>(last); ++i)
        if (text == ToString(static_cast<E>(i))) return static_cast<E>(i);
    return std::nullopt;
}

// The default price ladder of a store that sent no prices of its own.
ProductMetadata DefaultMetadata(const ProductDefinition& definition, std::size_t position) {
    // Positions past the end stay on the top step: position 2 costs 9.99, position 7 is cut to
    // index 5 and costs 99.99.
    static constexpr double Ladder[] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99};
    const double price = Ladder[std::min(position, std::size(Ladder) - 1)];
    return {fmt::format("${:.2f}", price), definition.storeSpecificId, definition.storeSpecificId, "USD", price};
}

}  // namespace

PurchaseService& PurchaseService::Current() { return Engine::Current().GetSystem<PurchaseService>(); }

PurchaseService::~PurchaseService() {
    // The threads use _mutex and _answers, so they must end before those members do; destroying a
    // std::thread that was not joined would also terminate the program. Answers still queued are
    // dropped without running.
    for (AnswerThread& entry : _threads) entry.thread.join();
}

void PurchaseService::SetScript(Script script) {
    // Purchase outcomes are looked up here at each InitiatePurchase, so a script set later still
    // changes them, while product prices stay as Initialize built them.
    _script = std::move(script);
    _scriptSet = true;
}

// An empty path means there is nowhere to store anything: the log, script and pending files are
// then skipped and the service runs from memory alone.
std::filesystem::path PurchaseService::Folder() const { return Application::PersistentDataPath(); }

void PurchaseService::WriteLog(const std::string& line) const {
    const auto folder = Folder();
    if (folder.empty()) return;
    // Opened for appending and closed again on each call, so lines from earlier runs stay and a
    // new line does not wait in a buffer.
    std::ofstream log(folder / LogFileName, std::ios::app);
    log << line << '\n';
}

void PurchaseService::ReadScriptFile() {
    const auto folder = Folder();
    if (_scriptSet || folder.empty()) return;
    const auto file = folder / ScriptFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file);
    // With exceptions off, broken JSON comes back as a discarded value, which is tested below.
    const Json json = Json::parse(in, nullptr, false);
    // A person's script that does not read is reported and the defaults answer.
    auto bad = [&](const std::string& what) { Log::Error(file.string() + ": " + what + "; the store answers by default"); };
    if (json.is_discarded() || !json.is_object()) return bad("not a JSON object");
    // Filled aside and moved into _script at the very end, so a mistake halfway through the file
    // applies none of it.
    Script script;
    auto outcome = [&](const Json& of, const char* key, Outcome& into) {
        // A missing key counts as success and leaves the value alone; false means a bad value that
        // has already been reported.
        if (!of.contains(key)) return true;
        const auto parsed = of[key].is_string() ? OutcomeOf(of[key].get<std::string>()) : std::nullopt;
        if (!parsed) return bad(fmt::format("\"{}\" must be \"succeed\", \"fail\" or \"silent\"", key)), false;
        into = *parsed;
        return true;
    };
    if (!outcome(json, "initialize", script.initialize) || !outcome(json, "purchase", script.purchase)) return;
    if (json.contains("initializeFailure")) {
        const auto reason = json["initializeFailure"].is_string()
                                ? ReasonOf(json["initializeFailure"].get<std::string>(), InitializationFailureReason::AppNotKnown)
                                : std::nullopt;
        if (!reason) return bad("\"initializeFailure\" is no failure reason");
        script.initializeFailure = *reason;
    }
    if (json.contains("purchaseFailure")) {
        const auto reason = json["purchaseFailure"].is_string()
                                ? ReasonOf(json["purchaseFailure"].get<std::string>(), PurchaseFailureReason::Unknown)
                                : std::nullopt;
        if (!reason) return bad("\"purchaseFailure\" is no failure reason");
        script.purchaseFailure = *reason;
    }
    if (json.contains("otherThread")) {
        if (!json["otherThread"].is_boolean()) return bad("\"otherThread\" must be true or false");
        script.otherThread = json["otherThread"].get<bool>();
    }
    if (json.contains("products")) {
        if (!json["products"].is_object()) return bad("\"products\" must be an object");
        // The keys are store identifiers, as Initialize and InitiatePurchase look them up by
        // storeSpecificId.
        for (const auto& [id, entry] : json["products"].items()) {
            if (!entry.is_object()) return bad("products/" + id + " must be an object");
            ProductScript product;
            if (entry.contains("purchase")) {
                Outcome answer{};
                if (!outcome(entry, "purchase", answer)) return;
                product.purchase = answer;
            }
            // The texts and currency are read only beside a price. A price of 2.5 alone gives
            // "2.50", USD, and the id as both title and description.
            if (entry.contains("price")) {
                if (!entry["price"].is_number()) return bad("products/" + id + "/price must be a number");
                ProductMetadata metadata;
                metadata.localizedPrice = entry["price"].get<double>();
                metadata.localizedPriceString = entry.value("priceString", fmt::format("{:.2f}", metadata.localizedPrice));
                metadata.isoCurrencyCode = entry.value("currency", std::string("USD"));
                metadata.localizedTitle = entry.value("title", id);
                metadata.localizedDescription = entry.value("description", id);
                product.metadata = metadata;
            }
            product.noMetadata = entry.value("noMetadata", false);
            script.products[id] = product;
        }
    }
    _script = std::move(script);
}

void PurchaseService::ReadPending() {
    // Cleared first, so a second Initialize does not list the same deliveries twice.
    _pending.clear();
    const auto folder = Folder();
    if (folder.empty()) return;
    const auto file = folder / PendingFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file);
    const Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("pending") || !json["pending"].is_array()) {
        Log::Error(file.string() + ": not the store's list of deliveries; nothing is delivered again");
        return;
    }
    // The counter only moves forward: with 5 in memory and 3 in the file it stays 5, so numbers
    // already used in this run do not come back.
    if (json.contains("nextTransaction") && json["nextTransaction"].is_number_integer())
        _nextTransaction = std::max(_nextTransaction, json["nextTransaction"].get<int>());
    for (const Json& entry : json["pending"])
        if (entry.is_object() && entry.contains("product") && entry["product"].is_string())
            _pending.emplace_back(entry["product"].get<std::string>(), entry.value("transaction", std::string()));
}

void PurchaseService::WritePending() const {
    const auto folder = Folder();
    if (folder.empty()) return;
    Json pending = Json::array();
    for (const auto& [product, transaction] : _pending) pending.push_back({{"product", product}, {"transaction", transaction}});
    // The transaction numbers go on across runs: a transaction id is never given twice.
    const Json list = {{"nextTransaction", _nextTransaction}, {"pending", pending}};
    // Written aside and renamed over, so a kill leaves the old list or the new one.
    const auto file = folder / PendingFileName;
    // Kept in the same folder as the list, so the rename stays within one file system.
    const auto temporary = folder / (std::string(PendingFileName) + ".tmp");
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temporary, std::ios::trunc);
        out << list.dump();
        // Flushing brings out write errors such as a full disk; returning here leaves the old list
        // in place.
        if (!out.flush()) {
            Log::Error(temporary.string() + ": cannot be written");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Error(file.string() + ": " + error.message());
}

// Hands an answer to the main thread. It is not run here even without otherThread, so the listener
// is not called back from inside its own Initialize or InitiatePurchase call.
void PurchaseService::Post(std::function<void()> answer) {
    if (!_script.otherThread) {
        std::lock_guard lock(_mutex);
        _answers.push_back(std::move(answer));
        return;
    }
    // As a real store does: the answer comes from a thread of its own.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, done, answer = std::move(answer)]() mutable {
        {
            std::lock_guard lock(_mutex);
            _answers.push_back(std::move(answer));
        }
        // Set after the push, so a thread seen as done has its answer in the queue already. The
        // flag is shared because the vector may move its entries while the thread runs.
        done->store(true);
    });
    _threads.push_back({std::move(thread), std::move(done)});
}

void PurchaseService::Update() {
    // An answering thread only queues its answer: the ones that have answered are let go here.
    for (auto it = _threads.begin(); it != _threads.end();) {
        if (it->done->load()) {
            // Joining takes next to no time here, as the thread has nothing left to do after
            // setting its flag.
            it->thread.join();
            it = _threads.erase(it);
        } else {
            ++it;
        }
    }
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        // The queue is taken whole and the lock released before any answer runs. An answer may
        // call Post, which locks the same mutex and would otherwise deadlock; what it posts waits
        // for a later Update.
        ready.swap(_answers);
    }
    for (auto& answer : ready) answer();
}

void PurchaseService::WaitForAnswers() {
    for (AnswerThread& entry : _threads) entry.thread.join();
    _threads.clear();
    // Runs a single round: an answer posted by one of these answers needs another call.
    Update();
}

void PurchaseService::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) {
    ReadScriptFile();
    // Must come before the answer is posted, because a successful start delivers what this puts in
    // _pending.
    ReadPending();
    _listener = &listener;
    _products.clear();
    for (std::size_t i = 0; i < products.size(); ++i) {
        // noMetadata wins over a scripted price, and a scripted price wins over the ladder. The
        // ladder goes by place in the whole list, so the third product defaults to 9.99 even when
        // the first two have scripted prices.
        Product product{products[i], std::nullopt, {}};
        const auto scripted = _script.products.find(products[i].storeSpecificId);
        if (scripted == _script.products.end() || !scripted->second.noMetadata)
            product.metadata = scripted != _script.products.end() && scripted->second.metadata
                                   ? *scripted->second.metadata
                                   : DefaultMetadata(products[i], i);
        _products.push_back(std::move(product));
    }
    WriteLog(fmt::format("initialize {} products", _products.size()));
    switch (_script.initialize) {
        case Outcome::Silent: return;
        case Outcome::Fail:
            // The reason is copied now, so changing the script before the next Update does not
            // alter this answer.
            Post([this, reason = _script.initializeFailure] {
                WriteLog(std::string("initialize failed ") + ToString(reason));
                if (_listener) _listener->OnInitializeFailed(reason);
            });
            return;
        case Outcome::Succeed: CompleteInitialization(); return;
    }
}

void PurchaseService::CompleteInitialization() {
    Post([this] {
        // Tested when the answer runs, not when it is posted, so two calls before one Update still
        // give a single OnInitialized.
        if (_initialized) return;
        _initialized = true;
        WriteLog("initialized");
        if (!_listener) return;
        // The service is its own controller and extension provider; the listener gets both as
        // references to this object.
        _listener->OnInitialized(*this, *this);
        // What was paid for and never confirmed comes again.
        const auto waiting = _pending;
        // Walks a copy, because a delivery answered Complete erases its entry from _pending during
        // the loop.
        for (const auto& [product, transaction] : waiting) Deliver(product, transaction);
    });
}

void PurchaseService::Detach(IStoreListener& listener) {
    // A listener may outlive the engine, and Current would then have no service to return.
    if (!Engine::HasCurrent()) return;
    PurchaseService& service = Current();
    // Compared first, so an old listener going away does not cut off a newer one. Answers already
    // queued test _listener when they run.
    if (service._listener == &listener) service._listener = nullptr;
}

// Gives write access, which Deliver needs to set the transaction id; null for an unknown
// identifier.
Product* PurchaseService::Find(const std::string& storeSpecificId) {
    for (Product& product : _products)
        if (product.definition.storeSpecificId == storeSpecificId) return &product;
    return nullptr;
}

const Product* PurchaseService::WithStoreSpecificID(const std::string& storeSpecificId) const {
    for (const Product& product : _products)
        if (product.definition.storeSpecificId == storeSpecificId) return &product;
    return nullptr;
}

void PurchaseService::InitiatePurchase(const Product& asked) {
    ++_purchasesStarted;
    // Copied, since the posted answers run after this call and cannot rely on the caller's product
    // still being there.
    const std::string id = asked.definition.storeSpecificId;
    WriteLog("purchase " + id);
    const auto scripted = _script.products.find(id);
    // A product's own outcome comes first: with "purchase": "fail" on one product and "succeed"
    // for the script, just that product fails.
    const Outcome outcome =
        scripted != _script.products.end() && scripted->second.purchase ? *scripted->second.purchase : _script.purchase;
    switch (outcome) {
        case Outcome::Silent: return;
        case Outcome::Fail:
            Post([this, id, reason = _script.purchaseFailure] {
                WriteLog("purchase failed " + id + " " + ToString(reason));
                Product* product = Find(id);
                if (_listener && product) _listener->OnPurchaseFailed(*product, reason);
            });
            return;
        case Outcome::Succeed: {
            // Paid: the store keeps the delivery until the game confirms it.
            const std::string transaction = fmt::format("T{}-{}", _nextTransaction++, id);
            _pending.emplace_back(id, transaction);
            // Saved before the delivery is posted, so a run that ends in between still finds the
            // purchase at the next start. The counter has already moved on: after T1 the file
            // holds nextTransaction 2.
            WritePending();
            WriteLog("paid " + id + " " + transaction);
            Post([this, id, transaction] { Deliver(id, transaction); });
            return;
        }
    }
}

void PurchaseService::Deliver(const std::string& storeSpecificId, const std::string& transactionID) {
    Product* product = Find(storeSpecificId);
    // The entry stays in _pending and its file, so a later start can deliver it.
    if (!_listener || !product) {
        WriteLog("kept " + storeSpecificId + " " + transactionID + " (no listener or product)");
        return;
    }
    // Must be set before the listener is called, as ConfirmPendingPurchase finds the entry by
    // store id and transaction id together.
    product->transactionID = transactionID;
    WriteLog("deliver " + storeSpecificId + " " + transactionID);
    const PurchaseProcessingResult result = _listener->ProcessPurchase(*product);
    if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(*product);
    else WriteLog("pending " + storeSpecificId + " " + transactionID);
}

void PurchaseService::ConfirmPendingPurchase(const Product& product) {
    const auto found = std::find_if(_pending.begin(), _pending.end(), [&](const auto& entry) {
        return entry.first == product.definition.storeSpecificId && entry.second == product.transactionID;
    });
    // Confirming twice is harmless: a listener that confirms inside ProcessPurchase and then
    // answers Complete ends here the second time.
    if (found == _pending.end()) return;
    _pending.erase(found);
    WritePending();
    WriteLog("complete " + product.definition.storeSpecificId + " " + product.transactionID);
}

std::vector<std::string> PurchaseService::PendingDeliveries() const {
    std::vector<std::string> ids;
    // A product with two unconfirmed purchases is listed twice, oldest first.
    for (const auto& [product, transaction] : _pending) ids.push_back(product);
    return ids;
}

}  // namespace engine
