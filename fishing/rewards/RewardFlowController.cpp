/*
 * Turns the fishing model's end-of-pull events into coroutines that show a card, wait until one of
 * its buttons marks it complete, and close it. A success first goes through the statistics,
 * because the card and the journal read the flags that step leaves in the controller. The shared
 * Card is the link between a button press and the routine waiting on it. Each routine raises the
 * count of running flows on entry and lowers it at its end, and the reward flow model is switched
 * off when that count is back at zero.
 */
#include "fishing/rewards/RewardFlowController.h"

#include "core/audio/AudioSystem.h"
#include "core/controllers/ControllerTable.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/SceneManager.h"
#include "fishing/card/FishInfoData.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "inventory/items/FishSavableData.h"

namespace game {

namespace {

StorageModel* Storage() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

void Click() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

// Falls back to Fish1 when the item is null or carries no fish data, so a report always has some
// id.
FishID FishIdOf(const InventoryItemPtr& item) {
    const auto data = item ? item->GetItemData<FishItemData>() : nullptr;
    return data ? data->fishID() : FishID::Fish1;
}

}  // namespace

void RewardFlowController::Enable() {
    _subscriptions.Clear();
    if (!fishingModel) return;
    _subscriptions.Add(fishingModel->OnFisingSuccessful, [this] { OnFisingSuccessfulHandler(); });
    _subscriptions.Add(fishingModel->OnFishingFailEscape, [this] { OnFisingFailedHandler(); });
    _subscriptions.Add(fishingModel->OnFishingFailTorn, [this] { OnFisingFailedHandler(); });
}

// With no FishingModeModel in the scene the answer is false, so the cards are shown by default.
bool RewardFlowController::SkipRewardFlow() {
    const FishingModeModel* mode = SceneManager::FindObjectOfType<FishingModeModel>();
    return mode && !mode->RewardFlow();
}

const InventoryItemPtr& RewardFlowController::FishItem() const {
    // The method returns a reference, so the empty item has to outlive the call.
    static const InventoryItemPtr none;
    return givingFishModel ? givingFishModel->FishToGive() : none;
}

std::shared_ptr<const BaitItemData> RewardFlowController::UsedBait() const {
    return givingFishModel ? givingFishModel->UsedBait() : nullptr;
}

void RewardFlowController::HandleStatistic() {
    _newUnlockedBait = nullptr;
    const InventoryItemPtr& fish = FishItem();
    if (!fish || !fishingStatisticModel) return;
    // Both questions come before ReciveFish records this catch; asked afterwards, a first catch
    // would already count as caught.
    _fishCatchedFisrTime = !fishingStatisticModel->FishWasCatched(fish->ID());
    _recordFish = fishingStatisticModel->IsRecordFish(fish);
    fishingStatisticModel->ReciveFish(fish);
    const auto bait = UsedBait();
    if (!bait || !fishingStatisticModel->TryUnlockBait(fish->ID(), bait->ID())) return;
    // The first zone's starter bait is not worth presenting.
    const auto data = fish->GetItemData<FishItemData>();
    // The unlock itself has already happened above; this decides just whether it is presented. The
    // bait counts as starter when the fish belongs to PirateCamp and the bait is the first in that
    // fish's list. The empty() test has to precede front().
    const bool starter = data && data->fishBaitData().locationID == LocationID::PirateCamp &&
                         !data->fishBaitData().baits.empty() && data->fishBaitData().baits.front() == bait->baitID;
    if (!starter) _newUnlockedBait = bait;
}

void RewardFlowController::OnFisingSuccessfulHandler() {
    // Runs before the skip test, so catches and bait unlocks are recorded also in modes that show
    // no cards.
    HandleStatistic();
    if (SkipRewardFlow()) return;
    StartFlow(SuccessRoutine());
}

void RewardFlowController::OnFisingFailedHandler() {
    if (SkipRewardFlow()) return;
    StartFlow(FailureRoutine());
}

void RewardFlowController::StartFlow(Routine routine) {
    if (coroutineModel)
        coroutineModel->InitCoroutine(std::move(routine));
    else
        Log::Error("RewardFlowController: no CoroutineModel to run the reward flow on");
}

FishInfoView* RewardFlowController::ShowCard(const std::shared_ptr<Card>& card) {
    // Set before the view is asked for, so ViewComplete and the public button methods refer to
    // this card even when it could not be shown.
    _card = card;
    if (!viewsSystem) return nullptr;
    auto data = std::make_shared<FishInfoData>(card->success, FishItem(), _fishCatchedFisrTime, _recordFish);
    FishInfoView* view = viewsSystem->Show<FishInfoView>(ViewConfigID::FishInfoConfig, std::move(data));
    if (!view) Log::Error("RewardFlowController: the fish card could not be shown");
    return view;
}

void RewardFlowController::SetFlowActive(bool active) {
    _activeFlows += active ? 1 : -1;
    // Switching on is passed along each time, switching off just for the last flow. If a success
    // flow starts before the failure flow has ended, the count runs 1, 2, 1, 0, and the flag stays
    // on through the middle steps.
    if (rewardFlowModel && (active || _activeFlows == 0)) rewardFlowModel->SetRewardFlowActive(active);
}

Routine RewardFlowController::SuccessRoutine() {
    SetFlowActive(true);
    auto card = std::make_shared<Card>(Card{true, false});
    Handle<FishInfoView> view(ShowCard(card));
    if (view) {
        Subscriptions listeners;
        Wire(*view, card, listeners);
        auto completed = [card] { return card->complete; };
        co_await Wait::Until(completed);
        // The view may have gone during the wait, so the handle is asked again here; CloseCard
        // accepts null.
        CloseCard(view.Get(), listeners);
    }
    // The journal waits its turn until the card is closed, and opens just for a first catch or a
    // newly unlocked bait.
    if (FishJournalViewModel* journal = fishJournalViewModel.Get();
        journal && FishItem() && (_fishCatchedFisrTime || _newUnlockedBait)) {
        journal->SetSelectedFishId(FishItem()->ID());
        journal->SetNewUnlockedBait(_newUnlockedBait);
        journal->SetShow(true);
        _newUnlockedBait = nullptr;
        Handle<FishJournalViewModel> watched(journal);
        // A journal that no longer exists also ends the wait; otherwise the flow would stay active
        // with nothing left to close.
        auto closed = [watched] { return !watched || !watched->Show(); };
        co_await Wait::Until(closed);
    }
    SetFlowActive(false);
}

Routine RewardFlowController::FailureRoutine() {
    SetFlowActive(true);
    auto card = std::make_shared<Card>(Card{false, false});
    Handle<FishInfoView> view(ShowCard(card));
    if (view) {
        Subscriptions listeners;
        Wire(*view, card, listeners);
        auto completed = [card] { return card->complete; };
        co_await Wait::Until(completed);
        CloseCard(view.Get(), listeners);
    }
    SetFlowActive(false);
}

// Listeners hold the card weakly, so a press after the card is gone does nothing. The handler's
// type, taking a Card&, picks the private overloads over the public ones without arguments. The
// helper captures by reference because it is used within this call alone, while the click listener
// copies what it needs to outlive it.
void RewardFlowController::Wire(FishInfoView& view, const std::shared_ptr<Card>& card, Subscriptions& listeners) {
    std::weak_ptr<Card> weak = card;
    const auto on = [&](Button* button, void (RewardFlowController::*handler)(Card&)) {
        if (!button) return;
        listeners.Add(button->OnClick(), [this, weak, handler] {
            if (auto alive = weak.lock()) (this->*handler)(*alive);
        });
    };
    on(view.ContinueButton(), &RewardFlowController::OnComplete);
    on(view.CloseButton(), &RewardFlowController::OnComplete);
    on(view.TryAgainCoinsButton(), &RewardFlowController::OnTryAgainCoins);
    on(view.TryAgainPearlsButton(), &RewardFlowController::OnTryAgainPearls);
}

void RewardFlowController::CloseCard(FishInfoView* view, Subscriptions& listeners) {
    // Listeners go first, so no press reaches the card while its view is being hidden.
    listeners.Clear();
    if (view && viewsSystem) viewsSystem->Hide(view);
}

void RewardFlowController::OnComplete(Card& card) {
    if (card.complete) return;
    Click();
    card.complete = true;
    // Continue and close both end up here, so leaving a failure card by either one requests this
    // purchase; a success card does not.
    if (!card.success && purchasesModel) purchasesModel->Purchase(PurchaseID::WatchVideoFishFailPurchase);
}

void RewardFlowController::OnTryAgainCoins(Card& card) {
    if (card.complete || card.success || !FishItem() || !coinsModel) return;
    Click();
    const int price = FishSavableData(FishItem()).TryAgainCoinsCost();
    // Having exactly the price is enough. With less, the store opens and the card stays
    // incomplete, so the player can return and press again.
    if (coinsModel->Coins() < price) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        // The inner block ends the save group before the retry starts, so the group covers the
        // charge alone.
        StorageModel::SaveGroup action(Storage());
        coinsModel->RemvoeCoins(price, RemoveCoinsType::FishingTryAgain);
    }
    if (fishingModel) fishingModel->TryAgain();
    card.complete = true;
    if (rewardFlowModel) rewardFlowModel->TryAgainByCoins(FishIdOf(FishItem()), price);
}

