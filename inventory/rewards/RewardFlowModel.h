#pragma once
// The after-catch flow's shared flag and events. RewardFlowActive is on while a fish card,
// and after a won pull the journal it leads to, is open; the pull, the rod visuals and the
// lootbox window wait for it to go off.
#include "inventory/data/ItemEnums.h"

namespace game {

class RewardFlowModel : public Behaviour {
public:
    bool RewardFlowActive() const { return _rewardFlowActive; }
    // Stores and always announces, also when the value did not change.
    void SetRewardFlowActive(bool value) {
        _rewardFlowActive = value;
        OnRewardFlowActiveChanged.Invoke();
    }
    void TryAgainByCoins(FishID fishID, int coinsCost) { OnTryAgainByCoins.Invoke(fishID, coinsCost); }
    void CatchByPearls(FishID fishID, int pearlsCost) { OnCatchByPearls.Invoke(fishID, pearlsCost); }

    Event<> OnRewardFlowActiveChanged;
    Event<FishID, int> OnTryAgainByCoins;
    Event<FishID, int> OnCatchByPearls;

private:
    bool _rewardFlowActive = false;
};

}  // namespace game
