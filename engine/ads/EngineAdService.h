#pragma once
// The engine's own advert service, as the game uses it: initialise, one listener, placement
// readiness, show. No network is reached: the service is simulated. Placements are ready once
// it is initialised (as its script says); a shown placement is drawn as the simulated advert's
// panel and, closed, is reported finished (watched for the script's reward seconds) or skipped.
// Every report reaches the listener from the frame loop, on the main thread. What it would do is
// written to "ads.log" in the persistent data folder.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/ads/AdvertPanel.h"
#include "engine/ads/NotificationQueue.h"

namespace engine {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class IEngineAdsListener {
public:
    virtual ~IEngineAdsListener() = default;
    virtual void OnAdsReady(const std::string& placementId) = 0;
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placementId) = 0;
    virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class EngineAdService : public EngineSystem {
public:
    struct Script {
        std::set<std::string> readyPlacements{"video", "rewardedVideo"};
        float rewardSeconds = 5.0f;
    };

    static EngineAdService& Current();

    void SetScript(Script script) { _script = std::move(script); }
    void Initialize(const std::string& gameId, bool testMode);
    void AddListener(IEngineAdsListener& listener);
    void RemoveListener(IEngineAdsListener& listener);
    // The same from a listener that goes away, when the run's service is still there.
    static void Forget(IEngineAdsListener& listener);
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId);
    // Makes a placement ready (or not) from now on and tells the listeners (tests).
    void SetReady(const std::string& placementId, bool ready);

    void Update() override { _reports.Drain(); }
    AdvertPanel& Panel() { return *_panel; }

private:
    void Log(const std::string& line) const;

    Script _script;
    bool _initialized = false;
    std::set<std::string> _ready;
    std::vector<IEngineAdsListener*> _listeners;
    NotificationQueue _reports;
    std::shared_ptr<AdvertPanel> _panel = std::make_shared<AdvertPanel>();
};

}  // namespace engine
