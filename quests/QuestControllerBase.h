#pragma once
// The part every quest controller shares: on the reward it raises the kind's completion count,
// pays the lootbox of the quest's tier and stops itself; on a reroll it charges the pearls.
// A type's controller calls Activate first and then subscribes to its source, and calls
// Deactivate first and then unsubscribes (its _source bag).
#include <memory>

#include "inventory/rewards/RewardsModel.h"
#include "quests/IQuestController.h"
#include "quests/QuestsCompletionModel.h"
#include "quests/RerollModel.h"

namespace game {

template <class T>
class QuestControllerBase : public IQuestController {
public:
    explicit QuestControllerBase(std::shared_ptr<T> quest) : quest(std::move(quest)) {}

    Inject<RewardsModel> rewardsModel{this};
    Inject<RerollModel> rerollModel{this};
    Inject<QuestsCompletionModel> questsCompletionModel{this};

    void Activate() override {
        _quest.Clear();
        _quest.Add(quest->OnCanTakeReward, [this] { CanTakeReward(); });
        _quest.Add(quest->OnRewardRecived, [this] { ReciveReward(); });
        _quest.Add(quest->OnReroll, [this] { PurchaseReroll(); });
    }
    void Deactivate() override {
        _quest.Clear();
        _source.Clear();
    }
    virtual void RegisterProgressInStorage() = 0;

    T& Quest() const { return *quest; }

protected:
    void CanTakeReward() {}
    void ReciveReward() {
        RegisterProgressInStorage();
        if (rewardsModel) rewardsModel->ReciveReward(quest->tier());
        Deactivate();
    }
    void PurchaseReroll() {
        if (rerollModel) rerollModel->PurchaseReroll();
    }

    std::shared_ptr<T> quest;
    Subscriptions _source;  // the type's event source

private:
    Subscriptions _quest;
};

}  // namespace game
