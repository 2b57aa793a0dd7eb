#pragma once
// Catch with the selected bait, or pay for a retry: the chain first leads to a bait and its
// selection; the fish card offers no retry for pearls, and when it opens the coins are topped
// up to the retry's price and the retry button lights up. A fish given or a paid retry ends
// the step.
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoViewModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "quests/tutorial/steps/TutorialStepsChain_GetBaits_SelectBait_StartFishing.h"

namespace game {

class TutorialStep_CatchFishWithBait : public TutorialStepBase {
public:
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishInfoViewModel> fishInfoViewModel{this};
    Inject<InventoryBitesViewModel> inventoryBitesViewModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};
    Inject<CoinsModel> coinsModel{this};

    const TutorialStepsChain_GetBaits_SelectBait_StartFishing& Chain() const { return _chain; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void RewardScreenHandler();
    void GuarantyEnoughCoinsToTryAgain();

    TutorialStepsChain_GetBaits_SelectBait_StartFishing _chain;
};

}  // namespace game
