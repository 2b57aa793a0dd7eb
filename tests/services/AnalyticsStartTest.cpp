// When the analytics service starts: the development-build gate, the region filter and the
// credentials; and that the key and secret never reach a file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/settings/EditorGameSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/analytics/Analytics.h"
#include "services/analytics/AnalyticsModel.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A stream that could not be opened gives no characters, so a log that was never written reads as
// an empty string; the test of early reports accepts either.
std::string LogText(const TestEngine& engine) {
    std::ifstream in(engine.DataDir() / SimulatedAnalytics::LogFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One start of the game and what it must lead to. The defaults are a release build with complete
// Android credentials and no region filter, and a row names only what differs. Both outcomes
// default to false, so a successful row must state them.
struct Launch {
    const char* name;
    bool developmentBuild = false;
    bool enableAnalitics = false;
    std::vector<AnalyticsCredentials> credentials{{AnalyticsPlatform::Android, "k-123", "s-456"}};
    bool regions = false;
    std::vector<std::string> languages{};
    std::vector<double> offsets{};
    int offsetMinutes = 0;
    bool initialized = false;  // the service was initialised
    // This can be true while initialized is false: with an empty key or secret the component
    // finishes its start-up but the service stays uninitialised.
    bool initied = false;      // the start-up went through
};

struct OpenedPush {
    std::string message;
    std::string actionButton;
    FIELDS(OpenedPush, message, actionButton)
};

// Hears the push callbacks by the names the start-up component is given.
class PushProbe : public Behaviour {
public:
    void Token(std::string token) { heard.push_back("token " + token); }
    void Failed(std::string error) { heard.push_back("failed " + error); }
    void Opened(OpenedPush push) { heard.push_back("opened " + push.message + " / " + push.actionButton); }
    std::vector<std::string> heard;
};

}  // namespace

// The strings on the start-up component refer to the names registered here: OnTokenReceived =
// "Token" ends in PushProbe::Token. Renaming a handler means changing both places.
REGISTER_COMPONENT(PushProbe, OPERATION(PushProbe, Token), OPERATION(PushProbe, Failed), OPERATION(PushProbe, Opened))

TEST(AnalyticsStart, PushCallbacksReachTheNamedHandlersOfTheListener) {
    TestEngine engine;
    engine.EmptyScene();
    GameObject* object = GameObject::Create("Analytics");
    auto* probe = object->AddComponent<PushProbe>();
    auto* sdk = object->AddComponent<InsightSDK>();
    sdk->IsPushMessagesEnabled = true;
    sdk->PushListeners = Handle<Component>(probe);
    sdk->OnTokenReceived = "Token";
    sdk->OnTokenFailed = "";         // no handler named: nothing happens
    sdk->OnPushOpened = "Opened";
    sdk->OnPushReceived = "NoSuchHandler";
    engine.Step(2);
    const auto& service = dynamic_cast<SimulatedAnalytics&>(Analytics::Service());
    ASSERT_TRUE(service.PushCallbacks().tokenReceived);
    service.PushCallbacks().tokenReceived("t-1");
    service.PushCallbacks().tokenFailed("offline");
    service.PushCallbacks().pushReceived({{"a", "b"}});
    service.PushCallbacks().pushOpened("Hello", "Open");
    // Four callbacks were raised and two are heard: the failed token has no handler named, and the
    // received push names one the probe does not have.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"token t-1", "opened Hello / Open"}));
    EXPECT_NE(LogText(engine).find("push on"), std::string::npos);
}

TEST(AnalyticsStart, TheGateTheRegionsAndTheCredentialsDecide) {
    // The initializers must follow the order of Launch's fields. With the filter on, language and
    // offset must both be listed; the list holds hours and the clock minutes, so 5.5 matches 330,
    // and 3 matches 180 but not 120. No row sets the device's language, so the listed rows rest on
    // the test engine's default being English. Of several credentials the first for Android
    // decides, even with an empty one after it.
    const Launch launches[] = {
        {.name = "release build", .initialized = true, .initied = true},
        {.name = "development build without the switch", .developmentBuild = true},
        {.name = "development build with the switch", .developmentBuild = true, .enableAnalitics = true,
         .initialized = true, .initied = true},
        {.name = "empty key as shipped", .credentials = {{AnalyticsPlatform::Android, "", ""}}, .initied = true},
        {.name = "empty secret", .credentials = {{AnalyticsPlatform::Android, "k", ""}}, .initied = true},
        {.name = "no Android entry", .credentials = {{AnalyticsPlatform::iOS, "k", "s"}}, .initied = true},
        {.name = "the first Android entry",
         .credentials = {{AnalyticsPlatform::iOS, "", ""}, {AnalyticsPlatform::Android, "k", "s"}, {AnalyticsPlatform::Android, "", ""}},
         .initialized = true, .initied = true},
        {.name = "listed language and offset", .regions = true, .languages = {"Russian", "English"}, .offsets = {5.5, 3},
         .offsetMinutes = 180, .initialized = true, .initied = true},
        {.name = "listed half-hour offset", .regions = true, .languages = {"English"}, .offsets = {5.5},
         .offsetMinutes = 330, .initialized = true, .initied = true},
        {.name = "listed language, other offset", .regions = true, .languages = {"English"}, .offsets = {3},
         .offsetMinutes = 120},
        {.name = "listed offset, other language", .regions = true, .languages = {"Russian"}, .offsets = {3},
         .offsetMinutes = 180},
        {.name = "filter off lets every device in", .languages = {"Russian"}, .offsets = {3}, .offsetMinutes = 120,
         .initialized = true, .initied = true},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.name);
        TestEngine::Options options;
        options.developmentBuild = launch.developmentBuild;
        TestEngine engine(options);
        engine.Clock().SetUtcOffsetMinutes(launch.offsetMinutes);
        EditorGameSettings::Instance().enableAnalitics = launch.enableAnalitics;
        engine.EmptyScene();
        GameObject* object = GameObject::Create("Analytics");
        auto* sdk = object->AddComponent<InsightSDK>();
        auto* model = object->AddComponent<AnalyticsModel>();
        sdk->IsAnalyticsEnabled = true;
        sdk->IsLogEnabled = true;
        sdk->Credentials = launch.credentials;
        sdk->activateInCertainRegions = launch.regions;
        sdk->androidAnaliticsRegions = launch.languages;
        sdk->UTCOffsetTimeZone = launch.offsets;
        engine.Step(2);
        EXPECT_EQ(Analytics::Service().IsInitialized(), launch.initialized);
        EXPECT_EQ(InsightSDK::Initied(), launch.initied);
        const std::string log = LogText(engine);
        EXPECT_EQ(log.find("initialize") != std::string::npos, launch.initialized) << log;
        // The gate stops everything, the service's own log included.
        EXPECT_EQ(log.find("log on") != std::string::npos, !launch.developmentBuild || launch.enableAnalitics) << log;
        for (const auto& entry : launch.credentials) {
            // An empty string is found at position 0 of every text, so an empty key would fail the
            // check below and is passed over; the same goes for the secret.
            if (!entry.Key.empty()) {
                // Some rows use the single letters k and s, so in those rows the log may not
                // contain that letter anywhere.
                EXPECT_EQ(log.find(entry.Key), std::string::npos);
            }
            if (!entry.Secret.empty()) {
                EXPECT_EQ(log.find(entry.Secret), std::string::npos);
            }
        }
        // Reporting is switched on by the component, whether the service started or not.
        EXPECT_TRUE(model->InsightAnaliticsInited());
        // The settings are a shared instance, so this row's switch is put back before another test
        // can see it.
        EditorGameSettings::Reset();
    }
}

