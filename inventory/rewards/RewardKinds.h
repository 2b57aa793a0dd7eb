/*
 * Carries a prize's amount, look and item ID in one object that can pay itself out through a
 * common Apply. Kinds that name an item add an ID field and report it twice: typed through Id for
 * their handler, and as an int through RewardID. Kind, amount and that int match the fields of
 * RewardSavebleData, while name, icon and rarity are not part of a save.
 */
#pragma once
// The six savable prize kinds and the editor's test prize. Each Apply hands the prize to a
// new handler of its kind (RewardHandlers.h).
#include "inventory/data/ItemEnums.h"
#include "inventory/rewards/IReward.h"

namespace game {

// The cards go to the player's one rod, so no item ID is needed and the base constructors are
// inherited as they are.
class RodCardsReward : public RewardBase {
public:
    using RewardBase::RewardBase;
    RewardType GetRewardType() const override { return RewardType::RodCards; }
    void Apply() override;
};

class CoinReward : public RewardBase {
public:
    using RewardBase::RewardBase;
    RewardType GetRewardType() const override { return RewardType::Coins; }
    void Apply() override;
};

class PearlsReward : public RewardBase {
public:
    using RewardBase::RewardBase;
    RewardType GetRewardType() const override { return RewardType::Pearls; }
    void Apply() override;
};

class BaitReward : public RewardBase {
public:
    BaitReward(std::string name, std::string icon, int counter, RarityType rarity, BaitID id)
        : RewardBase(std::move(name), std::move(icon), counter, rarity), id(id) {}
    RewardType GetRewardType() const override { return RewardType::Bait; }
    // The same number can also be a BoosterID or a ToolID, so it means something only together
    // with the reward type.
    int RewardID() const override { return static_cast<int>(id); }
    BaitID Id() const { return id; }
    void Apply() override;

private:
    BaitID id;
};

class BoosterReward : public RewardBase {
public:
    BoosterReward(std::string name, std::string icon, int counter, RarityType rarity, BoosterID id)
        : RewardBase(std::move(name), std::move(icon), counter, rarity), id(id) {}
    RewardType GetRewardType() const override { return RewardType::Booster; }
    int RewardID() const override { return static_cast<int>(id); }
    BoosterID Id() const { return id; }
    void Apply() override;

private:
    BoosterID id;
};

class ToolsReward : public RewardBase {
public:
    ToolsReward(std::string name, std::string icon, int counter, RarityType rarity, ToolID toolId)
        : RewardBase(std::move(name), std::move(icon), counter, rarity), toolId(toolId) {}
    RewardType GetRewardType() const override { return RewardType::Tools; }
    int RewardID() const override { return static_cast<int>(toolId); }
    ToolID Id() const { return toolId; }
    void Apply() override;

private:
    ToolID toolId;
};

// Filled in the editor; never saved. Applying it only logs.
class TestReward : public IReward {
public:
    // Replaces all four fields at once. The this-> is needed because the parameters hide the
    // fields of the same names.
    void SetData(std::string name, std::string icon, int counter, RarityType rarity) {
        this->name = std::move(name);
        this->icon = std::move(icon);
        this->counter = counter;
        this->rarity = rarity;
    }
    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return icon; }
    int Counter() const override { return counter; }
    RarityType Rarity() const override { return rarity; }
    void Apply() override;

    std::string name;
    std::string icon;
    int counter = 0;
    RarityType rarity = RarityType::Eazy;
    FIELDS(TestReward, name, icon, counter, rarity)
};

}  // namespace game
