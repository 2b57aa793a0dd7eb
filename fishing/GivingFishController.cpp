#include "fishing/GivingFishController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"
#include "core/helpers/Extensions.h"
#include "fishing/FishDraws.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void GivingFishController::Enable() {
    _subscriptions.Clear();
    if (!givingFishModel) return;
    _subscriptions.Add(givingFishModel->OnRequestFish, [this] { ChooseFish(); });
    _subscriptions.Add(givingFishModel->OnGiveFish, [this] { OnGiveFish(); });
}

bool GivingFishController::BadFishChance() const {
    return Extensions::IsPositiveDiceRoll(fishingModeModel ? fishingModeModel->BadFishCnance() : 0);
}

bool GivingFishController::PreferFishWithBetterPrice() const {
    const float chance = lureModel && lureModel->IsActive()
                             ? 1.0f
                             : (fishingModeModel ? fishingModeModel->PreferFishWithBetterPriceChance() : 0.0f);
    return Extensions::IsPositiveDiceRoll(chance);
}

LocationID GivingFishController::CurrentLocation() const {
    if (playerFishingZoneModel)
        if (PlayerFishingZone* zone = playerFishingZoneModel->CurrentZone()) return zone->LocationID();
    return LocationID::PirateCamp;
}

GivingFishController::BaitPtr GivingFishController::SelectedBait() const {
    if (!inventoryBitesModel) return nullptr;
    InventoryItemPtr item = inventoryBitesModel->SelectedBaitItem();
    return item ? item->GetItemData<BaitItemData>() : nullptr;
}

InventoryItemPtr GivingFishController::MakeFish(const FishPtr& fish, const StarsChanceConfig* table) const {
    int stars = 1;
    if (givingFishModel->HasPredefinedStarsCount())
        stars = *givingFishModel->PredefinedStarsCount();
    else if (table)
        stars = FishDraws::Stars(*table);
    auto item = std::make_shared<InventoryItem>(fish);
    FishSavableData(item).SetWeight(FishDraws::Weight(*fish, stars));
    return item;
}

void GivingFishController::NoFish(const std::string& why) {
    Log::Warning("GivingFishController: no fish for this hook: " + why);
    givingFishModel->SetFishToGive(nullptr, nullptr);
    givingFishModel->SetUsedBait(nullptr);
}

void GivingFishController::ChooseFish() {
    if (!givingFishModel) return;
    // A paid retry pulls the fish it failed with.
    if (fishingModel && fishingModel->PullAgain() && givingFishModel->FishToGive()) return;

    const StarsChanceConfig* defaultTable = baitsModel ? &baitsModel->GetDefaultChanceConfig() : nullptr;
    if (const FishPtr predefined = givingFishModel->PredefinedFish()) {
        givingFishModel->SetFishToGive(MakeFish(predefined, defaultTable), predefined);
        return;
    }
    if (!itemDbModel) return NoFish("no item data");

    const LocationID location = CurrentLocation();
    const auto& fishes = itemDbModel->GetFishDataBase().Datas();
    if (const BaitPtr bait = SelectedBait()) {
        _candidates.clear();
        _secrets.clear();
        for (const auto& fish : fishes) {
            if (fish->fishBaitData().locationID != location) continue;
            const auto& baits = fish->fishBaitData().baits;
            if (std::find(baits.begin(), baits.end(), bait->baitID) == baits.end()) continue;
            (fish->IsSecretFish() ? _secrets : _candidates).push_back(fish);
        }
        if (!_candidates.empty() || !_secrets.empty()) {
            if (TrySecret(_secrets)) return;
            if (_candidates.empty())
                return NoFish("only secret fish of " + EnumToString(location) + " take bait " + bait->ID() +
                              " and the points do not pay for the one tried");
            const FishPtr fish = Extensions::RandomElement(_candidates);
            const StarsChanceConfig* table = baitsModel ? baitsModel->GetStarsChanceConfig(bait->Tier()) : nullptr;
            givingFishModel->SetFishToGive(MakeFish(fish, table), fish);
            givingFishModel->SetUsedBait(bait);
            if (secretFishModel) secretFishModel->AddPointsForFish(*fish);
            return;
        }
        return GiveNoBaitChoice(location);
    }

    _secrets.clear();
    for (const auto& fish : fishes)
        if (fish->IsSecretFish() && fish->fishBaitData().locationID == location) _secrets.push_back(fish);
    if (TrySecret(_secrets)) return;
    GiveNoBaitChoice(location);
}

bool GivingFishController::TrySecret(const std::vector<FishPtr>& secrets) {
    if (secrets.empty() || !secretFishModel) return false;
    const FishPtr fish = Extensions::RandomElement(secrets);
    if (!secretFishModel->TrySpendPointsOnFish(*fish)) return false;
    const StarsChanceConfig* defaultTable = baitsModel ? &baitsModel->GetDefaultChanceConfig() : nullptr;
    givingFishModel->SetFishToGive(MakeFish(fish, defaultTable), fish);
    givingFishModel->SetUsedBait(nullptr);
    return true;
}

void GivingFishController::GiveNoBaitChoice(LocationID location) {
    _candidates.clear();
    for (const auto& fish : itemDbModel->GetFishDataBase().Datas())
        if (fish->fishBaitData().locationID == location && fish->fishBaitData().baits.empty() && !fish->IsSecretFish())
            _candidates.push_back(fish);
    if (_candidates.empty()) return NoFish(EnumToString(location) + " has no fish that needs no bait");
    const int index = Random::Range(0, static_cast<int>(_candidates.size()));
    const FishPtr fish = itemDbModel->GetFishData(_candidates[static_cast<std::size_t>(index)]->fishID());
    if (!fish) return NoFish("fish " + EnumToString(_candidates[static_cast<std::size_t>(index)]->fishID()) + " is not in the item data");
    const StarsChanceConfig* defaultTable = baitsModel ? &baitsModel->GetDefaultChanceConfig() : nullptr;
    givingFishModel->SetFishToGive(MakeFish(fish, defaultTable), fish);
    givingFishModel->SetUsedBait(nullptr);
    if (secretFishModel) secretFishModel->AddPointsForFish(*fish);
}

void GivingFishController::OnGiveFish() {
    if (!givingFishModel || !inventoryModel || !givingFishModel->FishToGive()) return;
    int left = 0;
    inventoryModel->TryAddFish(*givingFishModel->FishToGive(), left);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::GivingFishController, game::GivingFishController)
