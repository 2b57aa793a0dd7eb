#pragma once
// Fills the health bar from the player's health model at every health or addon change, and
// each frame while shown moves the delta bar: it spans from the current health to the value
// it last stood for (pivotValue), which follows the current health at _deltaSpeedMul per
// second. pivotValue outlives a hiding; a new controller starts it at 0, so the bar first
// rises from empty.
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "world/player/HealthBarView.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

class HealthBarViewController : public ViewControllerBase<HealthBarView> {
public:
    Inject<PlayerHealthModel> playerHealthModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    void Update() override;

    void UpdateHealthLevel();
    // Where a health value lies along the bar, in the bar's parent space.
    float GetPositionX(float health) const;
    float PivotValue() const { return pivotValue; }

protected:
    void Show() override;
    void Hide() override;

private:
    bool _shown = false;  // the views system keeps a hidden controller enabled in its pool
    float pivotValue = 0;
    Subscriptions _subscriptions;
};

}  // namespace game
