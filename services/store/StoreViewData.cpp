/*
 * Stands between the window and its controller. Presses come in as calls and leave as events after
 * a click sound; state comes in through setters that raise OnDataUpdate on every call, changed or
 * not, so that the window refills.
 */
#include "services/store/StoreViewData.h"

#include "core/audio/AudioSystem.h"

namespace game {

namespace {
void Click() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}
}  // namespace

StoreViewData::StoreViewData(std::shared_ptr<PurchasePack> one, std::shared_ptr<PurchasePack> two,
                             std::shared_ptr<PurchasePack> three, std::shared_ptr<PurchasePack> four,
                             std::shared_ptr<PurchasePack> video, bool purchasersReady)
    : pack1(std::move(one)),
      pack2(std::move(two)),
      pack3(std::move(three)),
      pack4(std::move(four)),
      rewardedVideoPack(std::move(video)),
      _purchasersReady(purchasersReady) {}

// Any index other than 1 to 3 gives the fourth pack, so callers keep to 1 to 4.
const std::shared_ptr<StoreViewData::PurchasePack>& StoreViewData::Pack(int index) const {
    switch (index) {
        case 1: return pack1;
        case 2: return pack2;
        case 3: return pack3;
        default: return pack4;
    }
}

void StoreViewData::Buy(const std::shared_ptr<PurchasePack>& pack) {
    Click();
    // Passes on the very pack it was given: StoreController finds the purchase id by address, and
    // a copy would match nothing.
    OnBuy.Invoke(pack);
}

void StoreViewData::BuyRewardedVideo() {
    Click();
    OnBuyRewardedVideo.Invoke();
}

void StoreViewData::Close() {
    Click();
    OnClose.Invoke();
}

void StoreViewData::SetPurchasersReady(bool value) {
    _purchasersReady = value;
    // Raised even for an equal value, because prices may have been rewritten just before.
    OnDataUpdate.Invoke();
}

void StoreViewData::SetEnableVideoButton(bool value) {
    _enableVideoButton = value;
    OnDataUpdate.Invoke();
}

void StoreViewData::SetEnableVideoTimer(bool value) {
    _enableVideoTimer = value;
    OnDataUpdate.Invoke();
}

}  // namespace game
