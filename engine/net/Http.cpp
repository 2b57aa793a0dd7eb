/*
 * Runs each GET on its own thread and hands the caller a handle to poll. Http::Get parses the
 * address, starts RunRequest on a worker and keeps the thread until Reap joins it. Handle, worker
 * and Http hold the same Shared block, so none of them depends on how long the others live.
 * Results cross threads through the atomic done flag, while the mutex covers the client pointer
 * and the abort flag, which both sides touch during the request.
 */
#include "engine/net/Http.h"

#include <chrono>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/Engine.h"
#include "engine/net/HttpAddress.h"

namespace engine {

struct HttpRequest::Shared {
    std::string url;
    std::atomic<bool> done{false};
    // Written by the worker before `done` turns true, read by the main thread only after.
    std::string error;
    bool networkError = false;
    int status = 0;
    std::string body;

    std::mutex mutex;  // guards client and aborted
    httplib::Client* client = nullptr;
    bool aborted = false;

    // The release store comes last and pairs with the acquire load in IsDone, so a reader that
    // sees true also sees the earlier writes. Status and body must therefore be filled in before
    // this call.
    void Finish(std::string errorText, bool network) {
        error = std::move(errorText);
        networkError = network;
        done.store(true, std::memory_order_release);
    }
};

namespace {

std::string NetworkErrorText(httplib::Error error, bool tooLarge, std::size_t cap, bool aborted) {
    using httplib::Error;
    switch (error) {
        case Error::Connection: return "Cannot connect to destination host";
        case Error::ConnectionTimeout: return "Connection timed out";
        case Error::Read: return "No answer in time, or the connection broke while reading";
        case Error::Write: return "Cannot send the request";
        // A body callback returning false and a stopped client can both end as Canceled; the two
        // flags tell which it was.
        case Error::Canceled:
            if (tooLarge) return fmt::format("The answer is larger than {} bytes", cap);
            return aborted ? "Request aborted" : "Request canceled";
        case Error::SSLConnection:
        case Error::SSLLoadingCerts:
        case Error::SSLServerVerification: return "Secure connection failed";
        default: return "Request failed: " + httplib::to_string(error);
    }
}

// The reason phrases of the statuses a server is likely to send.
const char* ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 410: return "Gone";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return status < 500 ? "Client Error" : "Server Error";
    }
}

// Splits a time-out into the two parts httplib takes: 2.5 becomes 2 seconds and 500000
// microseconds. Zero, negative and NaN values become one millisecond.
std::pair<time_t, time_t> SecondsAndMicros(double seconds) {
    if (!(seconds > 0)) seconds = 0.001;
    const auto whole = static_cast<time_t>(seconds);
    return {whole, static_cast<time_t>((seconds - static_cast<double>(whole)) * 1'000'000)};
}

