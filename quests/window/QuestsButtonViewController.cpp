/*
 * Connects the HUD quests button to the quest and tutorial models while it is shown. Quest events
 * make it recompute its light from the model's current state, so the events themselves need carry
 * nothing. The tutorial event toggles a separate TutorialHilight component, and a tap goes out
 * through QuestsViewModel.
 */
#include "quests/window/QuestsButtonViewController.h"

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

void QuestsButtonViewController::Show() {
    // A repeated Show would otherwise stack a second set of listeners, and one tap would be
    // handled twice.
    _subscriptions.Clear();
    QuestsButtonView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnClick, [this] { OnClick(); });
    if (questModel) {
        const auto update = [this] { UpdateHilight(); };
        _subscriptions.Add(questModel->OnQuestsChanged, update);
        _subscriptions.Add(questModel->OnTasksChange, update);
        _subscriptions.Add(questModel->GetData().OnQuestDataChanged, update);
    }
    // Drawn once by hand, as the events above only report later changes. With no quest model the
    // button is unlit.
    UpdateHilight();
    if (questsButtonViewModel)
        _subscriptions.Add(questsButtonViewModel->OnTutorialHilightChanged, [this] { UpdateTutorialHilight(); });
}

void QuestsButtonViewController::UpdateHilight() {
    if (QuestsButtonView* view = View()) view->SetHlight(questModel && questModel->AvaliableReward());
}

void QuestsButtonViewController::UpdateTutorialHilight() {
    QuestsButtonView* view = View();
    if (!view) return;
    if (questsButtonViewModel && questsButtonViewModel->TutorialHilight())
        Extensions::SafeActivateComponent<TutorialHilight>(*view);
    else
        Extensions::SafeDeactivateComponent<TutorialHilight>(view);
}

void QuestsButtonViewController::OnClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    if (questsViewModel) questsViewModel->SetShow(true);
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsButtonViewController)
