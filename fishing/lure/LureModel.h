#pragma once
// The lure: bought for coins, it stays active for a while and makes the better-price roll
// of the fish choice always succeed. The feature is present but switched off (its
// controller never offers it). Nothing is saved.
#include <algorithm>

#include "inventory/data/AssetOrInline.h"

namespace game {

class LureModel : public Behaviour {
public:
    int Price() const { return price; }
    float ActiveTime() const { return activeTime; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) {
        isActive = value;
        OnIsActiveChanged.Invoke();
    }
    float Timer() const { return timer; }
    void SetTimer(float value) { timer = std::max(value, 0.0f); }

    void TryBuyLure() { OnTryBuyLure.Invoke(); }
    // The event's listeners still see the old timer.
    void Activate() {
        SetIsActive(true);
        SetTimer(activeTime);
    }
    void Deactivate() {
        SetIsActive(false);
        SetTimer(0);
    }

    Event<> OnIsActiveChanged;
    Event<> OnTryBuyLure;

    FIELDS(LureModel, price, activeTime)

private:
    std::int32_t price = 100;
    float activeTime = 120;
    bool isActive = false;
    float timer = 0;
};

}  // namespace game
