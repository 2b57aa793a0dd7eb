/*
 * Decides when the HUD task panel is visible. Enabling checks the condition once and then listens
 * to the panel's model and to the open windows, each event running the same check again.
 */
#include "quests/tutorial/TaskMessageController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void TaskMessageController::Enable() {
    UpdateViewVisible();
    _subscriptions.Clear();
    if (ViewModel) _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    if (viewsStateModel) _subscriptions.Add(viewsStateModel->OnOpenWindowsChanged, [this] { UpdateViewVisible(); });
}

void TaskMessageController::Disable() {
    Hide();
    _subscriptions.Clear();
}

bool TaskMessageController::IsCanShow() const {
    if (!ViewModel || !ViewModel->Show()) return false;
    // A block with IgnoreShowBlock set passes on to the window check.
    if (ViewModel->ShowBlock() && !ViewModel->IgnoreShowBlock()) return false;
    // Without viewsStateModel no window counts as open.
    return !(viewsStateModel && viewsStateModel->WindowOpened());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::TaskMessageController, game::TaskMessageController)
