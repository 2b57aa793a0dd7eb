/*
 * Two separate events drive this step: a change in whether the player can trade switches the
 * overlay and the sell button's highlight together, and a sale checks whether any fish remain.
 * OnStart shows only the message; the highlight waits for the first trade change.
 */
#include "quests/tutorial/steps/TutorialStep_SellAllFish.h"

namespace game {

void TutorialStep_SellAllFish::OnStart() {
    if (TradeModel* trade = tradeModel.Get())
        _subscriptions.Add(trade->OnFishSold, [this](const std::string&) { FishSoldHandler(); });
    if (InventoryViewModel* window = inventoryViewModel.Get())
        _subscriptions.Add(window->OnCanTradeChanged, [this] { ProcessState(); });
    ShowTaskMessage(LocalizationKeyID::tutorial_sellFishesToTrader);
}

void TutorialStep_SellAllFish::ProcessState() {
    if (inventoryViewModel && inventoryViewModel->CanTrade()) {
        OverlayOn(tutorialDarkViewModel.Get());
        inventoryViewModel->SetTutorialHiligthForSellButton(true);
        return;
    }
    if (inventoryViewModel) inventoryViewModel->SetTutorialHiligthForSellButton(false);
    OverlayOff(tutorialDarkViewModel.Get());
}

void TutorialStep_SellAllFish::FishSoldHandler() {
    // Selling three fish one by one advances only on the last sale, when the container is empty.
    if (inventoryModel && !inventoryModel->ItemsContainer().HasItems()) TutorialNextStep();
}

void TutorialStep_SellAllFish::OnEnd() {
    // Unsubscribed first, so a trade change during the cleanup cannot light the button again.
    _subscriptions.Clear();
    if (inventoryViewModel) inventoryViewModel->SetTutorialHiligthForSellButton(false);
    OverlayOff(tutorialDarkViewModel.Get());
    HideTaskMessage();
}

}  // namespace game
