#pragma once
// Shows the HUD coin counter while the player is alive. Death itself is not watched: the
// counter's visibility is settled when switched on and at each revival.
#include "core/views/ViewEnableController.h"
#include "inventory/counters/CoinsInfoView.h"
#include "world/player/PlayerDeathModel.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

class CoinsInfoController : public ViewEnableController<CoinsInfoView> {
public:
    Inject<PlayerHealthModel> playerHealthModel{this};
    Inject<PlayerDeathModel> playerDeathModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::CoinsInfo; }
    bool IsCanShow() const override { return !playerHealthModel || !playerHealthModel->IsDead(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
