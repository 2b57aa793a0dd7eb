/*
 * Turns taps on the mini buttons into changes of three models. Show subscribes to the view's
 * events, and each listener flips one flag without touching the views that depend on it.
 */
#include "debug/panel/DebugMiniButtonViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void DebugMiniButtonViewController::Show() {
    // Prevents doubled listeners, which would flip a flag twice per tap and so change nothing.
    _subscriptions.Clear();
    DebugMiniButtonView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnClick, [this] {
        if (debugViewModel) debugViewModel->SetShow(!debugViewModel->Show());
    });
    _subscriptions.Add(view->OnClickRightButton, [this] {
        if (debugOptionsViewModel) debugOptionsViewModel->SetShow(!debugOptionsViewModel->Show());
    });
    _subscriptions.Add(view->OnClickLeftButton, [this] {
        if (debugMiniViewModel) debugMiniViewModel->SwitchShowPerfomance();
    });
}

}  // namespace game

REGISTER_COMPONENT(game::DebugMiniButtonViewController)
