/*
 * Connects the window and its data in both directions while shown. Fill copies the whole state at
 * show and at each data update, the countdown text takes its own shorter path, and presses are
 * handed to the data, which raises them for its listeners.
 */
#include "services/store/StoreViewController.h"

#include <fmt/format.h>

#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

// Cuts off fractions of a second and treats a negative rest as zero. 10800 seconds give 03:00:00;
// 90061 seconds are 25 hours, 1 minute and 1 second, and give 01:01:01.
std::string StoreViewController::FormatTimer(Ticks remaining) {
    const long long seconds = remaining > 0 ? static_cast<long long>(remaining / TicksPer::Second) : 0;
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void StoreViewController::Show() {
    Fill();
    StoreView* view = View();
    StoreViewData* data = Data();
    // Cleared before the null check, so listeners from an earlier show go even when there is
    // nothing to show now.
    _subscriptions.Clear();
    if (!view || !data) return;
    _subscriptions.Add(data->OnDataUpdate, [this] { Fill(); });
    // The countdown reports every frame, so it sets one text instead of running Fill.
    _subscriptions.Add(data->OnUpdateVideoTimer, [this](Ticks remaining) {
        if (StoreView* shown = View()) shown->SetVideoTimerText(FormatTimer(remaining));
    });
    for (int index = 1; index <= 4; ++index)
        if (StoreEntryView* entry = view->HardCurrencyView(index))
            _subscriptions.Add(entry->OnBuyClick, [this, index] {
                // The pack is looked up at the press, not at the show, so it belongs to the data
                // current at that moment.
                if (StoreViewData* shown = Data()) shown->Buy(shown->Pack(index));
            });
    if (StoreEntryView* video = view->RewardedVideoView())
        _subscriptions.Add(video->OnBuyClick, [this] {
            if (StoreViewData* shown = Data()) shown->BuyRewardedVideo();
        });
    _subscriptions.Add(view->OnCloseClick, [this] {
        if (StoreViewData* shown = Data()) shown->Close();
    });
}

void StoreViewController::Fill() {
    StoreView* view = View();
    const StoreViewData* data = Data();
    if (!view || !data) return;
    for (int index = 1; index <= 4; ++index) {
        StoreEntryView* entry = view->HardCurrencyView(index);
        const auto& pack = data->Pack(index);
        if (!entry || !pack) continue;
        entry->SetRewardField(Format("x{0}", pack->Reward));
        entry->SetPriceField(data->PurchasersReady() ? pack->Price : std::string());
        entry->SetNoConnectionIconActive(!data->PurchasersReady());
    }
    if (StoreEntryView* video = view->RewardedVideoView(); video && data->rewardedVideoPack) {
        video->SetRewardField(Format("x{0}", data->rewardedVideoPack->Reward));
        video->SetPriceField(data->rewardedVideoPack->Price);
        // The free video has a label instead of a store price, so its mark stays off even while
        // the packs show theirs.
        video->SetNoConnectionIconActive(false);
    }
    view->SetViewButtonActive(data->EnableVideoButton());
    view->SetVideoTimerActive(data->EnableVideoTimer());
}

}  // namespace game

REGISTER_COMPONENT(game::StoreViewController)