void RewardFlowController::OnTryAgainPearls(Card& card) {
    if (card.complete || card.success || !FishItem() || !pearlsModel) return;
    Click();
    const int price = FishSavableData(FishItem()).TryAgainPearlsCost();
    if (pearlsModel->Pearls() < price) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        StorageModel::SaveGroup action(Storage());
        // The fish goes in before the pearls come out: if it cannot be stored, this returns with
        // nothing charged and the card still open for another choice.
        if (!GiveFishInAdvance()) return;
        pearlsModel->RemvoePearls(price, RemovePearlsType::CatchFish);
    }
    // The success arrives later rather than inside this press, which lets the failure routine
    // close its own card before the success card takes over.
    if (fishingModel) fishingModel->FishingSuccessfulWithDelay();
    card.complete = true;
    if (rewardFlowModel) rewardFlowModel->CatchByPearls(FishIdOf(FishItem()), price);
}

bool RewardFlowController::GiveFishInAdvance() {
    if (!inventoryModel || !givingFishModel) {
        Log::Error("RewardFlowController: no fish inventory to put the fish bought with pearls in");
        return false;
    }
    int left = 0;
    if (!inventoryModel->TryAddFish(*FishItem(), left)) {
        if (warningModel && localizationModel)
            warningModel->ShowWarning(localizationModel->GetString(LocalizationKeyID::message_fishInventoryIsFull));
        return false;
    }
    // Reached after TryAddFish has succeeded, so a refused fish is not marked as given.
    givingFishModel->SetFishGivenInAdvance(true);
    return true;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::RewardFlowController, game::RewardFlowController)
