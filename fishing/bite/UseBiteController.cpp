/*
 * Ties the prompt to the view model's flag and to the end of its own animation.
 */
#include "fishing/bite/UseBiteController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void UseBiteController::Enable() {
    _subscriptions.Clear();
    // The flag may have been set before this was enabled, and no event would report it.
    UpdateViewVisible();
    if (fishingBiteViewModel)
        _subscriptions.Add(fishingBiteViewModel->OnShowUseBiteChanged, [this] { UpdateViewVisible(); });
}

void UseBiteController::Disable() {
    Hide();
    _subscriptions.Clear();
}

void UseBiteController::OnShowView() {
    // Drops the subscription to a view shown earlier.
    _animationEnd.Clear();
    if (UseBiteView* view = View()) _animationEnd.Add(view->OnAnimationEnd, [this] { Hide(); });
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::UseBiteController, game::UseBiteController)
