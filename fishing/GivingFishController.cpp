/*
 * Answers a hook's two events on the shared GivingFishModel. The request runs ChooseFish, which
 * writes the chosen item, its definition and the bait used back into that model; RequestFish reads
 * the result right after raising the event, so the choice must finish within the handler. The
 * later give event takes the stored item and adds it to the inventory. The candidate lists are
 * scratch space: they are cleared before each fill and mean nothing between choices.
 */
#include "fishing/GivingFishController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"
#include "core/helpers/Extensions.h"
#include "fishing/FishDraws.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void GivingFishController::Enable() {
    // Cleared first, so enabling twice does not run each handler twice per event.
    _subscriptions.Clear();
    if (!givingFishModel) return;
    _subscriptions.Add(givingFishModel->OnRequestFish, [this] { ChooseFish(); });
    _subscriptions.Add(givingFishModel->OnGiveFish, [this] { OnGiveFish(); });
}

bool GivingFishController::BadFishChance() const {
    return Extensions::IsPositiveDiceRoll(fishingModeModel ? fishingModeModel->BadFishCnance() : 0);
}

// An active lure makes the chance 1 whatever the fishing mode says; without a lure or a mode the
// chance is 0.
bool GivingFishController::PreferFishWithBetterPrice() const {
    const float chance = lureModel && lureModel->IsActive()
                             ? 1.0f
                             : (fishingModeModel ? fishingModeModel->PreferFishWithBetterPriceChance() : 0.0f);
    return Extensions::IsPositiveDiceRoll(chance);
}

LocationID GivingFishController::CurrentLocation() const {
    if (playerFishingZoneModel)
        if (PlayerFishingZone* zone = playerFishingZoneModel->CurrentZone()) return zone->LocationID();
    // The fallback when there is no zone model or the player stands in no zone, so a choice has a
    // location to filter by.
    return LocationID::PirateCamp;
}

// Null when the model, a selected item or its bait data is absent; ChooseFish then takes the path
// without bait.
GivingFishController::BaitPtr GivingFishController::SelectedBait() const {
    if (!inventoryBitesModel) return nullptr;
    InventoryItemPtr item = inventoryBitesModel->SelectedBaitItem();
    return item ? item->GetItemData<BaitItemData>() : nullptr;
}

// Predefined stars win over the table, and one star is the fallback when there is neither. With 3
// predefined stars the table is not rolled at all. The stars reach the new item only through the
// weight drawn for them.
InventoryItemPtr GivingFishController::MakeFish(const Models& models, const FishPtr& fish,
                                               const StarsChanceConfig* table) {
    int stars = 1;
    if (models.giving->HasPredefinedStarsCount())
        stars = *models.giving->PredefinedStarsCount();
    else if (table)
        stars = FishDraws::Stars(*table);
    return FishSavableData::NewFish(fish, FishDraws::Weight(*fish, stars));
}

void GivingFishController::NoFish(const Models& models, const std::string& why) {
    Log::Warning("GivingFishController: no fish for this hook: " + why);
    // Both are reset so that the fish and bait of an earlier hook do not pass for this one's;
    // RequestFish then returns false.
    models.giving->SetFishToGive(nullptr, nullptr);
    models.giving->SetUsedBait(nullptr);
}

