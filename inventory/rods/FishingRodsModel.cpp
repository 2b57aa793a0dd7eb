/*
 * Keeps the rod's level, cards and experience, and carries out its upgrades. Attack, prices and
 * needed cards are not stored but looked up from the item data by the current level, so a level
 * change alters them all at once. Changes go through the three setters, which mark the record and
 * raise the events. The setters do not check upper limits; the adding and upgrading methods do
 * that before they call them.
 */
#include "inventory/rods/FishingRodsModel.h"

#include <algorithm>

#include "core/injection/ModelsSystem.h"
#include "core/storage/LoadedChecks.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

namespace {

// A sum that stops at 0 and at the most the rod keeps.
int Bounded(long long sum) { return static_cast<int>(std::clamp<long long>(sum, 0, FishingRodsModel::MaxAmount)); }

}  // namespace

void FishingRodsModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    // An empty rod data base gives a last level of 0, and std::max keeps the upper bound from
    // falling below the lower one.
    ClampLoaded(problems, "rodLevel", rodLevel, minRodLevel, std::max(maxRodLevel, minRodLevel));
    ClampLoaded(problems, "rodCards", rodCards, 0, MaxAmount);
    ClampLoaded(problems, "rodExpirience", rodExpirience, 0, MaxAmount);
}

void FishingRodsModel::OnEnable() {
    // Loads once, so enabling the component again does not read the save over the current
    // progress.
    if (_loaded) return;
    _loaded = true;
    // Must come before the record is processed: CheckLoaded clamps to this value, and its default
    // of 1 would pull a saved level 7 down to 1.
    _data.maxRodLevel = RodMaxLevel();
    ModelsSystem* models = ModelsSystem::Instance();
    if (StorageModel* storage = models ? models->Get<StorageModel>() : nullptr) storage->TryProcessing(_data);
}

void FishingRodsModel::AddRodExpirience(int experience) {
    // Added as long long because the int sum could overflow before it is bounded: 999999990 + 25
    // is kept as 999999999.
    SetRodExpirience(Bounded(static_cast<long long>(_data.rodExpirience) + experience));
}

void FishingRodsModel::SetRodCards(int cards) {
    _data.rodCards = cards;
    _data.ChangeData();
    // Corrected before the event, so listeners never see a negative count.
    if (_data.rodCards < 0) {
        _data.rodCards = 0;
        _data.ChangeData();
    }
    OnRodCardsChanged.Invoke();
}

void FishingRodsModel::SetRodLevel(int level) {
    _data.rodLevel = level;
    _data.ChangeData();
    OnRodLevelChanged.Invoke();
}

void FishingRodsModel::SetRodExpirience(int experience) {
    _data.rodExpirience = experience;
    _data.ChangeData();
    OnRodExpirienceChanged.Invoke();
}

std::shared_ptr<const FishingRodData> FishingRodsModel::RodData() const {
    const ItemDbModel* items = ItemDbModel::Find();
    return items ? items->GetRodData(static_cast<FishingRodID>(_data.rodLevel)) : nullptr;
}

// The number of rod records serves as the last level, which requires IDs running from 1 without
// gaps. Without item data the answer is 1, so a new rod counts as finished and cannot be upgraded.
int FishingRodsModel::RodMaxLevel() const {
    ItemDbModel* items = ItemDbModel::Find();
    return items ? static_cast<int>(items->GetFishingRodDataBase().Datas().size()) : Data::minRodLevel;
}

int FishingRodsModel::RodAttack() const {
    const auto rod = RodData();
    return rod ? rod->attackPoints : 0;
}

int FishingRodsModel::CardsToUpgrade() const {
    const auto rod = RodData();
    return rod ? rod->cardsToUpgrade : 0;
}

int FishingRodsModel::UpgradePrice() const {
    const auto rod = RodData();
    return rod ? rod->upgradePrice : 0;
}

int FishingRodsModel::PearlsUpgradePrice() const {
    const auto rod = RodData();
    return rod ? rod->pearlsUpgradePrice : 0;
}

CoinsModel* FishingRodsModel::Coins() const {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<CoinsModel>() : nullptr;
}

bool FishingRodsModel::CanPerformUpgrade() const {
    const CoinsModel* coins = Coins();
    return CanUpgrade() && coins && coins->Coins() >= UpgradePrice();
}

void FishingRodsModel::AddRodCrads(int cards) {
    if (IsMaxLevel()) return;
    SetRodCards(Bounded(static_cast<long long>(_data.rodCards) + cards));
    // Raised after OnRodCardsChanged and with the amount asked for, even if the limit let fewer
    // cards in.
    OnRodCardsAdded.Invoke(cards);
}

bool FishingRodsModel::TryUpgradeRod() {
    CoinsModel* coins = Coins();
    // Every condition is checked before the coins go, because UpgradeRod refuses without giving
    // them back.
    if (IsMaxLevel() || !coins || coins->Coins() < UpgradePrice() || _data.rodCards < CardsToUpgrade()) return false;
    ModelsSystem* models = ModelsSystem::Instance();
    StorageModel::SaveGroup action(models ? models->Get<StorageModel>() : nullptr);
    // Taken before the level rises, as UpgradePrice would then name the next level's price.
    coins->RemvoeCoins(UpgradePrice(), RemoveCoinsType::UpgradeRod);
    UpgradeRod(true);
    return true;
}

void FishingRodsModel::UpgradeRod(bool payPrice) {
    if (payPrice && _data.rodCards < CardsToUpgrade()) {
        Log::Error("Cant upgrade");
        return;
    }
    if (IsMaxLevel()) return;
    // Cards go before the level for the same reason: at level 3 with 12 cards and a cost of 10, 2
    // cards remain at level 4. Without payPrice, 4 cards would give -6, which SetRodCards turns
    // into 0.
    SetRodCards(_data.rodCards - CardsToUpgrade());
    SetRodLevel(_data.rodLevel + 1);
}

// Takes no pearls itself; the payment is up to the caller.
void FishingRodsModel::UpgradeRodCardsFree() {
    if (IsMaxLevel()) return;
    SetRodLevel(_data.rodLevel + 1);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingRodsModel)
