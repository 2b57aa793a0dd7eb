/*
 * Listens to the panel's start and complete buttons while it is shown and sends both into the same
 * TakeTask call, which does not tell them apart.
 */
#include "quests/window/TakeTaskViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TakeTaskViewController::Show() {
    _subscriptions.Clear();
    TakeTaskView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnStart, [this] { TakeTask(); });
    _subscriptions.Add(view->OnComplete, [this] { TakeTask(); });
}

void TakeTaskViewController::TakeTask() {
    if (takeTaskViewModel) takeTaskViewModel->TakeTaskButton();
}

}  // namespace game

REGISTER_COMPONENT(game::TakeTaskViewController)
