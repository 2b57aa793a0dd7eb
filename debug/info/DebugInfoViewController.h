#pragma once
// Writes the info line every frame while it is shown: "step: 3", "minigame: false".
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "debug/info/DebugInfoView.h"
#include "fishing/MiniGameStateModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class DebugInfoViewController : public ViewControllerBase<DebugInfoView> {
public:
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<TutorialModel> tutorialModel{this};
    Inject<MiniGameStateModel> miniGameStateModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnUpdate();
    Subscriptions _subscriptions;
};

}  // namespace game
