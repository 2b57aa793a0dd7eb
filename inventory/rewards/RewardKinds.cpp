/*
 * Connects each prize kind to its handler. The bodies stand here because RewardHandlers.h includes
 * RewardKinds.h, so the header cannot include it back.
 */
#include "inventory/rewards/RewardKinds.h"

#include "inventory/rewards/RewardHandlers.h"

namespace game {

void RodCardsReward::Apply() { ApplyExperianceRewardHandler().Apply(*this); }
void CoinReward::Apply() { ApplyCoinRewardHandler().Apply(*this); }
void PearlsReward::Apply() { ApplyPearlsRewardHandler().Apply(*this); }
void BaitReward::Apply() { ApplyBaitReawrdHandler().Apply(*this); }
void BoosterReward::Apply() { ApplyBoosterRewardHandler().Apply(*this); }
void ToolsReward::Apply() { ApplyToolsRewardHandler().Apply(*this); }
void TestReward::Apply() { ApplyTestRewardHandler().Apply(*this); }

}  // namespace game
