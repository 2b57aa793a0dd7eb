#pragma once
// The exit button leaves the minigame (with a click).
#include "core/views/ViewControllerBase.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/bite/MiniGameExitView.h"

namespace game {

class MiniGameExitViewController : public ViewControllerBase<MiniGameExitView> {
public:
    Inject<MiniGameStateModel> minigameModel{this};

    void OnPointerDownHandler();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
