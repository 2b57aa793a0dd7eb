#pragma once
// Shows the joystick while the player is alive: at enabling and at each revival.
#include "core/views/ViewEnableController.h"
#include "world/input/JoystickView.h"
#include "world/player/PlayerDeathModel.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

class IJoystickController {
public:
    virtual ~IJoystickController() = default;
};

class JoystickController : public ViewEnableController<JoystickView>, public IJoystickController {
public:
    void Enable() override;
    void Disable() override;

    Inject<PlayerHealthModel> playerHealthModel{this};
    Inject<PlayerDeathModel> playerDeathModel{this};

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Joystick; }
    bool IsCanShow() const override { return !playerHealthModel || !playerHealthModel->IsDead(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
