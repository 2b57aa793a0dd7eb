/*
 * Rolls the fish's own chance each time givingFishModel raises OnGiveFish and, on a success, adds
 * a random count of pearls to the pearls model.
 */
#include "fishing/rewards/PearlsRewardController.h"

#include <algorithm>
#include <limits>

#include "core/controllers/ControllerTable.h"
#include "core/helpers/Extensions.h"

namespace game {

void PearlsRewardController::Enable() {
    _subscriptions.Clear();
    if (givingFishModel) _subscriptions.Add(givingFishModel->OnGiveFish, [this] { TryReceivePearlsReward(); });
}

void PearlsRewardController::TryReceivePearlsReward() {
    const auto fish = givingFishModel ? givingFishModel->FishToGiveData() : nullptr;
    if (!fish || !pearlsModel) return;
    if (!Extensions::IsPositiveDiceRoll(fish->PearlRewardChance(), "PearlRewardChance")) return;
    // Both bounds count; the engine's integer range leaves its maximum out.
    const int high = std::min(fish->MaxPearlsRewards(), std::numeric_limits<int>::max() - 1);
    // The + 1 lets the maximum itself be drawn: bounds of 2 and 5 become Range(2, 6), giving 2 to
    // 5. Capping high one below the largest int keeps that + 1 from overflowing.
    const int count = Random::Range(fish->MinPearlsRewards(), high + 1);
    pearlsModel->AddPearls(count, AddPearlsType::CatchFishReward);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::PearlsRewardController, game::PearlsRewardController)
