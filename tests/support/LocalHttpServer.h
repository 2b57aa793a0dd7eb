/*
 * One catch-all handler serves the requests on httplib's own threads, looking each path up in what
 * the test thread has set. Both sides share the answers and the counts, so a mutex guards them.
 * The constructor returns once the server is running, so a test can send its first request
 * straight away.
 */
#pragma once
// A web server on 127.0.0.1 at a port the system picks, for the remote checks' tests. Each
// path answers what the test set (a status and a body); "/hang" answers nothing until the
// server stops; any other path answers 404.
//
//     LocalHttpServer server;
//     server.Answer("/time", 200, R"({"UTC":"2020-03-01 10:00:00"})");
//     Http::Current().Get(server.Url("/time"));
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

class LocalHttpServer {
public:
    LocalHttpServer() {
        _server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // Handled before the lock is taken: a hanging request holding the mutex would block
            // Answer, Requests and the other pages. It is counted in _hanging, not in _requests.
            if (request.path == "/hang") {
                ++_hanging;
                while (!_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            std::lock_guard lock(_mutex);
            ++_requests[request.path];
            const auto found = _answers.find(request.path);
            if (found == _answers.end()) {
                response.status = 404;
                response.set_content("no such page", "text/plain");
                return;
            }
            response.status = found->second.first;
            response.set_content(found->second.second, "text/plain");
        });
        // Bound before the thread starts, so the port is known by the time Url is called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        // Set first: a handler still in "/hang" leaves its loop only on this flag, and the join
        // would wait for it.
        _stopping = true;
        _server.stop();
        _thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Answer(const std::string& path, int status, std::string body) {
        std::lock_guard lock(_mutex);
        _answers[path] = {status, std::move(body)};
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Port() const { return _port; }
    int Requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        // A path not asked for yet reads as 0; the lookup adds the entry, so the method is not
        // const.
        return _requests[path];
    }
    int Hanging() const { return _hanging; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _hanging{0};
    std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::map<std::string, int> _requests;
};
