#pragma once
// One handler per prize kind: each puts its prize into the model that owns it, found
// through the model registry (handlers are plain objects, never injected).
#include "inventory/rewards/RewardKinds.h"

namespace game {

class ApplyExperianceRewardHandler : public IApplyRewardHandler<RodCardsReward> {
public:
    // Rod cards; nothing at the rod's last level.
    void Apply(const RodCardsReward& reward) override;
};

class ApplyCoinRewardHandler : public IApplyRewardHandler<CoinReward> {
public:
    void Apply(const CoinReward& reward) override;
};

class ApplyPearlsRewardHandler : public IApplyRewardHandler<PearlsReward> {
public:
    void Apply(const PearlsReward& reward) override;
};

class ApplyBoosterRewardHandler : public IApplyRewardHandler<BoosterReward> {
public:
    // Whatever does not fit the booster inventory is lost without a message.
    void Apply(const BoosterReward& reward) override;
};

class ApplyToolsRewardHandler : public IApplyRewardHandler<ToolsReward> {
public:
    void Apply(const ToolsReward& reward) override;
};

class ApplyBaitReawrdHandler : public IApplyRewardHandler<BaitReward> {
public:
    // What does not fit the bait inventory: a warning, the bait panel's notice, and one
    // auto-pickup bait per unit dropped in front of the player.
    void Apply(const BaitReward& reward) override;

private:
    static void DropLeftovers(BaitID bait, int count);
};

class ApplyTestRewardHandler : public IApplyRewardHandler<TestReward> {
public:
    void Apply(const TestReward& reward) override;
};

}  // namespace game
