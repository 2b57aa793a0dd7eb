/*
 * Turns a kind, an amount and an item id into a prize, and a savable prize back into those three
 * values. Rod cards, coins and pearls have constant names and the Eazy rarity; baits, boosters and
 * tools take their name, icon and rarity from the item data. Get also remembers its request for
 * the Last getters.
 */
#include "inventory/rewards/RewardFactory.h"

#include <algorithm>

#include "inventory/data/ItemDbModel.h"
#include "inventory/rewards/RewardKinds.h"

namespace game {

namespace {

std::string IconOf(const ItemDbModel* items, IconID id) {
    // An empty icon name stands for missing item data or a missing icon, so the prize can still be
    // built.
    if (!items) return {};
    const auto icon = items->GetIcon(id);
    return icon ? icon->Icon() : std::string();
}

// An item's tier read as a rarity. Tiers run past the last rarity (a tier-3 booster), so
// they stop at Rare rather than naming a colour the roulette does not have.
RarityType RarityOfTier(TierType tier) {
    const int rarity = RewardFactory::GetRarityByTier(static_cast<int>(tier));
    return static_cast<RarityType>(std::clamp(rarity, 0, static_cast<int>(RarityType::Rare)));
}

}  // namespace

RewardPtr RewardFactory::Get(RewardType type, int amount, int itemId) {
    if (amount < 0) return nullptr;  // a reward never takes away
    // Stored before the item lookup: a negative amount leaves the previous request in place, while
    // an unknown item id replaces it even though the result is null.
    rewardType = type;
    count = amount;
    id = itemId;
    const ItemDbModel* items = ItemDbModel::Find();
    switch (type) {
        case RewardType::RodCards:
            return std::make_shared<RodCardsReward>(RodCardsName, IconOf(items, IconID::rodCard), amount, RarityType::Eazy);
        case RewardType::Coins:
            return std::make_shared<CoinReward>(CoinName, IconOf(items, IconID::coin), amount, RarityType::Eazy);
        case RewardType::Pearls:
            return std::make_shared<PearlsReward>(PearlName, IconOf(items, IconID::pearl), amount, RarityType::Eazy);
        case RewardType::Bait: {
            // Without item data the three item kinds give null, unlike the fixed kinds above,
            // which lose only their icon.
            const auto data = items ? items->GetBaitData(static_cast<BaitID>(itemId)) : nullptr;
            if (!data) return nullptr;
            return std::make_shared<BaitReward>(data->name, data->Icon(), amount, RarityOfTier(data->Tier()),
                                                static_cast<BaitID>(itemId));
        }
        case RewardType::Booster: {
            const auto data = items ? items->GetBoosterData(static_cast<BoosterID>(itemId)) : nullptr;
            if (!data) return nullptr;
            return std::make_shared<BoosterReward>(data->name, data->Icon(), amount, RarityOfTier(data->Tier()),
                                                   static_cast<BoosterID>(itemId));
        }
        case RewardType::Tools: {
            const auto data = items ? items->GetToolData(static_cast<ToolID>(itemId)) : nullptr;
            if (!data) return nullptr;
            return std::make_shared<ToolsReward>(data->name, data->Icon(), amount, RarityOfTier(data->Tier()),
                                                 static_cast<ToolID>(itemId));
        }
    }
    // Reached by a value that none of the cases names, such as an out-of-range number cast to
    // RewardType.
    return nullptr;
}

std::optional<RewardSavebleData> RewardFactory::GetRewardSavebleData(const IReward& reward) {
    // IRewardSavableData is not a base of IReward, so the cast depends on the object's real type;
    // anything derived from RewardBase has both.
    const auto* savable = dynamic_cast<const IRewardSavableData*>(&reward);
    if (!savable) return std::nullopt;
    return RewardSavebleData{savable->GetRewardType(), savable->Count(), savable->RewardID()};
}

}  // namespace game