void RunRequest(const std::shared_ptr<HttpRequest::Shared>& shared, const HttpAddress& address, const HttpOptions& options) {
    httplib::Client client(address.Origin());
    const auto [connectSeconds, connectMicros] = SecondsAndMicros(options.connectTimeoutSeconds);
    const auto [readSeconds, readMicros] = SecondsAndMicros(options.readTimeoutSeconds);
    client.set_connection_timeout(connectSeconds, connectMicros);
    client.set_read_timeout(readSeconds, readMicros);
    client.set_write_timeout(readSeconds, readMicros);
    // A redirect would let the answer pick the next address.
    client.set_follow_location(false);
    {
        // An abort that came before the client was published is caught here; a later one finds the
        // pointer and stops the client. Checking and publishing under one lock leaves no gap
        // between the two.
        std::lock_guard lock(shared->mutex);
        if (shared->aborted) {
            shared->Finish("Request aborted", true);
            return;
        }
        shared->client = &client;
    }
    std::string body;
    bool tooLarge = false;
    const std::size_t cap = options.maxBodyBytes;
    auto result = client.Get(address.path, httplib::Headers{}, [&](const char* data, std::size_t length) {
        // Tested before appending, so the body never grows past the cap. With a cap of 262144 and
        // 262000 bytes held, a chunk of 200 is refused and the transfer ends.
        if (body.size() + length > cap) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    bool aborted = false;
    {
        // The client lives on this function's stack, so the pointer must be cleared before
        // returning. Taking the lock also waits out an Abort that is just calling stop().
        std::lock_guard lock(shared->mutex);
        shared->client = nullptr;
        aborted = shared->aborted;
    }
    if (!result) {
        shared->Finish(NetworkErrorText(result.error(), tooLarge, cap, aborted), true);
        return;
    }
    shared->status = result->status;
    shared->body = std::move(body);
    // The body is kept for error statuses too. A 404 yields "HTTP/1.1 404 Not Found" without the
    // network flag, while a redirect status, not being followed, ends with an empty error.
    if (result->status >= 400) {
        shared->Finish(fmt::format("HTTP/1.1 {} {}", result->status, ReasonPhrase(result->status)), false);
        return;
    }
    shared->Finish(std::string(), false);
}

}  // namespace

HttpRequest::~HttpRequest() { Abort(); }

const std::string& HttpRequest::Url() const { return _shared->url; }
bool HttpRequest::IsDone() const { return _shared->done.load(std::memory_order_acquire); }
const std::string& HttpRequest::Error() const { return _shared->error; }
bool HttpRequest::IsNetworkError() const { return _shared->networkError; }
int HttpRequest::ResponseCode() const { return _shared->status; }
const std::string& HttpRequest::Body() const { return _shared->body; }

// Does not wait for the worker, so IsDone may turn true a little later. Once the worker has
// cleared the client pointer, only the flag is set and the result stands.
void HttpRequest::Abort() {
    std::lock_guard lock(_shared->mutex);
    _shared->aborted = true;
    if (_shared->client) _shared->client->stop();
}

Http& Http::Current() { return Engine::Current().GetSystem<Http>(); }

Http::Http() {
    if (Engine::HasCurrent()) _offline = Engine::Current().Options().offline;
}

Http::~Http() {
    // All connections are stopped before the first join, so the workers wind down side by side
    // instead of one after another.
    for (auto& worker : _workers) {
        std::lock_guard lock(worker.shared->mutex);
        worker.shared->aborted = true;
        if (worker.shared->client) worker.shared->client->stop();
    }
    Reap(true);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url) {
    auto shared = std::make_shared<HttpRequest::Shared>();
    shared->url = url;
    auto request = std::make_shared<HttpRequest>(shared);
    std::string problem;
    const auto address = HttpAddress::Parse(url, &problem);
    if (!address) {
        // A refused address is already done when the handle is returned, and no thread is started
        // for it.
        shared->Finish(fmt::format("Cannot request \"{}\": {}", url, problem), true);
        return request;
    }
    if (_offline) return request;  // never answered
    // Copied into the thread, so a later SetOptions affects only requests made after it.
    const HttpOptions options = _options;
    std::thread thread([shared, parsed = *address, options] { RunRequest(shared, parsed, options); });
    _workers.push_back({std::move(shared), std::move(thread)});
    return request;
}

int Http::RunningCount() const {
    int running = 0;
    for (const auto& worker : _workers)
        if (!worker.shared->done.load(std::memory_order_acquire)) ++running;
    return running;
}

void Http::Update() { Reap(false); }

// Joins and removes finished workers. With all set it also blocks on those still running, which
// the destructor needs because destroying a joinable std::thread terminates the program.
void Http::Reap(bool all) {
    std::erase_if(_workers, [all](Worker& worker) {
        if (!all && !worker.shared->done.load(std::memory_order_acquire)) return false;
        if (worker.thread.joinable()) worker.thread.join();
        return true;
    });
}

}  // namespace engine
