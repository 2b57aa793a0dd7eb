/*
 * Joins the purchase models to the store window through one StoreViewData, built anew at each
 * Enable: presses arrive as the data's events, while prices and button states go back through its
 * fields and setters. Showing the window starts the video button, which drops the trusted time and
 * waits for it to be ready again; the answer either enables the button or starts a per-frame
 * countdown. Hiding the window stops a running countdown.
 */
#include "services/store/StoreController.h"

#include "core/controllers/ControllerTable.h"
#include "services/purchases/PurchaserStoreBase.h"
#include "services/time/TrustedTime.h"

namespace game {

void StoreController::Enable() {
    CopyMonetizationBlock();
    // Built this early because Data() hands _data to the window and the subscriptions below
    // dereference it.
    BuildData();
    _subscriptions.Clear();
    if (ViewModel) {
        _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        // The show flag may already be set by now, and its event reports only later calls.
        UpdateViewVisible();
    }
    _subscriptions.Add(_data->OnBuy, [this](const std::shared_ptr<StoreViewData::PurchasePack>& pack) { Buy(pack); });
    _subscriptions.Add(_data->OnBuyRewardedVideo, [this] { BuyRewardedVideo(); });
    _subscriptions.Add(_data->OnClose, [this] {
        if (ViewModel) ViewModel->SetShow(false);
    });
    if (purchasersStoreModel)
        _subscriptions.Add(purchasersStoreModel->Initialized, [this] {
            if (!_data) return;
            // ReadPrices raises no event itself; SetPurchasersReady after it makes the window
            // redraw both the prices and the marks.
            ReadPrices();
            _data->SetPurchasersReady(purchasersStoreModel && purchasersStoreModel->IsReady());
        });
    if (localizationModel)
        _subscriptions.Add(localizationModel->OnChangeLanguage, [this] {
            if (!_data) return;
            // The label was read once when the data was built, so a language change has to fetch
            // it again.
            _data->rewardedVideoPack->Price = FreeLabel();
            _data->UpdateData();
        });
    if (monetizationModel) _subscriptions.Add(monetizationModel->OnBlockedChanged, [this] { CopyMonetizationBlock(); });
}

void StoreController::Disable() {
    _subscriptions.Clear();
    StopCountdown();
    // This token is kept outside _subscriptions, so clearing those does not drop it; left in
    // place, it could start a countdown for a disabled controller.
    TrustedTime::Get().OnTimeReady().Unsubscribe(_timeReady);
    _timeReady = {};
    Hide();
}

void StoreController::CopyMonetizationBlock() {
    if (ViewModel) ViewModel->SetShowBlock(monetizationModel && monetizationModel->IsBlocked());
}

std::string StoreController::FreeLabel() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::free) : std::string();
}

void StoreController::BuildData() {
    auto pack = [] { return std::make_shared<StoreViewData::PurchasePack>(); };
    auto video = pack();
    if (const auto* reward = purchasesModel ? purchasesModel->GetInfo<IPurchaseHardCurrencyReward>(WatchRewardedPurchaseID) : nullptr)
        video->Reward = reward->HardCurrencyReward();
    video->Price = FreeLabel();
    _data = std::make_shared<StoreViewData>(pack(), pack(), pack(), pack(), video,
                                            purchasersStoreModel && purchasersStoreModel->IsReady());
    // Keys are pack addresses. Entries of the former data must go, since their packs may be freed
    // and the addresses reused.
    _purchaseIdByPack.clear();
    const PurchaseID ids[] = {PurchaseID::HardCurrencyPackTier01, PurchaseID::HardCurrencyPackTier02,
                              PurchaseID::HardCurrencyPackTier03, PurchaseID::HardCurrencyPackTier04};
    // Packs count from 1 and the array from 0: Pack(3) gets ids[2], HardCurrencyPackTier03.
    for (int index = 1; index <= 4; ++index) _purchaseIdByPack[_data->Pack(index).get()] = ids[index - 1];
    ReadPrices();
}

