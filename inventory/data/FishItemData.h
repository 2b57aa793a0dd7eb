/*
 * Holds one fish definition as it is read from data and hands it out through read-only accessors.
 * The fields listed in FIELDS_EXTEND are filled first; Prepare must then run to derive the text
 * that ID() returns. Ranges are not checked here: FishDataBase::CheckEntries refuses bad entries,
 * and several of the defaults below do not pass it, so a usable fish needs its location, weights
 * and health set.
 */
#pragma once
// A fish: where and on what it bites, its weight range in grams and what each star of it
// is worth.
#include <vector>

#include "inventory/data/FishingEnums.h"
#include "inventory/data/ItemData.h"

namespace game {

struct FishBaitData {
    LocationID locationID = LocationID::None;
    std::vector<BaitID> baits;  // empty: bites on a bare hook
    const std::vector<BaitID>& Baits() const { return baits; }
    FIELDS(FishBaitData, locationID, baits)
};

class FishItemData : public ItemData {
public:
    ItemDataType itemDataType() const override { return ItemDataType::Fish; }
    // Returned by reference, so the text is kept in a member; it is empty until Prepare has run,
    // and the inherited id field is not consulted.
    const std::string& ID() const override { return _idText; }
    std::string Name() const override;
    void Prepare() override;

    FishID fishID() const { return _fishID; }
    const FishBaitData& fishBaitData() const { return _fishBaitData; }
    FishGroupID fishGroupID() const { return _fishGroupID; }
    bool IsSecretFish() const { return _fishGroupID == FishGroupID::SecretFish; }
    int SecretPointsForFish() const { return _secretFishPointsForFish; }
    int SecretPointsPrice() const { return _secretFishPointsPrice; }
    float MinWeight() const { return _minWeight; }
    float MaxWeight() const { return _maxWeight; }
    int RewardForStar() const { return _rewardForStar; }
    int BaseHealth() const { return _baseHealth; }
    float PearlRewardChance() const { return pearlRewardChance; }
    int MinPearlsRewards() const { return minPearlsRewards; }
    int MaxPearlsRewards() const { return maxPearlsRewards; }
    int TryAgainCoinsCostForStar() const { return _tryAgainCostForStar; }
    int TryAgainPearlsCostForStar() const { return _tryAgainPearlsCostForStar; }
    // The switch and its amount are stored apart: StaticTryAgainCoinsCost returns its number even
    // when this is false, so read this first.
    bool UseStaticTryAgainCoinsCost() const { return _useStaticTryAgainCoinsCost; }
    int StaticTryAgainCoinsCost() const { return _staticTryAgainCoinsCost; }
    bool UseStaticTryAgainPearlsCost() const { return _useStaticTryAgainPearlsCost; }
    int StaticTryAgainPearlsCost() const { return _staticTryAgainPearlsCost; }
    bool OverrideDifficulty() const { return _overrideDifficulty; }
    PullDifficulty Difficulty() const { return _difficulty; }
    const std::string& ExtraIcon() const { return _extraIcon; }

    FishID _fishID = FishID::Fish1;
    FishBaitData _fishBaitData;
    FishGroupID _fishGroupID = FishGroupID::DefaultFish;
    int _secretFishPointsForFish = 0;
    int _secretFishPointsPrice = 0;
    // CheckEntries refuses equal bounds, so leaving both at 0 is rejected; 200 to 500 passes.
    float _minWeight = 0;
    float _maxWeight = 0;
    int _rewardForStar = 0;
    int _baseHealth = 0;
    // A fraction from 0 to 1, so 0.25 rather than 25.
    float pearlRewardChance = 0;
    int minPearlsRewards = 1;
    int maxPearlsRewards = 1;
    int _tryAgainCostForStar = 0;
    int _tryAgainPearlsCostForStar = 0;
    bool _useStaticTryAgainCoinsCost = false;
    int _staticTryAgainCoinsCost = 0;
    bool _useStaticTryAgainPearlsCost = false;
    int _staticTryAgainPearlsCost = 0;
    bool _overrideDifficulty = false;
    PullDifficulty _difficulty = PullDifficulty::Normal;
    // Looked up in the sprite library for each fish, just as the ordinary icon is.
    std::string _extraIcon;

    FIELDS_EXTEND(FishItemData, ItemData, _fishID, _fishBaitData, _fishGroupID, _secretFishPointsForFish,
                  _secretFishPointsPrice, _minWeight, _maxWeight, _rewardForStar, _baseHealth, pearlRewardChance,
                  minPearlsRewards, maxPearlsRewards, _tryAgainCostForStar, _tryAgainPearlsCostForStar,
                  _useStaticTryAgainCoinsCost, _staticTryAgainCoinsCost, _useStaticTryAgainPearlsCost,
                  _staticTryAgainPearlsCost, _overrideDifficulty, _difficulty, _extraIcon)

private:
    // Left out of FIELDS_EXTEND because it is derived from _fishID.
    std::string _idText;
};

}  // namespace game
