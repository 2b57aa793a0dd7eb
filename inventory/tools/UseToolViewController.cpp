/*
 * Connects the button's press to the strike whenever the view is shown, dropping earlier
 * subscriptions so one press strikes once.
 */
#include "inventory/tools/UseToolViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void UseToolViewController::Show() {
    _subscriptions.Clear();
    if (UseToolView* view = View()) _subscriptions.Add(view->OnPointerDown_, [this] { OnPointerDown(); });
}

}  // namespace game

REGISTER_COMPONENT(game::UseToolViewController)
