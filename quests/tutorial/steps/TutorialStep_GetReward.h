#pragma once
// Take a quest's reward: the quests button lights up, the window lights the quests whose
// reward can be taken, and the reward taken pays 10 coins in place of a draw. The lootbox
// opening shows the overlay's lootbox picture; its closing ends the step.
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/rewards/RewardFactory.h"
#include "inventory/rewards/RewardsModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "quests/window/QuestsButtonViewModel.h"
#include "quests/window/QuestsViewModel.h"

namespace game {

class TutorialStep_GetReward : public TutorialStepBase {
public:
    static constexpr int rewardCoinsCount = 10;
    static constexpr int LootBoxTutorialMessageStepIndex = 8;

    Inject<QuestsButtonViewModel> questsButtonViewModel{this};
    Inject<QuestsViewModel> questsViewModel{this};
    Inject<LootBoxViewModel> lootBoxViewModel{this};
    Inject<RewardsModel> rewardsModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnShowQuestsViewChanged();
    void OnShowLootBoxChanged();
    void ButtonHilight(bool on) {
        if (questsButtonViewModel) questsButtonViewModel->SetTutorialHilight(on);
    }

    RewardFactory _rewardFactory;
};

}  // namespace game
