#pragma once
// Upgrade the rod once. A quest reward that can be taken comes first: the quests window opens
// with it lit. Once the rod's cards suffice and nothing covers the screen, the coins are
// topped up to the upgrade's price and the rods window's upgrade button lights up over the
// overlay. The rod's first level up ends the step, and with it the tutorial.
#include "core/views/ViewsStateModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsViewModel.h"
#include "quests/QuestModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "quests/window/QuestsViewModel.h"

namespace game {

class TutorialStep_UpgradeFishingRod : public TutorialStepBase {
public:
    Inject<ViewsStateModel> viewsStateModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<RodsViewModel> rodsViewModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<QuestModel> questModel{this};
    Inject<QuestsViewModel> questsViewModel{this};
    Inject<LootBoxViewModel> lootBoxViewModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void ProcessState();
    void HandleLootboxFlow();
    void CheckConditions();
    bool RewardAvaliable() const { return questModel && questModel->AvaliableReward(); }
};

}  // namespace game
