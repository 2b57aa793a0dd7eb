// The store window drawn offscreen at the three landscape sizes, opened by a tap on the pearl
// counter's add button, and kept for a person to look at (output/screens/): with its prices,
// without the store (no-connection marks), counting down the free video, and the simulated
// advert a player watches for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ads/AdvertPanel.h"
#include "engine/ads/MobileAds.h"
#include "engine/purchasing/SimulatedPurchaseService.h"
#include "engine/ui/RectTransform.h"
#include "inventory/counters/PearlsView.h"
#include "services/store/StoreView.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/fishing/TrustedTimeInTests.h"
#include "tests/screens/OffscreenShots.h"

using namespace playertest;
namespace ads = engine::mobileads;

using namespace offscreen_shots;

namespace {

class StoreScreenshots : public OffscreenShots {
protected:
    void Open(engine::PurchaseService::Outcome initialize) {
        std::string error;
        if (!OpenWindow(error)) GTEST_SKIP() << "no offscreen window: " << error;
        engine::PurchaseService::Script script;
        script.initialize = initialize;
        engine::PurchaseService::Current().SetScript(script);
        ads::Script adverts;
        adverts.rewardedLoads = true;
        adverts.interstitialLoads = false;
        adverts.otherThread = false;
        adverts.rewardSeconds = 0.2f;
        ads::MobileAds::Instance().SetScript(adverts);
        LoadGameScene(*engine);
        TheTrustedTimeIsTheGameClock();
        Take("", 5);
        TapChild(Find<PearlsView>(), "Add");
    }

    std::vector<std::uint8_t> Take(const std::string& name, int frames = 20) {
        return OffscreenShots::Take(name, frames);
    }

    // The colour just inside a widget's left edge, halfway up, clear of its label (pointer y runs
    // up from the bottom, the pixels' rows down).
    std::array<int, 3> ColourAt(const std::vector<std::uint8_t>& rgba, GameObject& widget) {
        const Rect rect = dynamic_cast<RectTransform&>(widget.GetTransform()).WorldRect();
        const Vector2 at{rect.XMin() + 4, rect.Center().y};
        const int width = window.DrawableWidth(), height = window.DrawableHeight();
        const int x = static_cast<int>(at.x), y = height - 1 - static_cast<int>(at.y);
        const std::size_t index = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[index], rgba[index + 1], rgba[index + 2]};
    }

};

bool Near(const std::array<int, 3>& pixel, std::array<int, 3> expected, int tolerance = 24) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
    return true;
}

}  // namespace

TEST_P(StoreScreenshots, TheWindowWithItsPricesThenTheAdvertThenTheCountdown) {
    Open(engine::PurchaseService::Outcome::Succeed);
    StoreView* view = Shown<StoreView>();
    ASSERT_NE(view, nullptr);
    const auto shot = Take("store");
    // The close button's red and the video button's orange are where the layout puts them.
    const auto close = ColourAt(shot, view->CloseButton()->GetGameObject());
    const auto video = ColourAt(shot, view->RewardedVideoView()->BuyButton()->GetGameObject());
    EXPECT_TRUE(Near(close, {153, 51, 51})) << close[0] << "," << close[1] << "," << close[2];
    EXPECT_TRUE(Near(video, {242, 153, 46})) << video[0] << "," << video[1] << "," << video[2];

    TapChild(*view->RewardedVideoView(), "Buy");
    Take("store-advert", 30);
    auto* panel = dynamic_cast<engine::AdvertPanel*>(ads::MobileAds::Instance().Panel().get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsOpen());
    Tap(EventSystem::ScreenCenterOf(panel->Object()->GetTransform().Find("Close")->GetGameObject()));
    Take("store-cooldown", 30);
    EXPECT_TRUE(view->VideoTimerText()->GetGameObject().ActiveSelf());
}

TEST_P(StoreScreenshots, TheWindowWithoutTheStore) {
    Open(engine::PurchaseService::Outcome::Silent);
    StoreView* view = Shown<StoreView>();
    ASSERT_NE(view, nullptr);
    Take("store-offline");
    EXPECT_TRUE(view->HardCurrencyView(1)->NoConnectionIcon()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoreScreenshots, ::testing::ValuesIn(Sizes), SizeName);
