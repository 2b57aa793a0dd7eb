#pragma once
// Recomputes every marker of the shown markers view in each late frame update, after the
// targets and the camera have moved.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "quests/markers/TokensView.h"

namespace game {

class TokensViewController : public ViewControllerBase<TokensView> {
public:
    Inject<GameUpdateModel> gameUpdateModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
