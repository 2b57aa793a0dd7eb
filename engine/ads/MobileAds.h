#pragma once
// The main mobile ad network's SDK, as the game uses it. No network is reached: this SDK is
// simulated. Its ads load on threads of their own and report, as a real SDK does, from those
// threads: whoever listens hands the reports over to its own thread. What it would do is
// written as lines to "ads.log" in the persistent data folder.
//
// A shown full-screen ad is drawn by the game's window (MobileAds::Panel, the simulated
// advert's panel); closing it reports the ad closed, and a rewarded ad that was watched to
// its end (Script::rewardSeconds) reports the reward first.
// The script: whether loads succeed, whether a show fails, whether reports come from another
// thread (the default) or at once on the caller's thread (a test's choice).
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::mobileads {

struct AdRequest {};
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
struct AdSize {
    int width = 320, height = 50;
    static AdSize Banner() { return {}; }
};

struct Script {
    bool interstitialLoads = true;
    bool rewardedLoads = true;
    bool rewardedShowFails = false;
    bool otherThread = true;
    float rewardSeconds = 5.0f;  // a rewarded ad closed sooner gives no reward
};

// What a shown ad needs from the window: a panel the player closes.
class IAdvertPanel {
public:
    virtual ~IAdvertPanel() = default;
    // Shows the panel; closed(seconds it was up) once the player closes it.
    virtual void Open(const std::string& kind, std::function<void(double)> closed) = 0;
};

class MobileAds {
public:
    // The SDK of the run (made at first use; a test resets it with Reset).
    static MobileAds& Instance();
    static void Reset();
    ~MobileAds();

    void Initialize(std::function<void()> completed);
    bool IsInitialized() const { return _initialized; }
    void SetScript(const Script& script);
    Script GetScript() const;
    void SetPanel(std::shared_ptr<IAdvertPanel> panel);
    std::shared_ptr<IAdvertPanel> Panel() const;
    void SetLogFolder(std::filesystem::path folder);

    // Runs a report on the script's thread: another one, or at once.
    void Report(std::function<void()> report);
    // Waits until every report thread has ended (tests, and before the SDK goes).
    void JoinReports();
    void Log(const std::string& line);

    int Shown(const std::string& kind) const;
    void CountShown(const std::string& kind);

private:
    mutable std::mutex _mutex;
    Script _script;
    std::shared_ptr<IAdvertPanel> _panel;
    std::filesystem::path _logFolder;
    struct ReportThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<ReportThread> _threads;
    std::vector<std::pair<std::string, int>> _shown;
    bool _initialized = false;
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();

    // Reported on the SDK's threads.
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;

private:
    struct State;
    std::shared_ptr<State> _state;
};

class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();

    // Reported on the SDK's threads.
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void(const std::string&)> OnAdFailedToShow;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

private:
    struct State;
    std::shared_ptr<State> _state;
};

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsShowing() const { return _showing; }
    AdPosition Position() const { return _position; }

private:
    std::string _adUnitId;
    AdPosition _position;
    bool _showing = false;
    bool _destroyed = false;
};

}  // namespace engine::mobileads
