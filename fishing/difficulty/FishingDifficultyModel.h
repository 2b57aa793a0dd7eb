#pragma once
// How hard one pull is: a predefined difficulty (the tutorial) wins over a fish's own,
// which wins over the one computed from the fish's kill time, and the tutorial's
// overrides of the pull. Nothing is saved.
//
// The kill time is the fish's health over the rod's attack per second (attack over the
// damage delay); below the fishing model's normaDifficultyTime it is Easy, below
// hardDifficultyTime Normal, else Hard. The rod's attack is the rods model's, for the
// player's current level (a source set with SetRodAttackSource wins; a scene without the
// rods model uses the first rod of the item data).
#include <functional>
#include <optional>

#include "fishing/difficulty/PullDifficultyConfig.h"
#include "inventory/items/InventoryItem.h"

namespace game {

class FishingModel;
class FishHealthModeModel;

class FishingDifficultyModel : public Behaviour {
public:
    const PullDifficultyConfig& GetPullDifficultyConfig() const { return pullDifficultyConfig; }

    const std::optional<PullDifficulty>& PredefinedDifficulty() const { return _predefinedDifficulty; }
    bool IsImpossibleToWin() const { return _isImpossibleToWin; }
    bool IsImpossibleToLose() const { return _isImpossibleToLose; }
    bool IsFishingRodDamageBlocked() const { return _isFishingRodDamageBlocked; }
    const std::optional<float>& FishHealthMultiplier() const { return _fishHealthMultiplier; }
    bool IsBoosterInstantKill() const { return _isBoosterInstantKill; }

    void SetPredefinedDifficulty(PullDifficulty difficulty) { _predefinedDifficulty = difficulty; }
    void RemovePredefinedDifficulty() { _predefinedDifficulty.reset(); }
    void SetFishHealthMultiplier(float multiplier) { _fishHealthMultiplier = multiplier; }
    void RemoveFishHealthMulitplire() { _fishHealthMultiplier.reset(); }
    void SetBlockFishingRodDamage(bool block) { _isFishingRodDamageBlocked = block; }
    void SetImpossibleToWin(bool impossible) { _isImpossibleToWin = impossible; }
    void SetImpossibleToLose(bool impossibleToLose) { _isImpossibleToLose = impossibleToLose; }
    void SetBoosterInstantKill(bool value) { _isBoosterInstantKill = value; }

    // The hooked fish's difficulty, computed at the start of each pull.
    PullDifficulty GetDifficalty(const InventoryItemPtr& fish);
    // The tension pull's row for it (every difficulty has one: the asset is checked at load).
    const PullDifficultyData* GetDifficultyData(const InventoryItemPtr& fish);

    // The kill time's difficulty for a health, an attack and a delay, on given thresholds.
    static PullDifficulty KillTimeDifficulty(int health, int rodAttack, float damageDelay,
                                             const PullDifficultyConfig& thresholds);

    void SetRodAttackSource(std::function<int()> source) { _rodAttack = std::move(source); }

    FIELDS(FishingDifficultyModel, pullDifficultyConfig)

private:
    int RodAttack() const;

    PullDifficultyConfig pullDifficultyConfig;
    std::optional<PullDifficulty> _predefinedDifficulty;
    bool _isImpossibleToWin = false;
    bool _isImpossibleToLose = false;
    bool _isFishingRodDamageBlocked = false;
    std::optional<float> _fishHealthMultiplier;
    bool _isBoosterInstantKill = false;
    std::function<int()> _rodAttack;
};

}  // namespace game
