#pragma once
// Shows the use-tool button while the player holds a tool and the view ray rests on
// something a strike can damage. Switched off, it leaves the button as it is.
#include "core/views/ViewEnableController.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/tools/UseToolView.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

class UseToolController : public ViewEnableController<UseToolView> {
public:
    Inject<FPManager> fpManager{this};
    Inject<PlayerEventHandler> playerEventHandler{this};

    void Enable() override;
    void Disable() override { _subscriptions.Clear(); }
    bool IsCanShow() const override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::UseToolConfig; }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
