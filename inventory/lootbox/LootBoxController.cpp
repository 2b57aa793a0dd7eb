/*
 * Carries a reward from the rewards model to the window and back. A received list waits in a
 * coroutine until the reward flow is idle, becomes the window's data, and then the show flag goes
 * up. The take request returns through the view model, applies the prizes and lowers the flag.
 */
#include "inventory/lootbox/LootBoxController.h"

#include "core/controllers/ControllerTable.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"

namespace game {

void LootBoxController::Enable() {
    // Cleared first so that enabling twice leaves one handler of each kind; two take handlers
    // would apply the prizes twice.
    _subscriptions.Clear();
    UpdateViewVisible();
    if (lootBoxViewModel) {
        _subscriptions.Add(lootBoxViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        _subscriptions.Add(lootBoxViewModel->OnTakeReward, [this] { TakeRewardHandler(); });
    }
    if (rewardsModel)
        _subscriptions.Add(rewardsModel->OnReciveReward,
                           [this](const RewardList& rewards, TierType tier) { OnReciveReward(rewards, tier); });
}

void LootBoxController::Disable() {
    _subscriptions.Clear();
    Hide();
}

void LootBoxController::OnReciveReward(const RewardList& rewards, TierType tier) {
    if (coroutineModel)
        coroutineModel->InitCoroutine(PresentRewards(rewards, tier));
    else
        Log::Error("LootBoxController: no CoroutineModel to present the rewards with");
}

// The list is taken by value: the coroutine can resume long after the event's reference has ended.
Routine LootBoxController::PresentRewards(RewardList rewards, TierType tier) {
    RewardFlowModel* flow = rewardFlowModel.Get();
    auto idle = [flow] { return !flow || !flow->RewardFlowActive(); };
    co_await Wait::Until(idle);
    // The data goes in before SetShow, which raises its event at once.
    data = std::make_shared<LootBoxViewControllerData>(std::move(rewards), tier);
    if (lootBoxViewModel) lootBoxViewModel->SetShow(true);
}

void LootBoxController::TakeRewardHandler() {
    {
        ModelsSystem* models = ModelsSystem::Instance();
        StorageModel::SaveGroup action(models ? models->Get<StorageModel>() : nullptr);
        if (lootBoxInventoryModel) lootBoxInventoryModel->ItemsContainer().ClearCells();
        if (rewardsModel) rewardsModel->ApplyRewards();
    }
    // The save group's scope has closed by here, before the window lets go of its data.
    data.reset();
    if (lootBoxViewModel) lootBoxViewModel->SetShow(false);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::LootBoxController, game::LootBoxController)
