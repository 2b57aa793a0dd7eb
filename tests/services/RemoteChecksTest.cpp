/*
 * Drives the network, real-time and version controllers against a local HTTP server and checks
 * what reaches their models. Tests that send requests build an engine, a server and a rig, set the
 * canned answers, then enable the controller under test. The rig loads a scene holding the models
 * and wires the controllers to them. Answers arrive while frames are stepped, so the tests step
 * until a condition holds instead of waiting on a request directly. The network model also feeds
 * the real-time controller, so a lost connection drops the time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/frameloop/ApplicationCallbacksModel.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/storage/StorageModel.h"
#include "engine/app/Application.h"
#include "engine/net/Http.h"
#include "engine/serialization/DataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "services/network/NetworkController.h"
#include "services/network/RealTimeController.h"
#include "services/network/VersionController.h"
#include "services/time/TrustedTime.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Used twice: as the version model's _uuid in the rig's scene and as the name of the file the save
// test opens. That test also spells it out in its expected text, so the two must change together.
constexpr const char* kVersionRecord = "3c9e7a52-81d4-4f0b-b6a3-5d2e9f1c7b84";

TestEngine::Options Online(bool developmentBuild = false) {
    TestEngine::Options options;
    options.offline = false;
    options.developmentBuild = developmentBuild;
    return options;
}

// The three models and their controllers on a scene of their own, asking a local server.
struct Rig {
    // Keeps the engine by reference for stepping, while the server only supplies addresses here.
    // Both must outlive the rig, which holds when a test declares them first, since locals are
    // destroyed in reverse order.
    explicit Rig(TestEngine& engine, LocalHttpServer& server) : engine(engine) {
        // One block serves all three models, each controller asking its own path. The 0.3 second
        // read time-out lets a hanging request fail well inside the 5 seconds that Until allows.
        const Json addresses = {{"_serverAdress", server.Url("/ping")}, {"kURL", server.Url("/time")},
                                {"_pathAndroid", server.Url("/versions")}, {"connectTimeoutSeconds", 0.5},
                                {"readTimeoutSeconds", 0.3}, {"maxAnswerBytes", 4096}};
        const Json scene = {{"objects",
                             Json::array({{{"name", "Core"},
                                           {"components", Json::array({{{"type", "StorageModel"}},
                                                                       {{"type", "CoroutineModel"}},
                                                                       {{"type", "GameUpdateModel"}},
                                                                       {{"type", "ApplicationCallbacksModel"}}})}},
                                          {{"name", "Network"},
                                           {"components", Json::array({{{"type", "NetworkModel"}, {"_addresses", addresses}},
                                                                       {{"type", "RealTimeModel"}, {"_addresses", addresses}},
                                                                       {{"type", "VersionModel"},
                                                                        {"_data", {{"_uuid", kVersionRecord}}},
                                                                        {"_addresses", addresses}}})}}})}};
        SceneManager::RegisterScene("RemoteChecks", scene);
        SceneManager::LoadScene("RemoteChecks");
        // The scene owns these components; the rig only borrows the pointers, which are good while
        // the scene stays loaded.
        storage = SceneManager::FindObjectOfType<StorageModel>();
        coroutines = SceneManager::FindObjectOfType<CoroutineModel>();
        updates = SceneManager::FindObjectOfType<GameUpdateModel>();
        callbacks = SceneManager::FindObjectOfType<ApplicationCallbacksModel>();
        network = SceneManager::FindObjectOfType<NetworkModel>();
        time = SceneManager::FindObjectOfType<RealTimeModel>();
        version = SceneManager::FindObjectOfType<VersionModel>();
        engine.Step();

        // Wiring only: no controller is enabled here, so a test can still swap an address or
        // subscribe to an event before the first request goes out.
        networkController.networkModel.Assign(network);
        networkController.coroutineModel.Assign(coroutines);
        networkController.applicationCallbacksModel.Assign(callbacks);
        timeController.realTimeModel.Assign(time);
        timeController.networkModel.Assign(network);
        timeController.gameUpdateModel.Assign(updates);
        versionController.versionModel.Assign(version);
        versionController.coroutineModel.Assign(coroutines);
    }

    // Steps frames until the condition holds, within a bound of real time.
    template <class F>
    bool Until(F condition, std::chrono::milliseconds bound = std::chrono::seconds(5)) {
        // Measured on the steady clock because tests move the engine's own clock by hours. A
        // condition that already holds returns without stepping a frame.
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            // The pause gives the request and server threads time to work; without it the loop
            // would burn through frames while an answer is still on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the very last step still counts. Running out of
        // time returns false and fails nothing by itself, hence the ASSERT_TRUE around calls that
        // matter.
        return condition();
    }
    // Waits for running requests to end, then steps two more frames so that their results reach
    // the models. With nothing running on entry only those two frames pass, so a request that
    // starts during them is not waited for.
    void Settle() {
        Until([] { return Http::Current().RunningCount() == 0; });
        engine.Step(2);
    }

    TestEngine& engine;
    StorageModel* storage = nullptr;
    CoroutineModel* coroutines = nullptr;
    GameUpdateModel* updates = nullptr;
    ApplicationCallbacksModel* callbacks = nullptr;
    NetworkModel* network = nullptr;
    RealTimeModel* time = nullptr;
    VersionModel* version = nullptr;
    NetworkController networkController;
    RealTimeController timeController;
    VersionController versionController;
};

}  // namespace

TEST(Reachability, AnyAnswerIsConnectedAndOnlyANetworkFailureIsNot) {
    struct Case {
        const char* name;
        int status;  // 0: the probe hangs past the time-out
        bool expected;
    };
    // An error page still proves that the network works, so 404 and 500 count as connected; only
    // the probe that times out does not.
    const Case cases[] = {{"200", 200, true}, {"404", 404, true}, {"500", 500, true}, {"hang", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine(Online());
        LocalHttpServer server;
        Rig rig(engine, server);
        if (c.status != 0) server.Answer("/ping", c.status, "whatever");
        else rig.network->_addresses._serverAdress = server.Url("/hang");
        // The model starts unconnected. An answer turns false into true, one change; the hanging
        // probe leaves false as it was, so the count stays 0.
        int changes = 0;
        rig.network->OnInternetConnectionStateChange.Subscribe([&] { ++changes; });
        rig.networkController.Enable();
        EXPECT_FALSE(rig.network->IsHasConnection());  // nothing checks until asked
        rig.network->UpdateInternetConnectionStatus();
        rig.Settle();
        EXPECT_EQ(rig.network->IsHasConnection(), c.expected);
        EXPECT_EQ(changes, c.expected ? 1 : 0);  // raised only on a change
        rig.networkController.Disable();
    }
}

TEST(Reachability, NoNetworkOnTheDeviceIsNotConnectedWithoutARequest) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/ping", 200, "");
    Rig rig(engine, server);
    rig.networkController.Enable();
    // Connects first, so that the later false is a real loss and not merely the starting state.
    rig.network->UpdateInternetConnectionStatus();
    rig.Settle();
    ASSERT_TRUE(rig.network->IsHasConnection());
    Http::Current().SetInternetReachable(false);
    rig.network->UpdateInternetConnectionStatus();
    // A single frame is enough, as no request has to be waited for. The server's count stays at
    // the 1 from the first check.
    engine.Step();
    EXPECT_FALSE(rig.network->IsHasConnection());
    EXPECT_EQ(server.Requests("/ping"), 1);
}

TEST(Reachability, RegainingFocusOrEndingAPauseChecksAgain) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/ping", 200, "");
    Rig rig(engine, server);
    rig.networkController.Enable();
    // Losing focus and entering a pause must not check; only the way back does. The count
    // therefore goes 0, then 1 on focus, then 2 when the pause ends.
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    rig.Settle();
    EXPECT_EQ(server.Requests("/ping"), 0);
    Application::NotifyFocus(true);
    rig.Settle();
    EXPECT_EQ(server.Requests("/ping"), 1);
    Application::NotifyPause(false);
    rig.Settle();
    EXPECT_EQ(server.Requests("/ping"), 2);
    // Once disabled, the controller must ignore the notifications, so another focus leaves the
    // count at 2.
    rig.networkController.Disable();
    Application::NotifyFocus(true);
    rig.Settle();
    EXPECT_EQ(server.Requests("/ping"), 2);
}

TEST(TrustedTime, AnAnswerWithoutAZoneIsTakenAsWrittenAndMovesWithTheLocalClock) {
    TestEngine engine(Online());
    // Three hours ahead of UTC, so a conversion would show: 10:00 read as UTC would come out as
    // 13:00 local time instead of 10:00.
    engine.Clock().SetUtcOffsetMinutes(180);
    LocalHttpServer server;
    server.Answer("/time", 200, R"({"UTC":"2020-03-01 10:00:00"})");
    Rig rig(engine, server);
    EXPECT_EQ(rig.time->Now(), 0);  // before any answer: the smallest date-time
    rig.timeController.Enable();
    ASSERT_TRUE(rig.Until([&] { return rig.time->isReady(); }));
    const Ticks answered = Clock::FromDate(2020, 3, 1, 10, 0, 0);
    EXPECT_LT(rig.time->Now() - answered, TicksPer::Second);
    // No frame is stepped between this reading and the later ones, so the differences can be
    // compared exactly.
    const Ticks before = rig.time->Now();
    engine.Clock().Advance(TicksPer::Hour);  // the device clock set forward
    EXPECT_EQ(rig.time->Now() - before, TicksPer::Hour);
    // The offset falls from 180 minutes to 0 and takes three hours off local time. With the hour
    // added before, the reading ends two hours below the first one.
    engine.Clock().SetUtcOffsetMinutes(0);  // the device moves three zones west
    EXPECT_EQ(rig.time->Now() - before, TicksPer::Hour - 3 * TicksPer::Hour);
}

TEST(TrustedTime, EachFailureEndsInItsErrorText) {
    struct Case {
        const char* name;
        const char* path;
        int status;
        std::string body;
        std::string error;  // the whole text, or a piece of it when `whole` is false
        bool whole;
    };
    // The "Cant parse: " text ends with what the UTC field held, and with nothing when the field
    // is missing or not a text. The nested case is 2000 + 2000 = 4000 bytes, under the limit of
    // 4096, so it is refused for not being an object and not for its size.
    const Case cases[] = {
        {"no UTC field", "/time", 200, R"({"time":"2020-03-01 10:00:00"})", "Cant parse: ", true},
        {"UTC not a text", "/time", 200, R"({"UTC":5})", "Cant parse: ", true},
        {"no date", "/time", 200, R"({"UTC":"yesterday"})", "Cant parse: yesterday", true},
        {"not JSON", "/time", 200, "<html>hello</html>", "parse error", false},
        {"not an object", "/time", 200, R"(["2020-03-01 10:00:00"])", "not a JSON object", false},
        {"missing page", "/time", 404, "", "HTTP/1.1 404 Not Found", true},
        {"hang", "/hang", 0, "", "No answer in time", false},
        {"deeply nested", "/time", 200, std::string(2000, '[') + std::string(2000, ']'), "not a JSON object", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine and so destroyed after it, which keeps the error expected
        // through the engine's shutdown as well.
        ExpectErrors expected{c.error};
        TestEngine engine(Online());
        LocalHttpServer server;
        if (c.status != 0) server.Answer(c.path, c.status, c.body);
        Rig rig(engine, server);
        // Replaced before Enable, because enabling sends the first request.
        rig.time->_addresses.kURL = server.Url(c.path);
        std::string reported;
        int errors = 0;
        rig.time->OnTimeError.Subscribe([&](const std::string& text) {
            reported = text;
            ++errors;
        });
        rig.timeController.Enable();
        ASSERT_TRUE(rig.Until([&] { return errors > 0; }));
        if (c.whole) {
            EXPECT_EQ(reported, c.error);
        } else {
            EXPECT_NE(reported.find(c.error), std::string::npos) << reported;
        }
        EXPECT_EQ(rig.time->status(), RealTimeStatus::disconnected);
        EXPECT_EQ(rig.time->Now(), 0);
        // The failed request must be released, or the one-at-a-time rule would block later
        // fetches.
        EXPECT_FALSE(rig.timeController.IsRequesting());
        rig.Settle();
        EXPECT_EQ(errors, 1);  // no retry of its own
    }
}

TEST(TrustedTime, OneRequestAtATime) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/time", 200, R"({"UTC":"2020-03-01T10:00:00Z"})");
    Rig rig(engine, server);
    rig.time->_addresses.kURL = server.Url("/hang");
    rig.timeController.Enable();
    // Waits until the server really holds the first request, so the drops below fall while it is
    // in flight.
    ASSERT_TRUE(rig.Until([&] { return server.Hanging() > 0; }));
    rig.time->DropTime();  // asks again while the first request is in flight
    rig.time->DropTime();
    // Long enough for a wrongly started second request to reach the server, yet below the 0.3
    // second time-out, so the first one is still hanging when counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Hanging(), 1);
    ExpectErrors expected{"No answer in time"};
    rig.Settle();
}

TEST(TrustedTime, LosingTheConnectionDropsTheTimeAndRegainingItFetchesAgain) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/ping", 200, "");
    server.Answer("/time", 200, R"({"UTC":"2020-03-01T10:00:00Z"})");
    Rig rig(engine, server);
    rig.networkController.Enable();
    rig.timeController.Enable();
    ASSERT_TRUE(rig.Until([&] { return rig.time->isReady(); }));
    rig.network->UpdateInternetConnectionStatus();
    rig.Settle();
    ASSERT_TRUE(rig.network->IsHasConnection());
    // Gaining the connection while the time is already known must not fetch it again.
    EXPECT_EQ(server.Requests("/time"), 1);

    // Offline: the time is dropped and fetched again, which fails while offline.
    Http::Current().SetInternetReachable(false);
    // The fetch that follows the drop goes to the hanging path and is not counted under /time. The
    // final count of 2 is thus the first fetch plus the one after reconnecting.
    rig.time->_addresses.kURL = server.Url("/hang");
    {
        ExpectErrors expected{"No answer in time"};
        rig.network->UpdateInternetConnectionStatus();
        rig.Settle();
        EXPECT_FALSE(rig.network->IsHasConnection());
        EXPECT_FALSE(rig.time->isReady());
        // The request has to end inside this block: its error is expected only here, and a fetch
        // still in flight would keep the next one from starting.
        ASSERT_TRUE(rig.Until([&] { return !rig.timeController.IsRequesting(); }));
    }

    // Back online: fetched again.
    Http::Current().SetInternetReachable(true);
    rig.time->_addresses.kURL = server.Url("/time");
    rig.network->UpdateInternetConnectionStatus();
    ASSERT_TRUE(rig.Until([&] { return rig.time->isReady(); }));
    EXPECT_EQ(server.Requests("/time"), 2);
}

TEST(TrustedTime, ARequestInFlightWhenSwitchedOffIsStillStored) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/time", 200, R"({"UTC":"2020-03-01T10:00:00+01:00"})");
    Rig rig(engine, server);
    rig.timeController.Enable();
    // Disabled with no frame in between, so the answer can only arrive afterwards. It carries a
    // zone this time: 10:00 at +01:00 is 09:00 UTC.
    rig.timeController.Disable();
    ASSERT_TRUE(rig.Until([&] { return rig.time->isReady(); }));
    EXPECT_LT(rig.time->Now() - Clock::FromDate(2020, 3, 1, 9, 0, 0), TicksPer::Second);
}

TEST(AcceptedVersions, TheRunningVersionIsComparedWithEachLineExactly) {
    struct Case {
        const char* name;
        std::string list;
        bool legal;
    };
    // Lines may end in LF or CR LF, but nothing else is trimmed or matched in part: "1.0.4 " and
    // "1.0.4a" both differ from "1.0.4". An empty list accepts no version.
    const Case cases[] = {
        {"listed", "1.0.3\n1.0.4", true},
        {"listed with CR LF", "1.0.3\r\n1.0.4\r\n", true},
        {"trailing blank", "1.0.4 ", false},
        {"another case", "1.0.4-RC\n1.0.4a", false},
        {"empty list", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine(Online());
        Engine::Current().GetApplication().version = "1.0.4";
        LocalHttpServer server;
        server.Answer("/versions", 200, c.list);
        Rig rig(engine, server);
        rig.versionController.Enable();
        // A running count of 0 is also true before the request has started, so the server must
        // have seen it too.
        ASSERT_TRUE(rig.Until([&] { return server.Requests("/versions") == 1 && Http::Current().RunningCount() == 0; }));
        rig.Settle();
        EXPECT_EQ(rig.version->IsLegal(), c.legal);
        // A refused version is recorded as the last one; an accepted one leaves the field empty.
        EXPECT_EQ(rig.version->VersionLast(), c.legal ? "" : "1.0.4");
        rig.versionController.Disable();
    }
}

TEST(AcceptedVersions, AFailedRequestAndADevelopmentBuildChangeNothing) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "failed request");
        TestEngine engine(Online(development));
        Engine::Current().GetApplication().version = "1.0.4";
        LocalHttpServer server;
        // The failing case sets no answer for the path. The development build has a list ready,
        // and its count of 0 requests shows that it never asks.
        if (development) server.Answer("/versions", 200, "1.0.4");
        Rig rig(engine, server);
        // Starts from true, so a failed request that cleared the flag would be noticed.
        rig.version->SetIsLegal(true);
        rig.versionController.Enable();
        rig.Settle();
        engine.Step(5);
        EXPECT_TRUE(rig.version->IsLegal());
        EXPECT_EQ(server.Requests("/versions"), development ? 0 : 1);
    }
}

TEST(AcceptedVersions, TheRecordIsSavedUnderItsFieldNames) {
    TestEngine engine;
    LocalHttpServer server;
    Engine::Current().GetApplication().version = "2.5.0";
    Rig rig(engine, server);
    // Refusing the version also records the running one, which is where "2.5.0" in the saved text
    // comes from.
    rig.version->SetIsLegal(false);
    rig.storage->SaveAll();
    // The file must be complete before it is opened, so pending saves are waited for.
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / kVersionRecord);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compared as a whole, so a renamed field or a changed order fails here.
    EXPECT_EQ(text, R"({"_uuid":"3c9e7a52-81d4-4f0b-b6a3-5d2e9f1c7b84","IsLegal":false,"VersionLast":"2.5.0"})");
}

TEST(NetworkAddresses, TheShippedAssetIsReadAndABadAddressStopsTheLoad) {
    TestEngine engine;
    NetworkAddresses shipped;
    ReadContext shippedContext("assets/NetworkAddresses.json");
    // Given a JSON string instead of an object, the reader takes it as the path of the asset to
    // read.
    ReadJson(shipped, Json("assets/NetworkAddresses.json"), shippedContext);
    EXPECT_FALSE(shipped.kURL.empty());
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each object holds a single field, so the path in the message points at the value being
    // tested. The numbers cover both ends: 0 is too small and 300 seconds too long.
    const Case cases[] = {
        {R"({"kURL":"file:///etc/passwd"})", "/kURL: only http and https"},
        {R"({"kURL":"example.com/time"})", "/kURL: the address has no http"},
        {R"({"_serverAdress":"ftp://example.com/"})", "/_serverAdress: only http and https"},
        {R"({"_pathAndroid":"http://example.com/a b"})", "/_pathAndroid: the address holds a blank"},
        {R"({"readTimeoutSeconds":0})", "/readTimeoutSeconds: must be a number of seconds"},
        {R"({"connectTimeoutSeconds":300})", "/connectTimeoutSeconds: must be a number of seconds"},
        {R"({"maxAnswerBytes":0})", "/maxAnswerBytes: must be a number of bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        NetworkAddresses addresses;
        ReadContext context("assets/NetworkAddresses.json");
        try {
            ReadJson(addresses, Json::parse(c.json), context);
            ADD_FAILURE() << "read without complaint";
        } catch (const DataError& error) {
            // The message has to name both the asset and the field, so that a bad address can be
            // found from the log line alone.
            EXPECT_NE(std::string(error.what()).find("assets/NetworkAddresses.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(TrustedTime, TheStoreWaitsOnTheNetworkTimeWhileItsModelRuns) {
    TestEngine engine(Online());
    LocalHttpServer server;
    server.Answer("/time", 200, R"({"UTC":"2020-03-01 10:00:00"})");
    Rig rig(engine, server);
    // While the model is active but unanswered, the store reports not ready and 0 instead of
    // falling back to the game clock.
    EXPECT_FALSE(TrustedTime::Get().IsReady());
    EXPECT_EQ(TrustedTime::Get().Now(), 0);
    int ready = 0;
    TrustedTime::Get().OnTimeReady().Subscribe([&] { ++ready; });
    rig.timeController.Enable();
    ASSERT_TRUE(rig.Until([&] { return TrustedTime::Get().IsReady(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(TrustedTime::Get().Now(), rig.time->Now());
    // The drop passes through to the model and starts a new fetch, which makes the second request
    // counted below.
    TrustedTime::Get().DropTime();  // the store forcing a fresh time
    EXPECT_FALSE(rig.time->isReady());
    ASSERT_TRUE(rig.Until([&] { return rig.time->isReady(); }));
    EXPECT_EQ(server.Requests("/time"), 2);
    rig.time->GetGameObject().SetActive(false);
    EXPECT_EQ(TrustedTime::Get().Now(), Clock::LocalNow());  // back to the game clock
}
