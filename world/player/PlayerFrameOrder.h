#pragma once
// The order of the player's per-frame steps, fixed here rather than by who subscribed
// first: the joystick first writes this frame's axes (its knob and release steps), then
// auto-move may drive the same axes, then the movers read them and move. The touchpad's
// look step runs later, in the late phase (GameUpdateModel.OnLateUpdate), after all three.
//
// Scene data: { "type": "PlayerFrameOrder", "_gameUpdateModel": {"ref": "/Core", "component": "GameUpdateModel"} }
#include <array>

#include "core/frameloop/GameUpdateModel.h"

namespace game {

enum class PlayerFrameStep { Joystick = 0, AutoMove = 1, Movement = 2 };

class PlayerFrameOrder : public Behaviour {
public:
    static constexpr std::size_t StepCount = 3;

    void OnEnable() override;
    void OnDisable() override;

    // The event of one step; subscribe and unsubscribe there.
    Event<>& Step(PlayerFrameStep step) { return _steps[static_cast<std::size_t>(step)]; }
    // Runs the steps in their order (the frame loop's update calls it).
    void RunSteps();

    FIELDS(PlayerFrameOrder, _gameUpdateModel)

private:
    Handle<GameUpdateModel> _gameUpdateModel;
    std::array<Event<>, StepCount> _steps;
    Subscriptions _subscriptions;
};

}  // namespace game
