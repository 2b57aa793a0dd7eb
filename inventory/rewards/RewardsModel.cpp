/*
 * Draws, saves, announces and pays out the one pending lootbox reward. The prizes live twice: as
 * objects in rewards, which listeners and ApplyRewards use, and as plain records in _data, which
 * outlive the run. New, predefined and reloaded rewards all pass through ReciveReward, which
 * writes the records before it raises the event. A draw goes from the provider to a tier's
 * configuration, then per slot through a weighted pick and a random amount to the factory.
 */
#include "inventory/rewards/RewardsModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

// Reports first and erases afterwards, so the index in each message is the prize's place in the
// file: counts 5, -2, 3 give a line for /savebleRewards/1/count. A count of 0 is kept.
void RewardsModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < savebleRewards.size(); ++i) {
        if (savebleRewards[i].count >= 0) continue;
        problems.push_back("/savebleRewards/" + std::to_string(i) + "/count: " + std::to_string(savebleRewards[i].count) +
                           " is below 0, the prize is left out");
    }
    const auto dropped = std::erase_if(savebleRewards, [](const RewardSavebleData& saved) { return saved.count < 0; });
    // Nothing left to give: no empty lootbox is announced at the start.
    if (dropped > 0 && savebleRewards.empty() && hasReward) {
        hasReward = false;
        problems.push_back("/hasReward: no prize is left, the reward is dropped");
    }
}

void RewardsModel::ReciveReward(TierType tier) {
    Init();
    // Without a configuration there is nothing to draw: no reward is saved or announced.
    if (!_hasPredefinedReward && !GetConfigProvider()) {
        Log::Error(Format("No lootbox configuration to draw tier {0} from; no reward is given", tier));
        return;
    }
    {
        // The group ends with this block, so the event below is raised after the save action has
        // closed.
        StorageModel::SaveGroup action(Storage());
        if (!_hasPredefinedReward) rewards = GetRewards(tier);
        _data.hasReward = true;
        _data.ChangeData();
        _data.savebleRewards.clear();
        // A prize the factory gives no record for is still announced and can be applied, but will
        // not come back after a restart.
        for (const auto& reward : rewards)
            if (auto saved = RewardFactory::GetRewardSavebleData(*reward)) _data.savebleRewards.push_back(*saved);
        // The ready list serves one call; the next reward is drawn again unless another list is
        // set.
        _hasPredefinedReward = false;
        _data.rewardTier = tier;
        _data.ChangeData();
    }
    // Listeners get a reference to the member list, which ApplyRewards empties, so one that needs
    // the prizes longer must copy them.
    OnReciveReward.Invoke(rewards, tier);
}

void RewardsModel::SetPredefinedReward(RewardList list) {
    rewards = std::move(list);
    _hasPredefinedReward = true;
}

// Rebuilds the objects before calling ReciveReward, because that call clears the saved records
// being read here. Marking the list as predefined skips both the draw and the need for a
// configuration. Prizes left out here also disappear from the save, since ReciveReward writes the
// list anew.
void RewardsModel::ReceiveSavedReward() {
    Init();
    RewardList rebuilt;
    for (const auto& saved : _data.savebleRewards) {
        if (RewardPtr reward = rewardFactory.Get(saved))
            rebuilt.push_back(std::move(reward));
        else
            Log::Warning(Format("{0}: the saved prize ({1}, {2}, {3}) names nothing the game has; it is left out",
                                _data.RecordName(), static_cast<int>(saved.rewardType), saved.count, saved.id));
    }
    rewards = std::move(rebuilt);
    _hasPredefinedReward = true;
    ReciveReward(_data.rewardTier);
}

void RewardsModel::ApplyRewards() {
    Init();
    StorageModel::SaveGroup action(Storage());
    // The loop runs over a copy, so a prize whose payment leads to a change of rewards cannot
    // upset it.
    const RewardList applying = rewards;
    for (const auto& reward : applying) reward->Apply();
    _data.hasReward = false;
    _data.ChangeData();
    // With the list empty, a second call pays nothing.
    rewards.clear();
}

