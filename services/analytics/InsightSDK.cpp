/*
 * Takes the analytics service through its start-up and routes push messages to a scene component.
 * Start passes the development gate, then the region filter, then the credentials, and wires push
 * last; failing the gate or the filter ends it there with Initied still false. Push callbacks turn
 * their data into Json and reach a named operation through CallListener.
 */
#include "services/analytics/InsightSDK.h"

#include <algorithm>

#include "core/settings/EditorGameSettings.h"
#include "engine/analytics/Analytics.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"
#include "engine/time/Clock.h"

namespace game {

bool InsightSDK::GateApplies() const {
    return Application::IsDevelopmentBuild() && !EditorGameSettings::Instance().enableAnalitics;
}

// The flag is static and outlives the component, so a new one resets it.
void InsightSDK::Awake() { _initied = false; }

bool InsightSDK::RegionAllows() const {
    if (!activateInCertainRegions) return true;
    const std::string& language = Application::SystemLanguage();
    if (std::find(androidAnaliticsRegions.begin(), androidAnaliticsRegions.end(), language) == androidAnaliticsRegions.end())
        return false;
    // 330 minutes gives 5.5, which must be listed as 5.5; a listed 5 does not match.
    const double offsetHours = static_cast<double>(Clock::BaseUtcOffsetMinutes()) / 60.0;
    return std::find(UTCOffsetTimeZone.begin(), UTCOffsetTimeZone.end(), offsetHours) != UTCOffsetTimeZone.end();
}

void InsightSDK::Start() {
    if (GateApplies()) return;
    IAnalyticsService& service = Analytics::Service();
    // Comes before the region check, so logging is switched on even where the filter then stops
    // the start.
    if (IsLogEnabled) service.SetLogEnabled(true);
    if (!RegionAllows()) return;
    // Only the first Android entry counts; a later one is not tried when the first has an empty
    // key.
    const auto android = std::find_if(Credentials.begin(), Credentials.end(), [](const AnalyticsCredentials& entry) {
        return entry.Platform == AnalyticsPlatform::Android;
    });
    // Shipped builds carry no credentials: the service then stays uninitialised.
    if (android != Credentials.end() && !android->Key.empty() && !android->Secret.empty())
        service.Initialize(android->Key, android->Secret);
    _initied = true;
    if (IsPushMessagesEnabled) WirePush();
}

void InsightSDK::WirePush() {
    // A handle instead of this, because the service may call the callbacks after the component is
    // destroyed.
    Handle<InsightSDK> self(this);
    AnalyticsPushCallbacks callbacks;
    callbacks.tokenReceived = [self](const std::string& token) {
        if (self) self->CallListener(self->OnTokenReceived, Json(token));
    };
    callbacks.tokenFailed = [self](const std::string& error) {
        if (self) self->CallListener(self->OnTokenFailed, Json(error));
    };
    callbacks.pushReceived = [self](const std::map<std::string, std::string>& data) {
        if (!self) return;
        Json object = Json::object();
        for (const auto& [key, value] : data) object[key] = value;
        self->CallListener(self->OnPushReceived, object);
    };
    callbacks.pushOpened = [self](const std::string& message, const std::string& actionButton) {
        if (!self) return;
        Json object = Json::object();
        object["message"] = message;
        object["actionButton"] = actionButton;
        self->CallListener(self->OnPushOpened, object);
    };
    Analytics::Service().EnablePushNotifications(std::move(callbacks));
}

void InsightSDK::CallListener(const std::string& handler, const Json& argument) {
    Component* listener = PushListeners.Get();
    if (!listener || handler.empty()) return;
    // A name that matches no operation is ignored.
    if (const OperationCall* call = ComponentRegistry::FindOperation(*listener, handler)) (*call)(*listener, argument);
}

}  // namespace game

REGISTER_COMPONENT(game::InsightSDK)
