/*
 * Follows two windows through their show events. A change of the quests window moves the highlight
 * from its button to the completed quests; the lootbox opening puts a picture on the overlay, and
 * its closing completes the step. The coin reward is handed to the rewards model at the start,
 * before the player can take anything in this step.
 */
#include "quests/tutorial/steps/TutorialStep_GetReward.h"

namespace game {

void TutorialStep_GetReward::OnStart() {
    if (QuestsViewModel* quests = questsViewModel.Get())
        _subscriptions.Add(quests->OnSetShowChanged, [this] { OnShowQuestsViewChanged(); });
    if (LootBoxViewModel* lootBox = lootBoxViewModel.Get())
        _subscriptions.Add(lootBox->OnSetShowChanged, [this] { OnShowLootBoxChanged(); });
    if (RewardsModel* rewards = rewardsModel.Get()) {
        RewardList coins;
        // If the factory returns no reward, the list stays empty and is still handed over.
        if (RewardPtr reward = _rewardFactory.Get(RewardType::Coins, rewardCoinsCount, 0)) coins.push_back(reward);
        rewards->SetPredefinedReward(std::move(coins));
    }
    OverlayOn(tutorialDarkViewModel.Get());
    ButtonHilight(true);
    ShowTaskMessage(LocalizationKeyID::tutorial_takeReward);
}

void TutorialStep_GetReward::OnShowQuestsViewChanged() {
    ButtonHilight(false);
    if (questsViewModel) questsViewModel->HilightCompleatedQuests();
}

void TutorialStep_GetReward::OnShowLootBoxChanged() {
    // One event serves both opening and closing, so the state is read here; a view model that is
    // gone counts as closed.
    if (!lootBoxViewModel || !lootBoxViewModel->Show()) {
        TutorialNextStep();
        return;
    }
    ButtonHilight(false);
    if (TutorialDarkViewModel* dark = tutorialDarkViewModel.Get()) {
        dark->SetStep(LootBoxTutorialMessageStepIndex);
        dark->SetShow(true);
    }
}

void TutorialStep_GetReward::OnEnd() {
    // Has to precede SetShow(false): the window's closing would otherwise call
    // OnShowQuestsViewChanged and light the quests again.
    _subscriptions.Clear();
    if (QuestsViewModel* quests = questsViewModel.Get()) {
        quests->SetShow(false);
        quests->RemoveTutorialHilight();
    }
    ButtonHilight(false);
    OverlayOff(tutorialDarkViewModel.Get());
    HideTaskMessage();
}

}  // namespace game
