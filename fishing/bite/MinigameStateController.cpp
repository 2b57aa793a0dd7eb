/*
 * Recomputes the modificator and the exit button from the current models on each change of the
 * minigame flag or the fishing state. The events only trigger this; their values are not used, so
 * their order does not matter.
 */
#include "fishing/bite/MinigameStateController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void MinigameStateController::Enable() {
    _subscriptions.Clear();
    if (minigameModel) _subscriptions.Add(minigameModel->OnStateChange, [this](bool) { UpdateExitButtonView(); });
    if (fishingModel) _subscriptions.Add(fishingModel->OnStateChange, [this] { UpdateExitButtonView(); });
    // Puts the current modificator in force at once; the exit button waits for the next event.
    ApplyModificator();
}

void MinigameStateController::ApplyModificator() {
    if (controllersModel && minigameModel) controllersModel->ApplyModificator(minigameModel->Modificator());
}

void MinigameStateController::UpdateExitButtonView() {
    const bool isMinigame = minigameModel && minigameModel->IsMinigame();
    const FishingState state = fishingModel ? fishingModel->state() : FishingState::none;
    // Applied before the controllers' state is read, so the check below sees the state that
    // follows from it.
    ApplyModificator();
    const ControllersStateID current =
        controllersModel ? controllersModel->GetControllersStateID() : ControllersStateID::None;
    if (isMinigame && state == FishingState::biting) {
        if (current == ControllersStateID::MiniGame) return;
        wasState = current;
        // Repeated events during one bite keep the button already shown.
        if (!View && viewsSystem) {
            _viewHide.Clear();
            View = viewsSystem->Show(ViewConfigID::MiniGameExit);
            if (View) _viewHide.Add(View->OnHide(), [this](IView&) { View = nullptr; });
        }
        return;
    }
    if (View) {
        IView* view = View;
        // Emptied before hiding, so the field no longer points to the view while hide handlers
        // run.
        View = nullptr;
        if (viewsSystem) viewsSystem->Hide(view);
        _viewHide.Clear();
    }
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::MinigameStateController, game::MinigameStateController)
