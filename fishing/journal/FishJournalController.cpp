#include "fishing/journal/FishJournalController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void FishJournalController::Enable() {
    _subscriptions.Clear();
    UpdateViewVisible();
    if (ViewModel) _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    if (fishingModel) _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
}

void FishJournalController::Disable() {
    _subscriptions.Clear();
    Hide();
}

void FishJournalController::OnFishingStateChanged() {
    if (ViewModel && fishingModel->state() == FishingState::biting) ViewModel->SetShow(false);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishJournalController, game::FishJournalController)
