/*
 * Runs a chain of sub-steps alongside its own event handlers. The chain leads the player, but a
 * given fish or a retry paid with coins ends the whole step, whatever stage the chain has reached.
 * Changes in the reward flow top up the coins and light the retry button. The limits that OnStart
 * puts on bait selection and pearl retries belong to shared models, so OnEnd lifts them.
 */
#include "quests/tutorial/steps/TutorialStep_CatchFishWithBait.h"

#include "inventory/items/FishSavableData.h"

namespace game {

void TutorialStep_CatchFishWithBait::OnStart() {
    if (inventoryBitesViewModel) inventoryBitesViewModel->SetBlockBaitSelectionWhenBaitIsSelected(true);
    if (fishingModel) fishingModel->SetTryAgainForPearlsAbaliable(false);
    if (RewardFlowModel* flow = rewardFlowModel.Get()) {
        _subscriptions.Add(flow->OnRewardFlowActiveChanged, [this] { RewardScreenHandler(); });
        _subscriptions.Add(flow->OnTryAgainByCoins, [this](FishID, int) { TutorialNextStep(); });
    }
    if (GivingFishModel* giving = givingFishModel.Get())
        _subscriptions.Add(giving->OnGiveFish, [this] { TutorialNextStep(); });
    if (taskMessageViewModel) taskMessageViewModel->SetFillAmount(0);
    // The chain is a plain member, so it is injected by hand, and this has to happen before Start.
    if (injectionSystem) injectionSystem->Inject(_chain);
    _chain.Start();
}

void TutorialStep_CatchFishWithBait::GuarantyEnoughCoinsToTryAgain() {
    if (!givingFishModel || !coinsModel) return;
    const InventoryItemPtr& fish = givingFishModel->FishToGive();
    if (!fish) return;
    const int price = FishSavableData(fish).TryAgainCoinsCost();
    const int coins = coinsModel->Coins();
    // Adds only the shortfall: at a price of 50 with 30 coins it adds 20, and with 50 or more it
    // adds nothing, so repeated calls do not pile up coins.
    if (coins < price) coinsModel->AddCoins(price - coins, AddCoinsType::Undefined);
}

void TutorialStep_CatchFishWithBait::RewardScreenHandler() {
    // The coins come before the highlight, so the button is already affordable when it lights up.
    GuarantyEnoughCoinsToTryAgain();
    if (fishInfoViewModel) fishInfoViewModel->SetTutorialHilightForTryAgainButton(true);
    OverlayOn(tutorialDarkViewModel.Get());
}

void TutorialStep_CatchFishWithBait::OnEnd() {
    // The chain stops first, so the resets below have the last word on the panel and overlay.
    _chain.Stop();
    if (inventoryBitesViewModel) inventoryBitesViewModel->SetBlockBaitSelectionWhenBaitIsSelected(false);
    if (fishingModel) fishingModel->SetTryAgainForPearlsAbaliable(true);
    _subscriptions.Clear();
    if (taskMessageViewModel) taskMessageViewModel->SetFillAmount(1);
    OverlayOff(tutorialDarkViewModel.Get());
    if (fishInfoViewModel) fishInfoViewModel->SetTutorialHilightForTryAgainButton(false);
    HideTaskMessage();
}

}  // namespace game
