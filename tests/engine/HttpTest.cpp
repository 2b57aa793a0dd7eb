/*
 * Drives the HTTP client against a server on the loopback address and checks what a request
 * reports once it has finished, been refused, been dropped or been held back offline. Cases that
 * make requests build a TestEngine first and use Http::Current() while it lives. A request moves
 * on as frames are stepped, so WaitDone alternates frames with short sleeps until the request
 * reads done. The address-splitting case needs neither engine nor server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Http.h"
#include "engine/net/HttpAddress.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The flag goes in through the constructor, so it has to be set before the engine is built.
TestEngine::Options Online() {
    TestEngine::Options options;
    options.offline = false;
    return options;
}

// Short time-outs keep the hang cases fast.
HttpOptions ShortLimits() {
    // Both time limits lie well below the 3 seconds the outcome test allows each case, so a hang
    // ends by its own time-out.
    HttpOptions options;
    options.connectTimeoutSeconds = 0.5;
    options.readTimeoutSeconds = 0.3;
    // The bodies served at /fits (1024 bytes, accepted) and /big (1025 bytes, refused) sit on
    // either side of this cap.
    options.maxBodyBytes = 1024;
    return options;
}

// Steps frames until the request is done, within a bound of real time.
bool WaitDone(TestEngine& engine, const HttpRequest& request, std::chrono::milliseconds bound = std::chrono::seconds(5)) {
    // The steady clock does not jump when the wall clock is set, so the bound holds as elapsed
    // time.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, so a request that finished in the last step counts even if
    // the deadline has passed.
    return request.IsDone();
}

// A port nothing listens on: bound once, then let go.
int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back the number it chose.
    address.sin_port = 0;
    // getsockname takes this as the size of the buffer and overwrites it with the length used, so
    // it must be set beforehand.
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    // The port is stored in network byte order and must be turned back before it is written into a
    // URL as digits.
    return ntohs(address.sin_port);
}

}  // namespace

TEST(Http, EachOutcomeOfTheLocalServerReadsAsItShould) {
    TestEngine engine(Online());
    // Set before the first Get, so that each request of the table runs under the short limits.
    Http::Current().SetOptions(ShortLimits());
    LocalHttpServer server;
    server.Answer("/ok", 200, "hello");
    server.Answer("/garbage", 200, "\x01\x02 not what you asked for {");
    server.Answer("/broken", 500, "oops");
    server.Answer("/big", 200, std::string(1025, 'x'));
    server.Answer("/fits", 200, std::string(1024, 'y'));
    struct Case {
        std::string name;
        std::string url;
        std::string error;  // a piece of the error text; empty: success
        // True where no usable answer came: the hang, the oversized body and the unreachable port,
        // each with code 0. A 404 or 500 has an error text too, but counts as an answer.
        bool networkError;
        int code;
        std::string body;
    };
    const Case cases[] = {
        {"success", server.Url("/ok"), "", false, 200, "hello"},
        {"garbage is still an answer", server.Url("/garbage"), "", false, 200, "\x01\x02 not what you asked for {"},
        {"missing page", server.Url("/nothing-here"), "HTTP/1.1 404 Not Found", false, 404, "no such page"},
        {"server error", server.Url("/broken"), "HTTP/1.1 500 Internal Server Error", false, 500, "oops"},
        {"hang past the read time-out", server.Url("/hang"), "No answer in time", true, 0, ""},
        {"body past the cap", server.Url("/big"), "larger than 1024 bytes", true, 0, ""},
        {"body at the cap", server.Url("/fits"), "", false, 200, std::string(1024, 'y')},
        {"nobody listening", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "Cannot connect", true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        auto request = Http::Current().Get(c.url);
        ASSERT_TRUE(WaitDone(engine, *request));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        // Searching for an empty piece would match any error text, so success is checked by
        // equality instead.
        if (c.error.empty()) {
            EXPECT_EQ(request->Error(), "");
        } else {
            EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        }
        EXPECT_EQ(request->IsNetworkError(), c.networkError);
        EXPECT_EQ(request->ResponseCode(), c.code);
        // An HTTP error keeps its body, such as "no such page" for the 404. After a network error
        // the body is left unchecked.
        if (c.error.empty() || !c.networkError) {
            EXPECT_EQ(request->Body(), c.body);
        }
    }
    // One Get must reach the server once; a silent retry would raise this to 2.
    EXPECT_EQ(server.Requests("/ok"), 1);
}

TEST(Http, OnlyPlainWebAddressesAreRequested) {
    TestEngine engine(Online());
    // Some refused addresses carry this server's port, so something is listening there and the
    // refusal can't come from a failed connection.
    LocalHttpServer server;
    // Among the faults are a scheme that is not a web one or is left out, a user part, blanks and
    // a semicolon in the path, a port above 65535 and a missing host.
    const std::string refused[] = {"",
                                   "file:///etc/passwd",
                                   "ftp://127.0.0.1/",
                                   "127.0.0.1:" + std::to_string(server.Port()) + "/ok",
                                   "http://user@127.0.0.1:" + std::to_string(server.Port()) + "/ok",
                                   "http://127.0.0.1:" + std::to_string(server.Port()) + "/ok; rm -rf /",
                                   "http://127.0.0.1:99999/",
                                   "http:///nohost"};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        auto request = Http::Current().Get(url);
        // Refused before any connection: done at once.
        ASSERT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_NE(request->Error().find("Cannot request"), std::string::npos) << request->Error();
    }
    // No frame was stepped here, so refused requests must not have entered the running count at
    // all.
    EXPECT_EQ(Http::Current().RunningCount(), 0);
}

TEST(Http, AddressesSplitIntoOriginAndPath) {
    struct Case {
        const char* address;
        const char* origin;
        const char* path;
    };
    const Case cases[] = {
        {"http://example.com", "http://example.com:80", "/"},
        {"HTTPS://Example.com/a/b?x=1#part", "https://Example.com:443", "/a/b?x=1"},
        {"http://127.0.0.1:8719/time", "http://127.0.0.1:8719", "/time"},
        {"https://host?q", "https://host:443", "/?q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto parsed = HttpAddress::Parse(c.address);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Origin(), c.origin);
        EXPECT_EQ(parsed->path, c.path);
    }
}

TEST(Http, DroppingAHangingRequestShutsItsConnection) {
    TestEngine engine(Online());
    HttpOptions slow = ShortLimits();
    slow.readTimeoutSeconds = 20;  // only the abandoning may end it
    Http::Current().SetOptions(slow);
    LocalHttpServer server;
    auto request = Http::Current().Get(server.Url("/hang"));
    // One deadline covers both loops below, reaching the server and winding down.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the server holds the connection; a request dropped earlier might end before it
    // had connected, and the test would show nothing.
    while (server.Hanging() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(server.Hanging(), 1);
    const auto dropped = std::chrono::steady_clock::now();
    request.reset();
    while (Http::Current().RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) engine.Step();
    EXPECT_EQ(Http::Current().RunningCount(), 0);
    // Two seconds against a read limit of 20 shows that the drop ended the transfer and not the
    // time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - dropped, std::chrono::seconds(2));
}

TEST(Http, AnOfflineRunSendsNothingAndReportsNoNetwork) {
    TestEngine engine;  // tests run offline unless they ask
    LocalHttpServer server;
    server.Answer("/ok", 200, "hello");
    EXPECT_FALSE(Http::Current().InternetReachable());
    auto request = Http::Current().Get(server.Url("/ok"));
    // The frames and the sleep give a wrongly sent request time to show up in the server's count.
    engine.Step(30);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Offline, the request is left pending: it neither completes nor fails in these frames.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(server.Requests("/ok"), 0);
}
