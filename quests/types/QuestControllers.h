/*
 * Turns game events into quest progress, one small controller per quest type. Activate runs the
 * base version and then adds a handler to the inherited _source; the handler calls Progress on the
 * quest. RegisterProgressInStorage is the other end, where the finished quest is recorded. A
 * missing model is passed over in both, so such a controller counts or records nothing instead of
 * failing.
 */
#pragma once
// The controller of each quest type: the one source of game events it counts while its quest
// runs, and the completion count its reward raises.
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/QuestControllerBase.h"
#include "quests/types/QuestTypes.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

// A won catch whose handed-over fish is the quest's fish adds 1.
template <class FishQuest>
class FishQuestController : public QuestControllerBase<FishQuest> {
public:
    using QuestControllerBase<FishQuest>::QuestControllerBase;
    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};

    void Activate() override {
        QuestControllerBase<FishQuest>::Activate();
        // The this-> is required: the base depends on the template parameter, so plain _source or
        // quest would not be looked up in it.
        if (fishingModel) this->_source.Add(fishingModel->OnFisingSuccessful, [this] { OnFishingSuccessful(); });
    }
    // The count is kept by fish: the quest's fish id goes along as the key.
    void RegisterProgressInStorage() override {
        if (this->questsCompletionModel)
            this->questsCompletionModel->IncrementCompleated_CatchFish(static_cast<int>(this->quest->fishID()));
    }
    // The success event carries no fish, so the catch is read from GivingFishModel. That model
    // must therefore hold the fish by the time the event fires; with no fish there, or a different
    // one, the catch adds nothing.
    void OnFishingSuccessful() {
        if (!givingFishModel) return;
        const auto& fish = givingFishModel->FishToGiveData();
        if (fish && fish->fishID() == this->quest->fishID()) this->quest->Progress(1);
    }
};

class CatchFishQuestController : public FishQuestController<CatchFishQuest> {
public:
    using FishQuestController::FishQuestController;
};

// Shares the handler and the storage counter of the ordinary catch quest, so completions of both
// types for one fish are added to the same count.
class CatchSecretFishQuestController : public FishQuestController<CatchSecretFishQuest> {
public:
    using FishQuestController::FishQuestController;
};

// Baits of the quest's bait entering the bait inventory add their count.
class ReceiveBaitQuestController : public QuestControllerBase<ReceiveBaitQuest> {
public:
    using QuestControllerBase::QuestControllerBase;
    Inject<InventoryBitesModel> inventoryBitesModel{this};

    void Activate() override;
    // Counted by bait, with the quest's bait id as the key.
    void RegisterProgressInStorage() override {
        if (questsCompletionModel) questsCompletionModel->IncrementCompleated_ReceiveBait(static_cast<int>(quest->baitID()));
    }
    void OnItemsAdded(const ItemDataPtr& item, int count);
};

// Cards of any rod count, as the event gives only their number: an event with 3 cards adds 3.
class ReceiveRodCardsQuestController : public QuestControllerBase<ReceiveRodCardsQuest> {
public:
    using QuestControllerBase::QuestControllerBase;
    Inject<FishingRodsModel> fishingRodsModel{this};

    void Activate() override {
        QuestControllerBase::Activate();
        if (fishingRodsModel) _source.Add(fishingRodsModel->OnRodCardsAdded, [this](int cards) { quest->Progress(cards); });
    }
    // One count for the whole type, since this quest has no item to key it by.
    void RegisterProgressInStorage() override {
        if (questsCompletionModel) questsCompletionModel->IncrementCompleated_ReceiveRodCards();
    }
};

// Coins added for any reason but a lootbox's prize add their amount.
class CollectGoldQuestController : public QuestControllerBase<CollectGoldQuest> {
public:
    using QuestControllerBase::QuestControllerBase;
    Inject<CoinsModel> coinsModel{this};

    void Activate() override {
        QuestControllerBase::Activate();
        if (coinsModel)
            _source.Add(coinsModel->OnCoinsAdded, [this](int coins, AddCoinsType reason) {
                // The amount is the progress: 50 coins for another reason add 50, while 50 from a
                // lootbox add nothing.
                if (reason != AddCoinsType::LootboxReward) quest->Progress(coins);
            });
    }
    void RegisterProgressInStorage() override {
        if (questsCompletionModel) questsCompletionModel->IncrementCompleated_CollectGold();
    }
};

// Any unlocked zone adds 1; the handler ignores which zone it was.
class OpenLocationQuestController : public QuestControllerBase<OpenLocationQuest> {
public:
    using QuestControllerBase::QuestControllerBase;
    Inject<ZonesModel> zonesModel{this};

    void Activate() override {
        QuestControllerBase::Activate();
        if (zonesModel) _source.Add(zonesModel->OnZoneUnlocked, [this](const ZoneData&) { quest->Progress(1); });
    }
    void RegisterProgressInStorage() override {
        if (questsCompletionModel) questsCompletionModel->IncrementCompleated_OpenLocation();
    }
};

// Every tutorial step and its completion add 1; the reward sets the tutorial's flag instead of
// a count.
class CompleateTutorialQuestController : public QuestControllerBase<CompleateTutorialQuest> {
public:
    using QuestControllerBase::QuestControllerBase;
    Inject<TutorialModel> tutorialModel{this};

    // Both events go into the same progress: four step changes followed by the completion make 5.
    // A target for this quest has to allow for that last 1.
    void Activate() override {
        QuestControllerBase::Activate();
        if (!tutorialModel) return;
        _source.Add(tutorialModel->OnStepChanged, [this] { quest->Progress(1); });
        _source.Add(tutorialModel->OnComplete, [this] { quest->Progress(1); });
    }
    void RegisterProgressInStorage() override {
        if (tutorialModel) tutorialModel->SetTutorialRewardReceived();
    }
};

}  // namespace game
