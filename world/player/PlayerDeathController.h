#pragma once
// Counts the protected time down while the player is protected, once per frame.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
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

private:
    void ListenForBegin();
    void ListenForCountdown();
    Subscriptions _begin;
    Subscriptions _countdown;
};

}  // namespace game
