#pragma once
// Flies coins to the coin counter when a sale asks for it. The counter is looked up among
// the shown views the first time and remembered while it stays on the screen; a destroyed or
// hidden one is looked up again. With no counter shown the coins fly to the screen's corner
// (0, 0).
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "inventory/counters/AnimatedCoinsView.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/trade/AnimatedCoinsModel.h"

namespace game {

class AnimatedCoinsViewController : public ViewControllerBase<AnimatedCoinsView> {
public:
    static constexpr int MaxCoins = 10;

    Inject<AnimatedCoinsModel> animatedCoinsModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    void OnPlayCoinsAnimation(int coins, Vector2 startPosition);

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Vector2 EndPosition();

    Handle<CoinsInfoView> coinsInfoView;
    Subscriptions _subscriptions;
};

}  // namespace game
