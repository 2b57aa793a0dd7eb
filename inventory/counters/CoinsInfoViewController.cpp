/*
 * Pushes the owned coins into the view on Show and again at each OnChange of the model; whether
 * the glow pulses is left to the view.
 */
#include "inventory/counters/CoinsInfoViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void CoinsInfoViewController::Show() {
    // Show may run again without a Hide between, and leftover handlers would then update the view
    // twice per change.
    _subscriptions.Clear();
    CoinsInfoView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnAddCoins, [] {});
    if (coinsModel) _subscriptions.Add(coinsModel->OnChange, [this] { UpdateCoins(); });
    if (storeViewModel) _subscriptions.Add(storeViewModel->OnSetShowBlockChanged, [this] { UpdateStoreButton(); });
    // Fills the view now instead of waiting for the next change event.
    UpdateCoins();
    UpdateStoreButton();
}

void CoinsInfoViewController::UpdateCoins() {
    if (CoinsInfoView* view = View(); view && coinsModel) view->SetDisplayedCoinsValue(coinsModel->Coins());
}

// The coin counter never offers the store; the pearl counter's add button does.
void CoinsInfoViewController::UpdateStoreButton() {
    if (CoinsInfoView* view = View()) view->SetStoreButtonActive(false);
}

}  // namespace game

REGISTER_COMPONENT(game::CoinsInfoViewController)