void GivingFishController::ChooseFish() {
    const Models models{givingFishModel.Get(), baitsModel.Get(), itemDbModel.Get(), secretFishModel.Get()};
    GivingFishModel* giving = models.giving;
    if (!giving) return;
    // A paid retry pulls the fish it failed with.
    if (fishingModel && fishingModel->PullAgain() && giving->FishToGive()) return;

    // Needs neither a location nor the item data, so it comes before the check for them.
    if (const FishPtr predefined = giving->PredefinedFish()) {
        giving->SetFishToGive(MakeFish(models, predefined, DefaultTable(models)), predefined);
        return;
    }
    if (!models.items) return NoFish(models, "no item data");

    const LocationID location = CurrentLocation();
    const auto& fishes = models.items->GetFishDataBase().Datas();
    if (const BaitPtr bait = SelectedBait()) {
        _candidates.clear();
        _secrets.clear();
        // Must stay a reference: the lists keep the addresses of the data base's own entries, and
        // a copy would leave them dangling.
        for (const auto& fish : fishes) {
            if (fish->fishBaitData().locationID != location) continue;
            const auto& baits = fish->fishBaitData().baits;
            if (std::find(baits.begin(), baits.end(), bait->baitID) == baits.end()) continue;
            (fish->IsSecretFish() ? _secrets : _candidates).push_back(&fish);
        }
        // Both lists are empty when nothing here takes the bait; the choice then falls through to
        // the fish that need no bait, and the bait is not recorded as used.
        if (!_candidates.empty() || !_secrets.empty()) {
            if (TrySecret(models, _secrets)) return;
            if (_candidates.empty())
                return NoFish(models, "only secret fish of " + EnumToString(location) + " take bait " + bait->ID() +
                                          " and the points do not pay for the one tried");
            // The list cannot be empty here, as the check above has returned. Copying the pointer
            // shares ownership of the definition with the model.
            const FishPtr fish = *Extensions::RandomElement(_candidates);
            // Only this path uses the bait's tier for the stars; the others roll on the default
            // table.
            const StarsChanceConfig* table = models.baits ? models.baits->GetStarsChanceConfig(bait->Tier()) : nullptr;
            giving->SetFishToGive(MakeFish(models, fish, table), fish);
            giving->SetUsedBait(bait);
            if (models.secret) models.secret->AddPointsForFish(*fish);
            return;
        }
        return GiveNoBaitChoice(models, location);
    }

    // Without a bait, a secret fish qualifies by location alone, whatever baits it lists.
    _secrets.clear();
    for (const auto& fish : fishes)
        if (fish->IsSecretFish() && fish->fishBaitData().locationID == location) _secrets.push_back(&fish);
    if (TrySecret(models, _secrets)) return;
    GiveNoBaitChoice(models, location);
}

// Draws a single candidate and tries to pay for it. With three secrets and points for only one of
// them, drawing another still returns false; the rest are not tried. False leaves the fish to give
// untouched, so the caller can go on with an ordinary fish.
bool GivingFishController::TrySecret(const Models& models, const std::vector<Candidate>& secrets) {
    if (secrets.empty() || !models.secret) return false;
    const FishPtr fish = *Extensions::RandomElement(secrets);
    // Payment comes before the fish is set, so an unpaid secret fish never reaches the model.
    if (!models.secret->TrySpendPointsOnFish(*fish)) return false;
    models.giving->SetFishToGive(MakeFish(models, fish, DefaultTable(models)), fish);
    models.giving->SetUsedBait(nullptr);
    return true;
}

void GivingFishController::GiveNoBaitChoice(const Models& models, LocationID location) {
    _candidates.clear();
    for (const auto& fish : models.items->GetFishDataBase().Datas())
        if (fish->fishBaitData().locationID == location && fish->fishBaitData().baits.empty() && !fish->IsSecretFish())
            _candidates.push_back(&fish);
    if (_candidates.empty()) return NoFish(models, EnumToString(location) + " has no fish that needs no bait");
    // The index is used as it is, so this relies on Range leaving out its upper bound: 3
    // candidates must give 0, 1 or 2.
    const int index = Random::Range(0, static_cast<int>(_candidates.size()));
    const FishID picked = (*_candidates[static_cast<std::size_t>(index)])->fishID();
    const FishPtr fish = models.items->GetFishData(picked);
    if (!fish) return NoFish(models, "fish " + EnumToString(picked) + " is not in the item data");
    models.giving->SetFishToGive(MakeFish(models, fish, DefaultTable(models)), fish);
    models.giving->SetUsedBait(nullptr);
    // Ordinary fish earn secret points; the secret path only spends them.
    if (models.secret) models.secret->AddPointsForFish(*fish);
}

void GivingFishController::OnGiveFish() {
    if (!givingFishModel || !inventoryModel || !givingFishModel->FishToGive()) return;
    if (givingFishModel->FishGivenInAdvance()) return;  // paid for and put in the inventory already
    // Required by the call as an output; nothing reads it afterwards.
    int left = 0;
    inventoryModel->TryAddFish(*givingFishModel->FishToGive(), left);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::GivingFishController, game::GivingFishController)
