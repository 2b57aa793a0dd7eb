#pragma once
// Plain GET requests. Each runs on a worker thread of its own (cpp-httplib blocks); the
// frame loop polls the handle it was given, so game code only ever sees a finished request
// on the main thread. Every request has a connect and a read time-out and a cap on the body:
// a host that hangs ends in an error text, a body past the cap is cut off as an error.
//
//     auto request = Http::Current().Get(address);
//     ... each frame: if (request->IsDone()) { request->Error(), request->Body() ... }
//
// Error() is empty on success; a network-level failure (no connection, time-out, a refused
// address) sets IsNetworkError() as well, a server's error status (404, 500) only Error().
// Only http and https addresses are requested; nothing of an answer picks a path or a command.
//
// An offline run (tests, headless runs) sends nothing: the device reports no reachability
// and every request stays in flight, unanswered, until it is dropped.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

struct HttpOptions {
    double connectTimeoutSeconds = 10;
    double readTimeoutSeconds = 10;
    std::size_t maxBodyBytes = 256 * 1024;
};

class HttpRequest {
public:
    struct Shared;
    explicit HttpRequest(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
    // Dropping the handle abandons the request: its connection is shut.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const;
    bool IsDone() const;
    // Valid once IsDone().
    const std::string& Error() const;
    bool IsNetworkError() const;
    int ResponseCode() const;  // 0 without an answer
    const std::string& Body() const;

    // Shuts the connection; the request ends as a network error, unless it had finished.
    void Abort();

private:
    std::shared_ptr<Shared> _shared;
};

class Http : public EngineSystem {
public:
    static Http& Current();

    Http();
    // Shuts every connection still open and waits for the workers.
    ~Http() override;

    std::shared_ptr<HttpRequest> Get(const std::string& url);

    // The device's own reachability flag (no network at all, airplane mode).
    bool InternetReachable() const { return _reachable && !_offline; }
    void SetInternetReachable(bool reachable) { _reachable = reachable; }
    bool Offline() const { return _offline; }
    void SetOffline(bool offline) { _offline = offline; }

    const HttpOptions& Options() const { return _options; }
    void SetOptions(const HttpOptions& options) { _options = options; }

    // Requests whose worker is still running.
    int RunningCount() const;

    void Update() override;

private:
    struct Worker {
        std::shared_ptr<HttpRequest::Shared> shared;
        std::thread thread;
    };
    void Reap(bool all);

    HttpOptions _options;
    bool _reachable = true;
    bool _offline = false;
    std::vector<Worker> _workers;
};

}  // namespace engine
