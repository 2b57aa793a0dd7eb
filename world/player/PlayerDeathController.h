#pragma once
// Counts the protected time down while the player is protected, once per frame, and keeps
// the player's health bar on the HUD while switched on, during fishing too.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/HeldView.h"
#include "world/player/HealthBarView.h"
#include "world/player/PlayerDeathModel.h"

namespace game {

class IPlayerDeathController {
public:
    virtual ~IPlayerDeathController() = default;
};

class PlayerDeathController : public IController, public IPlayerDeathController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<PlayerDeathModel> playerDeathModel{this};
    Inject<ViewsSystem> viewsSystem{this};

private:
    void ListenForBegin();
    void ListenForCountdown();
    Subscriptions _begin;
    Subscriptions _countdown;
    HeldView<HealthBarView> _healthBar;
};

}  // namespace game