// Rewrites the packs in place, so their addresses stay valid as keys. A pack whose purchaser is
// absent or lacks the interface gets reward 0 or an empty price.
void StoreController::ReadPrices() {
    if (!_data) return;
    for (int index = 1; index <= 4; ++index) {
        StoreViewData::PurchasePack& pack = *_data->Pack(index);
        const PurchaseID id = _purchaseIdByPack.at(&pack);
        const auto* reward = purchasesModel ? purchasesModel->GetInfo<IPurchaseHardCurrencyReward>(id) : nullptr;
        const auto* info = purchasesModel ? purchasesModel->GetInfo<IPurchaseStoreInfo>(id) : nullptr;
        pack.Reward = reward ? reward->HardCurrencyReward() : 0;
        pack.Price = info ? info->PriceString().value_or(std::string()) : std::string();
    }
}

// A null pack, or one that is not in the current map, has no id: nothing is bought and the window
// stays open.
void StoreController::Buy(const std::shared_ptr<StoreViewData::PurchasePack>& pack) {
    const auto found = pack ? _purchaseIdByPack.find(pack.get()) : _purchaseIdByPack.end();
    if (found == _purchaseIdByPack.end()) return;
    if (purchasesModel) purchasesModel->Purchase(found->second);
    // The pearls come when the store delivers; the window does not wait for it.
    if (ViewModel) ViewModel->SetShow(false);
}

void StoreController::BuyRewardedVideo() {
    if (!purchasesModel || !storeVideoModel || !purchasesModel->IsCanPurchase(WatchRewardedPurchaseID)) return;
    // The same condition that enables the button is checked again at the press, so the button's
    // state alone never starts a video.
    if (!storeVideoModel->IsTimeFroVideo(TrustedTime::Get().Now())) return;
    purchasesModel->Purchase(WatchRewardedPurchaseID, [this](PurchaseResult result) {
        if (result != PurchaseResult::Successfully || !storeVideoModel) return;
        // The purchaser answers inside the save of its pearls: the next time is saved with them.
        const auto delay = static_cast<Ticks>(static_cast<double>(storeVideoModel->VideoDelayTimeSec()) * TicksPer::Second);
        // With the default delay of 10800 seconds the next video is due three hours from now. It
        // is stored before the button restarts, so the restart already sees the new time.
        storeVideoModel->SetNextVideoTime(TrustedTime::Get().Now() + delay);
        StartVideoButton();
    });
}

// Keeps the button and the timer off until the time is ready, and replaces any earlier countdown
// and wait, so repeated calls leave one of each.
void StoreController::StartVideoButton() {
    StopCountdown();
    if (_data) {
        _data->SetEnableVideoButton(false);
        _data->SetEnableVideoTimer(false);
    }
    ITrustedTime& time = TrustedTime::Get();
    time.OnTimeReady().Unsubscribe(_timeReady);
    // Subscribed before DropTime, so an answer raised inside that call is not missed.
    _timeReady = time.OnTimeReady().Subscribe([this] { OnTimeReady(); });
    time.DropTime();
}

void StoreController::OnTimeReady() {
    // One answer per start: a later refresh of the time must not start a second countdown.
    TrustedTime::Get().OnTimeReady().Unsubscribe(_timeReady);
    _timeReady = {};
    if (!_data || !storeVideoModel) return;
    if (storeVideoModel->IsTimeFroVideo(TrustedTime::Get().Now())) {
        _data->SetEnableVideoButton(true);
        _data->SetEnableVideoTimer(false);
        return;
    }
    _data->SetEnableVideoButton(false);
    _data->SetEnableVideoTimer(true);
    if (coroutineModel) _videoCoroutineID = coroutineModel->InitCoroutine(VideoCountdown(_data));
}

// Also runs when no countdown was started; the id is then -1, which stands for none.
void StoreController::StopCountdown() {
    if (coroutineModel) coroutineModel->BreakeCoroutine(_videoCoroutineID);
    _videoCoroutineID = -1;
}

// Holds the data by value, so it outlives a rebuild of _data while the coroutine waits. The next
// time and the clock are read again every frame, so a change in either is followed.
Routine StoreController::VideoCountdown(std::shared_ptr<StoreViewData> data) {
    for (;;) {
        if (!storeVideoModel) co_return;
        const Ticks remaining = storeVideoModel->NextVideoTime() - TrustedTime::Get().Now();
        // Matches IsTimeFroVideo, where a time equal to now counts as reached, so the button turns
        // on just when a press would be accepted.
        if (remaining <= 0) break;
        data->UpdateVideoTimer(remaining);
        co_await Wait::Frame();
    }
    data->SetEnableVideoButton(true);
    data->SetEnableVideoTimer(false);
}

REGISTER_CONTROLLER(ControllerID::StoreController, StoreController)

}  // namespace game
