#pragma once
// Sell every fish to the trader: while the fish window is open at the trader, its sell button
// lights up over the overlay; the sale that leaves the fish inventory empty ends the step.
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/trade/TradeModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"

namespace game {

class TutorialStep_SellAllFish : public TutorialStepBase {
public:
    Inject<TradeModel> tradeModel{this};
    Inject<InventoryViewModel> inventoryViewModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void ProcessState();
    void FishSoldHandler();
};

}  // namespace game