void RewardsModel::SetHasReward(bool value) {
    _data.hasReward = value;
    _data.ChangeData();
}

// Without a registry or a zones model the game counts as early.
bool RewardsModel::EarlyGame() const {
    ModelsSystem* models = ModelsSystem::Instance();
    const ZonesModel* zones = models ? models->Get<ZonesModel>() : nullptr;
    return !zones || !zones->AnyZoneUnlocked();
}

LootBoxConfigProvider* RewardsModel::GetConfigProvider() const {
    ModelsSystem* models = ModelsSystem::Instance();
    if (!models) return nullptr;
    // Both providers have the same type, so the registry tells them apart by these names, which
    // must match the registered ones.
    return models->Get<LootBoxConfigProvider>(EarlyGame() ? "_earlyGameLootBoxConfigProvider" : "_lootBoxConfigProvider");
}

RewardList RewardsModel::GetRewards(TierType tier) {
    RewardList drawn;
    const LootBoxConfigProvider* provider = GetConfigProvider();
    if (!provider) {
        Log::Error(Format("No lootbox configuration to draw tier {0} from", tier));
        return drawn;
    }
    const LootBoxConfig& config = (*provider)[tier];
    for (int slot = 0; slot < config.slots; ++slot) {
        const IRewardConfig* picked = GetRandomRewardConfig(config);
        // Null means the configuration has no prizes, so the remaining slots would find none
        // either.
        if (!picked) break;
        if (RewardPtr reward = GetRewardFromConfig(*picked)) drawn.push_back(std::move(reward));
    }
    return drawn;
}

const IRewardConfig* RewardsModel::GetRandomRewardConfig(const LootBoxConfig& config) {
    const auto list = config.rewardConfigs();
    if (list.empty()) return nullptr;
    float sum = 0;
    for (const IRewardConfig* entry : list) sum += entry->chanceWeight();
    return PickByWeight(config, Random::Range(0.0f, sum));
}

// With weights 10, 30 and 60 the running totals are 10, 40 and 100: r = 10 takes the first entry,
// r = 25 the second and r = 70 the third. An r above the sum falls through to the last entry.
const IRewardConfig* RewardsModel::PickByWeight(const LootBoxConfig& config, float r) {
    const auto list = config.rewardConfigs();
    if (list.empty()) return nullptr;
    float total = 0;
    for (const IRewardConfig* entry : list) {
        total += entry->chanceWeight();
        if (r <= total) return entry;
    }
    return list.back();
}

RewardPtr RewardsModel::GetRewardFromConfig(const IRewardConfig& config) {
    // The engine's integer range leaves its maximum out.
    const int amount = Random::Range(config.minValue(), config.maxValue() + 1);
    return rewardFactory.Get(config.rewardType(), amount, config.ID());
}

// Uses the default provider even in the early game, and ignores weights and slots: each entry
// appears once, in configuration order, with an amount rolled for show.
RewardList RewardsModel::GetRollingRewards(TierType tier) {
    RewardList strip;
    ModelsSystem* models = ModelsSystem::Instance();
    const auto* provider = models ? models->Get<LootBoxConfigProvider>("_lootBoxConfigProvider") : nullptr;
    if (!provider) return strip;
    for (const IRewardConfig* entry : (*provider)[tier].rewardConfigs())
        if (RewardPtr reward = GetRewardFromConfig(*entry)) strip.push_back(std::move(reward));
    return strip;
}

// Builds two separate sets of copies, one kept for ApplyRewards and one announced, so clearing the
// first leaves the announced list whole. The saved record is not touched.
void RewardsModel::Test_ReciveReward() {
    rewards.clear();
    for (const auto& test : testRewards) rewards.push_back(std::make_shared<TestReward>(test));
    RewardList copy;
    for (const auto& test : testRewards) copy.push_back(std::make_shared<TestReward>(test));
    OnReciveReward.Invoke(copy, testTier);
}

}  // namespace game

REGISTER_COMPONENT(game::RewardsModel)
