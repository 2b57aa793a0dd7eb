/*
 * Subscribes to the late update on show and looks the view up again on each tick, so a missing
 * view merely skips that update.
 */
#include "quests/markers/TokensViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TokensViewController::Show() {
    _subscriptions.Clear();
    if (gameUpdateModel)
        _subscriptions.Add(gameUpdateModel->OnLateUpdate, [this] {
            if (TokensView* view = View()) view->UpdateTokens();
        });
}

}  // namespace game

REGISTER_COMPONENT(game::TokensViewController)
