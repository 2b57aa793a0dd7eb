/*
 * Follows the model's show flag: enabling subscribes and applies the flag at once, while disabling
 * unsubscribes before hiding, so a later change cannot reopen the overlay.
 */
#include "quests/tutorial/TutorialUIController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void TutorialUIController::Enable() {
    _subscriptions.Clear();
    if (ViewModel) _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    UpdateViewVisible();
}

void TutorialUIController::Disable() {
    _subscriptions.Clear();
    Hide();
}

std::shared_ptr<IDataViewController> TutorialUIController::Data() const {
    // Without a model the data names no picture.
    return std::make_shared<TutorialDarkViewControllerData>(ViewModel ? ViewModel->Step() : std::optional<int>());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::TutorialUIController, game::TutorialUIController)
