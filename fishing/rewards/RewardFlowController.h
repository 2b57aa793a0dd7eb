#pragma once
// What follows the end of a pull. A won pull is recorded in the catch statistics (and
// unlocks the bait used for that fish), shows the fish card and, for a new species or a
// newly unlocked bait, opens the journal on it; a lost pull shows the card with the retry
// for coins and the catch for pearls. RewardFlowModel.RewardFlowActive is on meanwhile.
//
// A card takes one choice: once a button has completed it, further presses (a double tap
// before the card closes on the next frame) are ignored, so a retry is paid and started once.
// The catch for pearls puts the fish in the inventory as it charges, in one save, so a crash
// before the catch ends can neither take the pearls without the fish nor give it for free;
// without room for the fish it charges nothing and says the inventory is full.
#include <memory>

#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/StoreViewModel.h"
#include "services/warnings/WarningModel.h"

namespace game {

class RewardFlowController : public IController {
public:
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishJournalViewModel> fishJournalViewModel{this};
    Inject<ViewsSystem> viewsSystem{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<PurchasesModel> purchasesModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<CoroutineModel> coroutineModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<WarningModel> warningModel{this};
    Inject<LocalizationModel> localizationModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    // True when the fishing mode's reward-flow switch is off.
    static bool SkipRewardFlow();

    bool FishCatchedFisrTime() const { return _fishCatchedFisrTime; }
    bool RecordFish() const { return _recordFish; }
    const std::shared_ptr<const BaitItemData>& NewUnlockedBait() const { return _newUnlockedBait; }
    const InventoryItemPtr& FishItem() const;
    std::shared_ptr<const BaitItemData> UsedBait() const;

    // The buttons of the card shown last.
    void OnComplete() { if (_card) OnComplete(*_card); }
    void OnTryAgainCoins() { if (_card) OnTryAgainCoins(*_card); }
    void OnTryAgainPearls() { if (_card) OnTryAgainPearls(*_card); }
    // Whether the card shown last was left by one of its buttons.
    bool ViewComplete() const { return _card && _card->complete; }

private:
    // One shown card: its kind and whether a button completed it. Each routine waits on its
    // own card, so a card closing late never takes the next card's choice.
    struct Card {
        bool success = false;
        bool complete = false;
    };
    void OnComplete(Card& card);
    void OnTryAgainCoins(Card& card);
    void OnTryAgainPearls(Card& card);
    // Puts the fish to give in the inventory now; false (with the full-inventory warning)
    // when it has no room.
    bool GiveFishInAdvance();
    void SetFlowActive(bool active);
    void OnFisingSuccessfulHandler();
    void OnFisingFailedHandler();
    void HandleStatistic();
    void StartFlow(Routine routine);
    Routine SuccessRoutine();
    Routine FailureRoutine();
    // Shows the card; null when it could not be shown (logged), so the flow does not wait.
    FishInfoView* ShowCard(const std::shared_ptr<Card>& card);
    void Wire(FishInfoView& view, const std::shared_ptr<Card>& card, Subscriptions& listeners);
    void CloseCard(FishInfoView* view, Subscriptions& listeners);

    bool _fishCatchedFisrTime = false;
    bool _recordFish = false;
    std::shared_ptr<const BaitItemData> _newUnlockedBait;
    std::shared_ptr<Card> _card;
    int _activeFlows = 0;  // a pearls catch starts a success flow as its failure flow ends
    Subscriptions _subscriptions;
};

}  // namespace game
