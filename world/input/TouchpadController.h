#pragma once
// Shows the touchpad while the player is alive: at enabling and at each revival.
#include "core/controllers/IController.h"
#include "core/views/HeldView.h"
#include "world/input/TouchpadView.h"
#include "world/player/PlayerDeathModel.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

class ITouchpadController {
public:
    virtual ~ITouchpadController() = default;
};

class TouchpadController : public IController, public ITouchpadController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    TouchpadView* View() const { return _view.Get(); }

    Inject<PlayerHealthModel> playerHealthModel{this};
    Inject<PlayerDeathModel> playerDeathModel{this};
    Inject<ViewsSystem> viewsSystem{this};

private:
    void UpdateVisible();
    HeldView<TouchpadView> _view;
    Subscriptions _subscriptions;
};

}  // namespace game
