/*
 * Plays the ad SDK without a network: loading, showing and closing an ad become log lines and
 * callbacks decided by the script. The ad objects do their work through the one shared MobileAds,
 * whose Report runs a callback on a thread of its own or at once. Each full-screen ad keeps its
 * flags and callbacks in a shared state, which the load and close callbacks hold instead of the
 * ad. A full-screen ad goes from LoadAd to a loaded flag, then Show, the panel and the close
 * report.
 */
#include "engine/ads/MobileAds.h"

#include <fstream>

namespace engine::mobileads {

namespace {
std::unique_ptr<MobileAds>& Current() {
    static std::unique_ptr<MobileAds> instance;
    return instance;
}
}  // namespace

MobileAds& MobileAds::Instance() {
    auto& instance = Current();
    if (!instance) instance = std::make_unique<MobileAds>();
    return *instance;
}

// Destroying the instance joins its report threads; the next Instance() starts over with the
// default script, no panel and no log folder.
void MobileAds::Reset() { Current().reset(); }

// A std::thread destroyed while still joinable terminates the program, so the threads are joined
// before _threads goes.
MobileAds::~MobileAds() { JoinReports(); }

void MobileAds::Initialize(std::function<void()> completed) {
    Log("initialize");
    // Set before the report, so the completed callback already finds IsInitialized() true.
    _initialized = true;
    if (completed) Report(std::move(completed));
}

void MobileAds::SetScript(const Script& script) {
    std::lock_guard lock(_mutex);
    _script = script;
}

Script MobileAds::GetScript() const {
    std::lock_guard lock(_mutex);
    return _script;
}

void MobileAds::SetPanel(std::shared_ptr<IAdvertPanel> panel) {
    std::lock_guard lock(_mutex);
    _panel = std::move(panel);
}

std::shared_ptr<IAdvertPanel> MobileAds::Panel() const {
    std::lock_guard lock(_mutex);
    // The returned copy keeps the panel alive for its caller even if SetPanel replaces it
    // meanwhile.
    return _panel;
}

void MobileAds::SetLogFolder(std::filesystem::path folder) {
    std::lock_guard lock(_mutex);
    _logFolder = std::move(folder);
}

// Takes _mutex, so it must not be called with that lock held. The lock also keeps lines from
// different report threads whole. With no log folder set, the line is dropped.
void MobileAds::Log(const std::string& line) {
    std::lock_guard lock(_mutex);
    if (_logFolder.empty()) return;
    std::ofstream log(_logFolder / "ads.log", std::ios::app);
    log << line << '\n';
}

void MobileAds::Report(std::function<void()> report) {
    if (!GetScript().otherThread) {
        // Run with no lock held, because a report may itself call Log or Report.
        report();
        return;
    }
    std::lock_guard lock(_mutex);
    // The threads that have ended are joined here, so a long game keeps only a few.
    for (auto it = _threads.begin(); it != _threads.end();) {
        // done is set after the report has returned, so this join does not wait for a report that
        // needs _mutex. A thread calling Report from inside its own report still has done false
        // and is not joined by itself.
        if (it->done->load()) {
            it->thread.join();
            it = _threads.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([report = std::move(report), done] {
        report();
        done->store(true);
    });
    _threads.push_back({std::move(thread), std::move(done)});
}

// Threads are taken out under the lock but joined without it, since a running report may need
// _mutex to finish. The loop is for reports that start others: if A starts B, the first pass joins
// A and a later one B. Must not be called from a report thread, which would join itself.
void MobileAds::JoinReports() {
    for (;;) {
        std::vector<ReportThread> threads;
        {
            std::lock_guard lock(_mutex);
            threads.swap(_threads);
        }
        if (threads.empty()) return;
        for (ReportThread& entry : threads) entry.thread.join();
    }
}

int MobileAds::Shown(const std::string& kind) const {
    std::lock_guard lock(_mutex);
    for (const auto& [name, count] : _shown)
        if (name == kind) return count;
    return 0;
}

void MobileAds::CountShown(const std::string& kind) {
    {
        // The lock ends with this block because Log locks the same mutex, which is not recursive.
        std::lock_guard lock(_mutex);
        auto found = std::find_if(_shown.begin(), _shown.end(), [&](const auto& entry) { return entry.first == kind; });
        if (found == _shown.end()) _shown.emplace_back(kind, 1);
        else ++found->second;
    }
    Log("show " + kind);
}

// What a load's thread may touch: the state outlives the ad object that started it.
struct InterstitialAd::State {
    std::string unit;
    // Atomic because a report thread writes or reads these flags while the ad's owner uses them.
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
    std::function<void()> loadedReport, closedReport;
    std::function<void(const std::string&)> failedReport;
};

InterstitialAd::InterstitialAd(std::string adUnitId) : _state(std::make_shared<State>()) { _state->unit = std::move(adUnitId); }

InterstitialAd::~InterstitialAd() { _state->destroyed = true; }

// The handlers must be set before this call, OnAdClosed included: one assigned later counts only
// from the next load.
void InterstitialAd::LoadAd(const AdRequest&) {
    MobileAds& sdk = MobileAds::Instance();
    sdk.Log("load interstitial " + _state->unit);
    // The reports are taken as they are now: a load never reads the ad object itself.
    _state->loadedReport = OnAdLoaded;
    _state->failedReport = OnAdFailedToLoad;
    _state->closedReport = OnAdClosed;
    const bool loads = sdk.GetScript().interstitialLoads;
    sdk.Report([state = _state, loads] {
        if (state->destroyed) return;
        if (!loads) {
            if (state->failedReport) state->failedReport("No fill");
            return;
        }
        // Set before the callback, so a listener may call Show straight from it.
        state->loaded = true;
        if (state->loadedReport) state->loadedReport();
    });
}

bool InterstitialAd::IsLoaded() const { return _state->loaded && !_state->destroyed; }

void InterstitialAd::Show() {
    if (!IsLoaded()) return;
    MobileAds& sdk = MobileAds::Instance();
    // One load pays for one show: a second Show returns above until another load succeeds.
    _state->loaded = false;
    sdk.CountShown("interstitial");
    // Holds the state and not the ad, so the ad object may go while the panel is still up.
    auto closed = [state = _state](double) {
        MobileAds::Instance().Log("closed interstitial");
        MobileAds::Instance().Report([state] {
            if (state->closedReport) state->closedReport();
        });
    };
    // Without a panel the ad counts as closed at once.
    if (auto panel = sdk.Panel()) panel->Open("interstitial", closed);
    else closed(0.0);
}

// Nothing clears this flag again, so the ad stays unloaded whatever is loaded later.
void InterstitialAd::Destroy() { _state->destroyed = true; }

struct RewardedAd::State {
    std::string unit;
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
    std::function<void()> loadedReport, earnedReport, closedReport;
    std::function<void(const std::string&)> failedReport, failedToShowReport;
};

RewardedAd::RewardedAd(std::string adUnitId) : _state(std::make_shared<State>()) { _state->unit = std::move(adUnitId); }

RewardedAd::~RewardedAd() { _state->destroyed = true; }

void RewardedAd::LoadAd(const AdRequest&) {
    MobileAds& sdk = MobileAds::Instance();
    sdk.Log("load rewarded " + _state->unit);
    _state->loadedReport = OnAdLoaded;
    _state->failedReport = OnAdFailedToLoad;
    _state->failedToShowReport = OnAdFailedToShow;
    _state->earnedReport = OnUserEarnedReward;
    _state->closedReport = OnAdClosed;
    const bool loads = sdk.GetScript().rewardedLoads;
    sdk.Report([state = _state, loads] {
        if (state->destroyed) return;
        if (!loads) {
            if (state->failedReport) state->failedReport("No fill");
            return;
        }
        state->loaded = true;
        if (state->loadedReport) state->loadedReport();
    });
}

bool RewardedAd::IsLoaded() const { return _state->loaded && !_state->destroyed; }

void RewardedAd::Show() {
    if (!IsLoaded()) return;
    MobileAds& sdk = MobileAds::Instance();
    const Script script = sdk.GetScript();
    // Used up even when the script makes the show fail; that path is not counted as shown, and
    // another try needs a new load.
    _state->loaded = false;
    if (script.rewardedShowFails) {
        sdk.Log("show failed rewarded");
        sdk.Report([state = _state] {
            if (state->failedToShowReport) state->failedToShowReport("Internal error");
        });
        return;
    }
    sdk.CountShown("rewarded");
    auto closed = [state = _state, needed = script.rewardSeconds](double seconds) {
        // With 5 seconds needed, closing at 4.9 earns nothing and closing at 5.0 earns the reward.
        const bool earned = seconds >= needed;
        MobileAds::Instance().Log(earned ? "closed rewarded, reward earned" : "closed rewarded early, no reward");
        // Both callbacks go in one report, which keeps the reward ahead of the close; two reports
        // would run on two threads in no fixed order.
        MobileAds::Instance().Report([state, earned] {
            if (earned && state->earnedReport) state->earnedReport();
            if (state->closedReport) state->closedReport();
        });
    };
    // Without a panel the ad counts as watched for exactly the needed time, so the reward is
    // earned.
    if (auto panel = sdk.Panel()) panel->Open("rewarded", closed);
    else closed(script.rewardSeconds);
}

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition position)
    : _adUnitId(std::move(adUnitId)), _position(position) {}

void BannerView::LoadAd(const AdRequest&) {
    // The position is logged as its enum number, so Bottom gives "at 1".
    if (!_destroyed) MobileAds::Instance().Log("load banner " + _adUnitId + " at " + std::to_string(static_cast<int>(_position)));
}

void BannerView::Show() {
    if (_destroyed) return;
    _showing = true;
    MobileAds::Instance().Log("show banner at " + std::to_string(static_cast<int>(_position)));
}

void BannerView::Hide() {
    if (_destroyed || !_showing) return;
    _showing = false;
    MobileAds::Instance().Log("hide banner");
}

// Final: afterwards the other calls do nothing, and a second Destroy logs nothing.
void BannerView::Destroy() {
    if (_destroyed) return;
    _showing = false;
    _destroyed = true;
    MobileAds::Instance().Log("destroy banner");
}

}  // namespace engine::mobileads
