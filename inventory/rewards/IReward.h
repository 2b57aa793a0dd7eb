#pragma once
// One prize of a lootbox. Applying it puts the prize into the matching model through its
// own handler; a savable one also names itself as (kind, count, id) for the saved reward.
#include <memory>
#include <string>
#include <vector>

#include "inventory/rewards/RewardType.h"

namespace game {

class IReward {
public:
    virtual ~IReward() = default;
    // Identifies the prize among others (the roulette matches by it); never shown.
    virtual const std::string& Name() const = 0;
    virtual const std::string& Icon() const = 0;  // sprite name
    virtual int Counter() const = 0;
    virtual RarityType Rarity() const = 0;
    virtual void Apply() = 0;
};

class IRewardSavableData {
public:
    virtual ~IRewardSavableData() = default;
    virtual RewardType GetRewardType() const = 0;
    virtual int Count() const = 0;
    virtual int RewardID() const = 0;
};

template <class T>
class IApplyRewardHandler {
public:
    virtual ~IApplyRewardHandler() = default;
    virtual void Apply(const T& reward) = 0;
};

class RewardBase : public IReward, public IRewardSavableData {
public:
    RewardBase(std::string name, std::string icon, int counter, RarityType rarity)
        : name(std::move(name)), icon(std::move(icon)), counter(counter), rarity(rarity) {}

    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return icon; }
    int Counter() const override { return counter; }
    RarityType Rarity() const override { return rarity; }
    int Count() const override { return counter; }
    int RewardID() const override { return 0; }

protected:
    std::string name;
    std::string icon;
    int counter = 0;
    RarityType rarity = RarityType::Eazy;
};

using RewardPtr = std::shared_ptr<IReward>;
using RewardList = std::vector<RewardPtr>;

}  // namespace game
