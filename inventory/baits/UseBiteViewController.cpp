#include "inventory/baits/UseBiteViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

// The controller that showed the prompt closes it; this one lets go of the view first.
void UseBiteViewController::Show() {
    _subscriptions.Clear();
    if (UseBiteView* view = View()) _subscriptions.Add(view->OnAnimationEnd, [this] { Hide(); });
}

}  // namespace game

REGISTER_COMPONENT(game::UseBiteViewController)
