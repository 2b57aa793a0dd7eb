#pragma once
// Steps the game clock once per frame, with the frame's unscaled duration, while it is
// switched on. While it is off the clock stands; the first step after it is switched on
// again measures real time from the last step, so game time catches up on the interval.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "world/time/GameTimeModel.h"

namespace game {

class IGameTimeController {
public:
    virtual ~IGameTimeController() = default;
};

class GameTimeController : public IController, public IGameTimeController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<GameTimeModel> gameTimeModel{this};

private:
    void OnUpdate();
    Subscriptions _subscriptions;
};

}  // namespace game
