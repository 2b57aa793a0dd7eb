/*
 * Pays out each kind of prize by passing its amount, and its item ID where it has one, to the
 * model that keeps such items. Apart from the test handler, each Apply looks its model up at the
 * moment of payment, and a missing model costs the player that prize without stopping the ones
 * after it. Baits alone have a second path: what their inventory refuses goes on to DropLeftovers.
 */
#include "inventory/rewards/RewardHandlers.h"

#include "core/injection/ModelsSystem.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

namespace {

// Looks the model up afresh at each call and logs the missing type by name. It still returns null
// then, so callers must test the result.
template <class T>
T* ModelOf() {
    ModelsSystem* models = ModelsSystem::Instance();
    T* model = models ? models->Get<T>() : nullptr;
    if (!model) Log::Error("A reward found no " + ComponentTypeName<T>() + " in the model registry");
    return model;
}

}  // namespace

void ApplyExperianceRewardHandler::Apply(const RodCardsReward& reward) {
    if (auto* rods = ModelOf<FishingRodsModel>()) rods->AddRodCrads(reward.Counter());
}

void ApplyCoinRewardHandler::Apply(const CoinReward& reward) {
    if (auto* coins = ModelOf<CoinsModel>()) coins->AddCoins(reward.Counter(), AddCoinsType::LootboxReward);
}

void ApplyPearlsRewardHandler::Apply(const PearlsReward& reward) {
    if (auto* pearls = ModelOf<PearlsModel>()) pearls->AddPearls(reward.Counter(), AddPearlsType::LootboxReward);
}

void ApplyBoosterRewardHandler::Apply(const BoosterReward& reward) {
    int left = 0;
    if (auto* boosters = ModelOf<BoostersModel>()) boosters->TryAddBooster(reward.Id(), reward.Counter(), left);
}

void ApplyToolsRewardHandler::Apply(const ToolsReward& reward) {
    auto* tools = ModelOf<InventoryToolsModel>();
    const ItemDbModel* items = ItemDbModel::Find();
    const auto data = items ? items->GetToolData(reward.Id()) : nullptr;
    // A missing tools model has been logged by ModelOf; missing tool data ends the payment here
    // without a line.
    if (!tools || !data) return;
    tools->AddTool(InventoryItem(data, reward.Counter()));
}

void ApplyBaitReawrdHandler::Apply(const BaitReward& reward) {
    auto* baits = ModelOf<InventoryBitesModel>();
    if (!baits) return;
    int left = 0;
    // Of 5 baits with room for 2, left comes back as 3 and only those 3 are dropped.
    if (baits->TryAddBite(reward.Id(), reward.Counter(), left) || left <= 0) return;
    DropLeftovers(reward.Id(), left);
}

void ApplyBaitReawrdHandler::DropLeftovers(BaitID bait, int count) {
    // Uses the registry directly instead of ModelOf, so a missing message or panel model is passed
    // over quietly and the baits still drop.
    ModelsSystem* models = ModelsSystem::Instance();
    if (!models) return;
    auto* localization = models->Get<LocalizationModel>();
    if (auto* warnings = models->Get<WarningModel>(); warnings && localization)
        warnings->ShowWarning(localization->GetString(LocalizationKeyID::message_baitsInventoryIsFull));
    if (auto* panel = models->Get<InventoryBitesViewModel>()) panel->ShowInventoryFull();
    auto* collectables = models->Get<CollectableObjectsModel>();
    auto* player = models->Get<PlayerEventHandler>();
    if (!collectables || !player) {
        Log::Error(Format("{0} baits {1} did not fit and there is no world to drop them in", count, bait));
        return;
    }
    const Transform& body = player->GetTransform();
    // One unit ahead of the player and one up: at (2, 0, 3) facing (0, 0, 1) the baits appear at
    // (2, 1, 4).
    const Vector3 point = body.Position() + body.Forward() + Vector3{0, 1, 0};
    collectables->SpawnAtPosition(count, point, point, 0.0f, CollectableItemType::AutopickupBait, bait);
}

void ApplyTestRewardHandler::Apply(const TestReward&) { Log::Info("Apply test reward"); }

}  // namespace game