TEST(AnalyticsStart, ReportsBeforeTheServiceStartsAreDropped) {
    TestEngine engine;
    IAnalyticsService& service = Analytics::Service();
    AnalyticsParameters parameters;
    parameters.Add("Count", std::string("1"));
    service.SendCustom("AddCoins", parameters);
    service.ReportTutorial(-1);
    EXPECT_EQ(LogText(engine), "");
    service.Initialize("key", "secret");
    service.ReportTutorial(2);
    service.ReportPayment("t-1", 0.99f, "HardCurrencyPackTier01", "USD");
    // The price is a float written out as a double, so 0.99f becomes 0.9900000095367432. The whole
    // log is compared, which also shows that neither the key nor the secret given to Initialize is
    // written.
    EXPECT_EQ(LogText(engine), "initialize\ntutorial 2\n"
                           R"(payment {"transactionId":"t-1","price":0.9900000095367432,"productId":"HardCurrencyPackTier01","currency":"USD"})"
                           "\n");
    // The two are the custom event and the tutorial step -1; the exact log above shows that
    // starting the service does not send them afterwards.
    EXPECT_EQ(dynamic_cast<SimulatedAnalytics&>(service).DroppedCount(), 2);
}

TEST(AnalyticsStart, TheModelFindsTheComponentAgainAfterItWasDestroyed) {
    TestEngine engine;
    engine.EmptyScene();
    auto* model = GameObject::Create("Model")->AddComponent<AnalyticsModel>();
    EXPECT_EQ(model->GetInsightSDK(), nullptr);
    EXPECT_FALSE(model->InsightAnaliticsInited());
    GameObject* first = GameObject::Create("First");
    first->AddComponent<InsightSDK>()->IsAnalyticsEnabled = true;
    // The model has already been asked once without a component and answered null; it must look
    // again now instead of keeping that answer.
    EXPECT_TRUE(model->InsightAnaliticsInited());
    GameObject::Destroy(first);
    engine.Step();
    GameObject::Create("Second")->AddComponent<InsightSDK>();
    // The second component leaves IsAnalyticsEnabled at its default, so the answer must turn
    // false; the true of the destroyed first one may not linger.
    EXPECT_FALSE(model->InsightAnaliticsInited());
}
