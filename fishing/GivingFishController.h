#pragma once
// Chooses the fish of each hook (on OnRequestFish) and hands the landed fish to the fish
// inventory (on OnGiveFish). The choice, first rule that decides:
//   1. a paid retry keeps the fish it failed with;
//   2. a predefined fish (tutorial, developer panel);
//   3. with a selected bait, a fish of the player's location that takes it: a secret one
//      when a random secret candidate can be paid for with points, else a random ordinary
//      one; without a fish for the bait, as without a bait;
//   4. without a bait, a random secret fish of the location when it can be paid for, else a
//      random fish of the location that needs no bait.
// When nothing can be chosen the hook has no fish (FishToGive is null) and a line says why.
#include <vector>

#include "core/controllers/IController.h"
#include "fishing/BaitsModel.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/lure/LureModel.h"
#include "fishing/statistics/SecretFishModel.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

class IGivingFishController {
public:
    virtual ~IGivingFishController() = default;
};

class GivingFishController : public IController, public IGivingFishController {
public:
    Inject<GivingFishModel> givingFishModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<BaitsModel> baitsModel{this};
    Inject<FishingModeModel> fishingModeModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<LureModel> lureModel{this};
    Inject<ItemDbModel> itemDbModel{this};
    Inject<PlayerFishingZoneModel> playerFishingZoneModel{this};
    Inject<SecretFishModel> secretFishModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    // The dice rolls the choice offers; no rule reads them.
    bool BadFishChance() const;
    bool PreferFishWithBetterPrice() const;

    // The choice itself (what OnRequestFish runs).
    void ChooseFish();

private:
    using FishPtr = std::shared_ptr<const FishItemData>;
    using BaitPtr = std::shared_ptr<const BaitItemData>;

    // The models of one choice, looked up once.
    struct Models {
        GivingFishModel* giving;
        BaitsModel* baits;
        ItemDbModel* items;
        SecretFishModel* secret;
    };
    // An entry of the fish data base, held without touching its count.
    using Candidate = const std::shared_ptr<FishItemData>*;

    LocationID CurrentLocation() const;
    BaitPtr SelectedBait() const;
    bool TrySecret(const Models& models, const std::vector<Candidate>& secrets);
    void GiveNoBaitChoice(const Models& models, LocationID location);
    // A new item of the fish with its stars from the table (or the predefined stars).
    static InventoryItemPtr MakeFish(const Models& models, const FishPtr& fish, const StarsChanceConfig* table);
    static const StarsChanceConfig* DefaultTable(const Models& models) {
        return models.baits ? &models.baits->GetDefaultChanceConfig() : nullptr;
    }
    void NoFish(const Models& models, const std::string& why);
    // A cast needs a free fish cell, so a refused fish is not expected; its result is not used.
    void OnGiveFish();

    Subscriptions _subscriptions;
    std::vector<Candidate> _candidates;  // kept between hooks to spare allocations
    std::vector<Candidate> _secrets;
};

}  // namespace game
