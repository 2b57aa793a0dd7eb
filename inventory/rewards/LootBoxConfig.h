#pragma once
// What one lootbox of a tier pays: how many slots, and per prize its weight in the draw and
// its amount range. Both providers (the default one and the early game's, used until the
// first zone is bought) hold one configuration for each of the four tiers.
//
// Scene data: { "type": "LootBoxConfigProvider", "_data": "rewards/LootBoxConfigs.json" }
// The file: { "tier1": { "slots": 2, "rodCards": { "_chanceWeight": 1, "_minValue": 1,
//             "_maxValue": 2 }, "coin": {...}, "pearls": {...}, "baits": [ { ..., "_id": "worms_1" } ],
//             "boosters": [...], "tools": [...] }, "tier2": ..., "tier3": ..., "tier4": ... }
// Loading refuses a missing tier, a negative weight, a minimum above its maximum and a
// negative slot count, naming the file and entry.
#include <array>
#include <vector>

#include "inventory/data/ItemEnums.h"
#include "inventory/rewards/RewardType.h"

namespace game {

class IRewardConfig {
public:
    virtual ~IRewardConfig() = default;
    virtual float chanceWeight() const = 0;
    virtual RewardType rewardType() const = 0;
    virtual int minValue() const = 0;
    virtual int maxValue() const = 0;
    virtual int ID() const = 0;
};

struct RewardConfigBase : IRewardConfig {
    float _chanceWeight = 0;
    int _minValue = 0;
    int _maxValue = 0;
    float chanceWeight() const override { return _chanceWeight; }
    int minValue() const override { return _minValue; }
    int maxValue() const override { return _maxValue; }
    int ID() const override { return 0; }
    // Checks the weight and the amount range.
    void Validate(ReadContext& context) const;
};

template <RewardType Kind>
struct AmountRewardConfig : RewardConfigBase {
    RewardType rewardType() const override { return Kind; }
    FIELDS(AmountRewardConfig, _chanceWeight, _minValue, _maxValue)
};
using RodCardsRewardConfig = AmountRewardConfig<RewardType::RodCards>;
using CoinsRewardConfig = AmountRewardConfig<RewardType::Coins>;
using PearlsRewardConfig = AmountRewardConfig<RewardType::Pearls>;

template <RewardType Kind, class Id>
struct ItemRewardConfig : RewardConfigBase {
    ItemRewardConfig() = default;
    explicit ItemRewardConfig(Id id) : _id(id) {}
    Id _id{};
    RewardType rewardType() const override { return Kind; }
    int ID() const override { return static_cast<int>(_id); }
    FIELDS(ItemRewardConfig, _chanceWeight, _minValue, _maxValue, _id)
};
using BaitRewardConfig = ItemRewardConfig<RewardType::Bait, BaitID>;
using BoosterRewardConfig = ItemRewardConfig<RewardType::Booster, BoosterID>;
using ToolsRewardConfig = ItemRewardConfig<RewardType::Tools, ToolID>;

struct LootBoxConfig {
    int slots = 1;
    RodCardsRewardConfig rodCards;
    CoinsRewardConfig coin;
    PearlsRewardConfig pearls;
    std::vector<BaitRewardConfig> baits;
    std::vector<BoosterRewardConfig> boosters;
    std::vector<ToolsRewardConfig> tools;

    // Rod cards, coins, pearls, then the baits, boosters and tools in list order.
    std::vector<const IRewardConfig*> rewardConfigs() const;

    // Authoring helpers: one config per member (weights and amounts 0), or the list rebuilt
    // in member order keeping the first config of each member.
    void ResetBaits();
    void ResetBoosters();
    void AddMissingBaitsIds();
    void AddMissingBoosterIds();
    // Logs each bait member without a config, or that the configs are valid.
    bool ValidateBaits() const;

    void Validate(ReadContext& context) const;
    FIELDS(LootBoxConfig, slots, rodCards, coin, pearls, baits, boosters, tools)
};

// The four tiers' configurations.
struct LootBoxConfigTable {
    std::array<LootBoxConfig, 4> tiers;
};

class LootBoxConfigProvider : public Behaviour {
public:
    // The tier's configuration; tier1..tier4 only (std::out_of_range otherwise).
    const LootBoxConfig& operator[](TierType tier) const;
    LootBoxConfig& At(TierType tier);
    FIELDS(LootBoxConfigProvider, _data)

private:
    LootBoxConfigTable _data;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::LootBoxConfig> {
    static void Read(game::LootBoxConfig& value, const Json& json, ReadContext& context);
    static void Write(const game::LootBoxConfig& value, Json& json);
};
template <>
struct JsonTraits<game::LootBoxConfigTable> {
    // An inline object of the four tiers, or the path of its file under data/.
    static void Read(game::LootBoxConfigTable& value, const Json& json, ReadContext& context);
    static void Write(const game::LootBoxConfigTable& value, Json& json);
};
}  // namespace engine
