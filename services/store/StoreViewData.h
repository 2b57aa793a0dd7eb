#pragma once
// What the store window shows and hears, shared by the store's controller and the window's
// view controller: the four pearl packs and the free video pack, whether the purchase service
// is up, and the video button's state; the window's presses come back as events.
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "core/Game.h"
#include "core/views/IViewController.h"

namespace game {

class StoreViewData : public IDataViewController {
public:
    struct PurchasePack {
        int Reward = 0;
        std::string Price;  // empty while the store has no price for it
    };

    StoreViewData(std::shared_ptr<PurchasePack> pack1, std::shared_ptr<PurchasePack> pack2,
                  std::shared_ptr<PurchasePack> pack3, std::shared_ptr<PurchasePack> pack4,
                  std::shared_ptr<PurchasePack> rewardedVideoPack, bool purchasersReady);

    std::shared_ptr<PurchasePack> pack1, pack2, pack3, pack4, rewardedVideoPack;
    const std::shared_ptr<PurchasePack>& Pack(int index) const;  // 1-4

    bool PurchasersReady() const { return _purchasersReady; }
    bool EnableVideoButton() const { return _enableVideoButton; }
    bool EnableVideoTimer() const { return _enableVideoTimer; }

    // Each plays the click and raises its event.
    void Buy(const std::shared_ptr<PurchasePack>& pack);
    void BuyRewardedVideo();
    void Close();
    // Each stores its flag and raises OnDataUpdate.
    void SetPurchasersReady(bool value);
    void SetEnableVideoButton(bool value);
    void SetEnableVideoTimer(bool value);
    void UpdateData() { OnDataUpdate.Invoke(); }
    void UpdateVideoTimer(Ticks remaining) { OnUpdateVideoTimer.Invoke(remaining); }

    Event<> OnDataUpdate;
    Event<const std::shared_ptr<PurchasePack>&> OnBuy;
    Event<> OnBuyRewardedVideo;
    Event<> OnClose;
    Event<Ticks> OnUpdateVideoTimer;

private:
    bool _purchasersReady = false;
    bool _enableVideoButton = false;
    bool _enableVideoTimer = false;
};

}  // namespace game
