/*
 * Simulates an ad service: placements become ready, Show opens a panel for one, and the time until
 * it closes decides between Finished and Skipped. Ready and finish reports are posted to _reports,
 * while the start is announced directly inside Show. Showing a placement uses up its readiness,
 * and the finish report restores it for placements in the script.
 */
#include "engine/ads/EngineAdService.h"

#include <algorithm>
#include <fstream>

#include "engine/Engine.h"
#include "engine/ads/AdsScriptFile.h"
#include "engine/app/Application.h"

namespace engine {

// One instance per engine, made on first use; throws when no engine is running.
EngineAdService& EngineAdService::Current() { return Engine::Current().GetSystem<EngineAdService>(); }

void EngineAdService::Log(const std::string& line) const {
    const auto& folder = Application::PersistentDataPath();
    if (folder.empty()) return;
    std::ofstream log(folder / "ads.log", std::ios::app);
    log << "engine ads: " << line << '\n';
}

void EngineAdService::Initialize(const std::string& gameId, bool testMode) {
    Log("initialize " + gameId + (testMode ? " (test mode)" : ""));
    _initialized = true;
    if (const auto file = AdsScriptFile::Read(Application::PersistentDataPath())) {
        // With an empty set nothing is made ready below, and nothing is restocked after a show.
        if (!file->fill) _script.readyPlacements.clear();
        _script.rewardSeconds = file->rewardSeconds;
    }
    for (const std::string& placement : _script.readyPlacements) SetReady(placement, true);
}

void EngineAdService::AddListener(IEngineAdsListener& listener) {
    // A listener added twice is still called once per report. The list holds plain pointers, so a
    // listener must be removed before it is destroyed.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void EngineAdService::RemoveListener(IEngineAdsListener& listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), &listener), _listeners.end());
}

void EngineAdService::Forget(IEngineAdsListener& listener) {
    // Lets a listener that outlives the engine call this, since Current() would throw by then.
    if (Engine::HasCurrent()) Current().RemoveListener(listener);
}

// A placement marked ready before Initialize does not count until Initialize has run.
bool EngineAdService::IsReady(const std::string& placementId) const { return _initialized && _ready.contains(placementId); }

void EngineAdService::SetReady(const std::string& placementId, bool ready) {
    if (!ready) {
        _ready.erase(placementId);
        return;
    }
    _ready.insert(placementId);
    _reports.Post([this, placementId] {
        // Copied so a listener may add or remove listeners while the loop runs; the change shows
        // from the next report on.
        const auto listeners = _listeners;
        for (IEngineAdsListener* listener : listeners) listener->OnAdsReady(placementId);
    });
}

void EngineAdService::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        Log("show " + placementId + ": not ready");
        // A refused show still ends in a finish report, so whoever asked gets an answer.
        _reports.Post([this, placementId] {
            const auto listeners = _listeners;
            for (IEngineAdsListener* listener : listeners) listener->OnAdsDidFinish(placementId, ShowResult::Failed);
        });
        return;
    }
    Log("show " + placementId);
    // Taken before the start is announced, so showing the same placement again from OnAdsDidStart
    // finds it not ready.
    _ready.erase(placementId);
    for (IEngineAdsListener* listener : std::vector<IEngineAdsListener*>(_listeners)) listener->OnAdsDidStart(placementId);
    _panel->SetRewardSeconds(placementId == "video" ? 0.0f : _script.rewardSeconds);
    // "video" needs no time, so closing it at once still counts as Finished. With 5 s needed,
    // closing another placement at 3.2 s gives Skipped and at 5 s Finished. The value is captured
    // below, so a later change of the script does not affect an advert already up.
    const float needed = placementId == "video" ? 0.0f : _script.rewardSeconds;
    _panel->Open(placementId == "video" ? "interstitial" : "rewarded", [this, placementId, needed](double seconds) {
        const ShowResult result = seconds >= needed ? ShowResult::Finished : ShowResult::Skipped;
        Log("finished " + placementId + (result == ShowResult::Finished ? "" : " (skipped)"));
        // SetReady posts its own report from inside this one, after the loop, so listeners hear
        // the finish before the placement is announced ready again.
        _reports.Post([this, placementId, result] {
            const auto listeners = _listeners;
            for (IEngineAdsListener* listener : listeners) listener->OnAdsDidFinish(placementId, result);
            // The service loads the next one.
            if (_script.readyPlacements.contains(placementId)) SetReady(placementId, true);
        });
    });
}

}  // namespace engine
