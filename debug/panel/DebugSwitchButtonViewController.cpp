/*
 * Passes taps on the switch button to the switch model, whose event then informs its listeners.
 */
#include "debug/panel/DebugSwitchButtonViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void DebugSwitchButtonViewController::Show() {
    // Two listeners on one button would flip the switch twice per tap.
    _subscriptions.Clear();
    DebugSwitchButtonView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnClick, [this] {
        if (debugSwitchButtonViewModel) debugSwitchButtonViewModel->Switch();
    });
}

}  // namespace game

REGISTER_COMPONENT(game::DebugSwitchButtonViewController)
