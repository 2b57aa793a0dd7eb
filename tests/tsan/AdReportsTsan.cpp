// Built alone with -fsanitize=thread by scripts/tsan-ads.sh: the main ad network's simulated SDK
// reports loads, rewards and closes from threads of its own while the frame loop polls, as the
// game's main network controller does. Handed over through the locked queue, ThreadSanitizer
// finds no race ("queue", exit 0). Written straight into plain flags that the frame loop reads
// ("plain-flags"), it must find one: the script expects that run to fail, so this check would
// notice a sanitizer that sees nothing.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/ads/MobileAds.h"
#include "engine/ads/NotificationQueue.h"

using namespace engine;
using namespace engine::mobileads;

int main(int argc, char** argv) {
    const bool plain = argc > 1 && std::string(argv[1]) == "plain-flags";
    Script script;
    script.otherThread = true;
    script.rewardSeconds = 0;
    MobileAds::Instance().SetScript(script);
    auto reports = std::make_shared<NotificationQueue>();
    // The controller's state, touched by the frame loop only (when the reports are queued).
    bool onRewardedVideoReady = false, closed = false;
    std::optional<bool> rewardedVideoResult;
    int ready = 0, paid = 0;
    constexpr int Rounds = 100;
    for (int round = 0; round < Rounds; ++round) {
        RewardedAd ad("unit");
        if (plain) {
            ad.OnAdLoaded = [&] { onRewardedVideoReady = true; };
            ad.OnUserEarnedReward = [&] { rewardedVideoResult = true; };
            ad.OnAdClosed = [&] {
                if (!rewardedVideoResult) rewardedVideoResult = false;
                closed = true;
            };
        } else {
            ad.OnAdLoaded = [&, reports] { reports->Post([&] { onRewardedVideoReady = true; }); };
            ad.OnUserEarnedReward = [&, reports] { reports->Post([&] { rewardedVideoResult = true; }); };
            ad.OnAdClosed = [&, reports] {
                reports->Post([&] {
                    if (!rewardedVideoResult) rewardedVideoResult = false;
                    closed = true;
                });
            };
        }
        ad.LoadAd({});
        // Frames until the load is announced.
        for (bool announced = false; !announced;) {
            reports->Drain();
            if (onRewardedVideoReady) {
                onRewardedVideoReady = false;
                announced = true;
                ++ready;
            }
            std::this_thread::yield();
        }
        while (!ad.IsLoaded()) std::this_thread::yield();
        ad.Show();  // no panel: closed at once, watched to its end
        // Frames until the advert has closed, its result then handed over.
        for (bool handed = false; !handed;) {
            reports->Drain();
            if (closed && rewardedVideoResult) {
                paid += *rewardedVideoResult ? 1 : 0;
                rewardedVideoResult.reset();
                closed = false;
                handed = true;
            }
            std::this_thread::yield();
        }
        MobileAds::Instance().JoinReports();
    }
    MobileAds::Reset();
    std::printf("%d loads announced, %d rewards paid\n", ready, paid);
    return ready == Rounds && paid == Rounds ? 0 : 1;
}
