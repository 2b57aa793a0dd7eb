#pragma once
// Opens the lootbox window for each reward received, once the after-catch flow is idle,
// and applies the prizes when the player takes them: the emptied lootbox contents and the
// prizes are saved as one action.
#include <memory>

#include "core/frameloop/CoroutineModel.h"
#include "core/views/ViewEnableController.h"
#include "inventory/lootbox/LootBoxControllerData.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/models/LootBoxInventoryModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rewards/RewardsModel.h"

namespace game {

class LootBoxController : public ViewEnableController<LootBoxView> {
public:
    Inject<LootBoxInventoryModel> lootBoxInventoryModel{this};
    Inject<LootBoxViewModel> lootBoxViewModel{this};
    Inject<RewardsModel> rewardsModel{this};
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Disable() override;

    const std::shared_ptr<LootBoxViewControllerData>& CurrentData() const { return data; }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::LootBoxConfig; }
    bool IsCanShow() const override { return lootBoxViewModel && lootBoxViewModel->Show(); }
    std::shared_ptr<IDataViewController> Data() const override { return data; }

private:
    void OnReciveReward(const RewardList& rewards, TierType tier);
    Routine PresentRewards(RewardList rewards, TierType tier);
    void TakeRewardHandler();

    std::shared_ptr<LootBoxViewControllerData> data;
    Subscriptions _subscriptions;
};

}  // namespace game
