#pragma once
// The one pending lootbox reward: drawn for a tier (or set before as a ready list), saved so
// that it survives a restart, announced, and applied when the player takes it.
//
// Receiving and applying are each saved as one action: the pending reward is on disk before
// it is announced, and applying commits the prizes together with "no reward pending", so a
// crash never loses a reward nor pays it twice.
#include <vector>

#include "core/frameloop/InitableModel.h"
#include "inventory/rewards/LootBoxConfig.h"
#include "inventory/rewards/RewardFactory.h"
#include "inventory/rewards/RewardKinds.h"

namespace game {

class RewardsModel : public InitableModel<RewardsModel> {
public:
    struct Data : DataBase {
        bool hasReward = false;
        TierType rewardTier = TierType::tier1;
        std::vector<RewardSavebleData> savebleRewards;
        // A prize of a negative count is left out.
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, hasReward, rewardTier, savebleRewards)
    };
    game::DataBase* GetDataBase() override { return &_data; }

    // Quests, the tutorial and the developer panel pay a lootbox of a tier here.
    void ReciveReward(TierType tier);
    // The next ReciveReward takes these prizes instead of a draw.
    void SetPredefinedReward(RewardList rewards);
    // Announces the saved reward again, as it was, without a new draw.
    void ReceiveSavedReward();
    void ApplyRewards();

    bool HasReward() const { return _data.hasReward; }
    void SetHasReward(bool value);
    TierType RewardTier() const { return _data.rewardTier; }
    void SetRewardTier(TierType tier) { _data.rewardTier = tier; }
    const std::vector<RewardSavebleData>& SavebleRewards() const { return _data.savebleRewards; }
    void SetSavebleRewards(std::vector<RewardSavebleData> rewards) { _data.savebleRewards = std::move(rewards); }
    bool HasPredefinedReward() const { return _hasPredefinedReward; }
    const RewardList& Rewards() const { return rewards; }
    Data& GetData() { return _data; }
    RewardFactory& GetRewardFactory() { return rewardFactory; }

    // True until the first zone is bought: the draw then uses the early game's configurations.
    bool EarlyGame() const;
    LootBoxConfigProvider* GetConfigProvider() const;
    // The lootbox draw: `slots` independent weighted picks of the tier's configuration.
    RewardList GetRewards(TierType tier);
    // One weighted pick, or null for a configuration without prizes.
    static const IRewardConfig* GetRandomRewardConfig(const LootBoxConfig& config);
    // The pick for a draw r in [0, sum of weights]: the first config whose running total of
    // weights reaches r, else the last one.
    static const IRewardConfig* PickByWeight(const LootBoxConfig& config, float r);
    // An amount from minValue to maxValue, both included.
    RewardPtr GetRewardFromConfig(const IRewardConfig& config);
    // One prize per entry of the default provider's configuration, to decorate the roulette.
    RewardList GetRollingRewards(TierType tier);

    // Developer hook: announces the editor's test prizes; nothing is saved.
    void Test_ReciveReward();
    std::vector<TestReward> testRewards;
    TierType testTier = TierType::tier1;

    Event<const RewardList&, TierType> OnReciveReward;

    FIELDS(RewardsModel, _data, testRewards, testTier)

private:
    StorageModel* Storage() const { return GetStorageModel(); }

    Data _data;
    RewardList rewards;
    RewardFactory rewardFactory;
    bool _hasPredefinedReward = false;
};

}  // namespace game
