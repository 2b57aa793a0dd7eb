#pragma once
// Starts the analytics service once per launch. A development build starts it only when the
// editor settings allow analytics ("enableAnalitics"); with the region filter on, only for a
// listed device language together with a listed standard time-zone offset (hours, compared
// exactly). The first Android credentials are used; an empty key or secret (as shipped)
// leaves the service uninitialised, and the game's reports are then accepted and dropped.
// The key and secret are never logged.
//
// Scene data: { "type": "InsightSDK", "IsAnalyticsEnabled": true, "IsLogEnabled": false,
//   "Credentials": [ { "Platform": "Android", "Key": "", "Secret": "" } ],
//   "activateInCertainRegions": false, "androidAnaliticsRegions": ["Russian"], "UTCOffsetTimeZone": [3],
//   "IsPushMessagesEnabled": false, "PushListeners": { "ref": "/Path", "component": "Type" },
//   "OnTokenReceived": "", "OnTokenFailed": "", "OnPushReceived": "", "OnPushOpened": "" }
// The push handlers are named operations of the PushListeners component: the token and the
// error arrive as a text, a received push as an object of texts, an opened push as
// { "message": ..., "actionButton": ... }.
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_ANALYTICS_PLATFORMS(X) X(Android, 0) X(iOS, 1) X(MacOS, 2) X(Windows, 3) X(WebGL, 4) X(WinStore, 5)
GAME_ENUM(AnalyticsPlatform, int, FG_ANALYTICS_PLATFORMS)

struct AnalyticsCredentials {
    AnalyticsPlatform Platform = AnalyticsPlatform::Android;
    std::string Key;
    std::string Secret;
    FIELDS(AnalyticsCredentials, Platform, Key, Secret)
};

class InsightSDK : public Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Whether the region filter lets the service start on this device.
    bool RegionAllows() const;
    // Whether this launch started the service (also when no credentials matched).
    static bool Initied() { return _initied; }

    bool IsAnalyticsEnabled = false;
    bool IsPushMessagesEnabled = false;
    bool IsLogEnabled = false;
    std::vector<AnalyticsCredentials> Credentials;
    Handle<Component> PushListeners;
    std::string OnTokenReceived;
    std::string OnTokenFailed;
    std::string OnPushReceived;
    std::string OnPushOpened;
    bool activateInCertainRegions = false;
    std::vector<std::string> androidAnaliticsRegions;
    std::vector<double> UTCOffsetTimeZone;

    FIELDS(InsightSDK, IsAnalyticsEnabled, IsPushMessagesEnabled, IsLogEnabled, Credentials, PushListeners,
           OnTokenReceived, OnTokenFailed, OnPushReceived, OnPushOpened, activateInCertainRegions,
           androidAnaliticsRegions, UTCOffsetTimeZone)

private:
    bool GateApplies() const;
    void WirePush();
    void CallListener(const std::string& handler, const Json& argument);

    static inline bool _initied = false;
};

}  // namespace game

GAME_ENUM_JSON(AnalyticsPlatform)
