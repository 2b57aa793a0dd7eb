/*
 * Ties the pearl model and the store to the view: model events drive the count and the bounce, a
 * change of the store's block drives the add button, and a press on that button opens the store.
 */
#include "inventory/counters/PearlsViewController.h"

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void PearlsViewController::Show() {
    _subscriptions.Clear();
    PearlsView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnAddClick, [this] { OnAddClick(); });
    if (pearlsModel) {
        // The model raises this before OnChange, so the bounce starts just before the new count is
        // written. Spending raises no such event and only the text changes.
        _subscriptions.Add(pearlsModel->OnPearlsAdded, [this](int, AddPearlsType) {
            if (PearlsView* shown = View()) shown->PlayAddAnimation();
        });
        _subscriptions.Add(pearlsModel->OnChange, [this] { UpdatePearls(); });
    }
    if (storeViewModel) _subscriptions.Add(storeViewModel->OnSetShowBlockChanged, [this] { UpdateAddButton(); });
    UpdatePearls();
    UpdateAddButton();
}

void PearlsViewController::UpdatePearls() {
    if (PearlsView* view = View(); view && pearlsModel) view->SetPearlsText(std::to_string(pearlsModel->Pearls()));
}

void PearlsViewController::UpdateAddButton() {
    if (PearlsView* view = View()) view->SetAddButtonActive(!storeViewModel || !storeViewModel->IsShowBlocked());
}

void PearlsViewController::OnAddClick() {
    // The method is public, so it checks the block itself and does not rely on the button being
    // hidden.
    if (!storeViewModel || storeViewModel->IsShowBlocked()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    storeViewModel->SetShow(true);
}

}  // namespace game

REGISTER_COMPONENT(game::PearlsViewController)
