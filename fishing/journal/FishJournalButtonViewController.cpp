/*
 * Links the journal button to two view models: each time it is shown it hooks the tap and paints
 * the highlight from the button's model, and a tap lowers that highlight and raises the journal's
 * open flag.
 */
#include "fishing/journal/FishJournalButtonViewController.h"

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishJournalButtonViewController::Show() {
    _subscriptions.Clear();
    if (FishJournalButtonView* view = View()) _subscriptions.Add(view->OnClick, [this] { OnClick(); });
    ApplyHighlight();
}

void FishJournalButtonViewController::ApplyHighlight() {
    if (FishJournalButtonView* view = View())
        view->SetHlight(fishJournalButtonViewModel && fishJournalButtonViewModel->Hilight());
}

void FishJournalButtonViewController::OnClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    if (fishJournalButtonViewModel) fishJournalButtonViewModel->SetHilight(false);
    // Changing the flag does not repaint the button by itself here, so it is painted again from
    // the model.
    ApplyHighlight();
    if (fishJournalViewModel) fishJournalViewModel->SetShow(true);
}

}  // namespace game

REGISTER_COMPONENT(game::FishJournalButtonViewController)
