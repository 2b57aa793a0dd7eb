/*
 * Rates how hard a fish is to pull by how long the rod would need to bring its health to zero.
 * GetDifficalty takes the first answer it finds: a predefined level, Hard for no fish, the fish's
 * own override, then the computed kill time. Health, hit delay, rod attack and thresholds come
 * from other scene models, with fallbacks where one is absent.
 */
#include "fishing/difficulty/FishingDifficultyModel.h"

#include <cmath>
#include <limits>

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/rods/FishingRodsModel.h"

namespace game {
namespace {

// Asks the models system first and searches the scene only if that has no such model; the result
// can still be null.
template <class T>
T* SceneModel() {
    if (auto* models = ModelsSystem::Instance())
        if (T* model = models->Get<T>()) return model;
    return SceneManager::FindObjectOfType<T>();
}

}  // namespace

PullDifficulty FishingDifficultyModel::KillTimeDifficulty(int health, int rodAttack, float damageDelay,
                                                           const PullDifficultyConfig& thresholds) {
    // T = H / (A / D); an attack of 0 never kills: Hard.
    const double attackPerSecond = static_cast<double>(rodAttack) / static_cast<double>(damageDelay);
    const double killTime = attackPerSecond > 0 ? static_cast<double>(health) / attackPerSecond
                                                : std::numeric_limits<double>::infinity();
    // Both limits are exclusive, so a time equal to one falls into the harder level. Health 300,
    // attack 50 and a delay of 2 give 25 per second and 12 seconds: Normal with limits of 10 and
    // 20.
    if (killTime < thresholds.normaDifficultyTime) return PullDifficulty::Easy;
    if (killTime < thresholds.hardDifficultyTime) return PullDifficulty::Normal;
    return PullDifficulty::Hard;
}

int FishingDifficultyModel::RodAttack() const {
    // A supplied function wins over the rods model, and the first rod of the database comes last.
    // With none of them the attack is 0, which rates as Hard.
    if (_rodAttack) return _rodAttack();
    if (const FishingRodsModel* rods = SceneModel<FishingRodsModel>()) return rods->RodAttack();
    if (ItemDbModel* items = ItemDbModel::Find()) {
        const auto& rods = items->GetFishingRodDataBase().Datas();
        if (!rods.empty()) return rods.front()->attackPoints;
    }
    return 0;
}

PullDifficulty FishingDifficultyModel::GetDifficalty(const InventoryItemPtr& fish) {
    if (_predefinedDifficulty) return *_predefinedDifficulty;
    if (!fish) return PullDifficulty::Hard;
    if (auto data = fish->GetItemData<FishItemData>(); data && data->OverrideDifficulty()) return data->Difficulty();

    const FishHealthModeModel* health = SceneModel<FishHealthModeModel>();
    // Without a health model the rod is taken to hit once per second.
    const float delay = health ? health->DamageDelay() : 1.0f;
    const FishingModel* fishing = SceneModel<FishingModel>();
    const PullDifficultyConfig& thresholds = fishing ? fishing->GetPullDifficultyConfig() : pullDifficultyConfig;
    return KillTimeDifficulty(FishSavableData(fish).Health(), RodAttack(), delay, thresholds);
}

const PullDifficultyData* FishingDifficultyModel::GetDifficultyData(const InventoryItemPtr& fish) {
    return pullDifficultyConfig.GetPullDifficultyData(GetDifficalty(fish));
}

}  // namespace game

REGISTER_COMPONENT(game::FishingDifficultyModel)
