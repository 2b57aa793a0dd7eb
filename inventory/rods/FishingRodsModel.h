#pragma once
// The player's one rod: its level, the cards collected toward the next one and the
// experience not yet turned into cards. Level n is the rod record whose fishingRodID is n.
// Landed fish give experience (RodsExperienceController), experience turns into cards, and
// cards plus coins (or pearls alone, in the rods window) raise the level.
//
// A save is checked as it loads: a level outside 1..the last level is brought inside it and
// cards or experience outside 0..MaxAmount are brought inside it, with a line naming the
// file. Sums stop at MaxAmount rather than wrapping.
#include "core/storage/DataBase.h"
#include "inventory/data/FishingRodData.h"
#include "inventory/data/RodExpirienceConfig.h"
#include "inventory/items/InventoryItem.h"

namespace game {

class CoinsModel;

class FishingRodsModel : public Behaviour {
public:
    // The most cards or experience the rod keeps.
    static constexpr int MaxAmount = 999999999;
    struct Data : DataBase {
        static constexpr int minRodLevel = 1;
        std::int32_t rodCards = 0;
        std::int32_t rodLevel = minRodLevel;
        std::int32_t rodExpirience = 0;
        // Not saved: the last level of the item data, which a loaded level never exceeds.
        int maxRodLevel = minRodLevel;
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, rodCards, rodLevel, rodExpirience)
    };

    void OnEnable() override;

    int RodCards() const { return _data.rodCards; }
    int RodLevel() const { return _data.rodLevel; }
    int RodExpirience() const { return _data.rodExpirience; }
    // Each stores, marks the record changed and raises its event; cards never stay negative.
    void SetRodCards(int cards);
    void SetRodLevel(int level);
    void SetRodExpirience(int experience);

    // The current level's rod record, or null when the data base has none.
    std::shared_ptr<const FishingRodData> RodData() const;
    int RodMaxLevel() const;
    bool IsMaxLevel() const { return _data.rodLevel >= RodMaxLevel(); }
    int RodAttack() const;
    int CardsToUpgrade() const;
    int UpgradePrice() const;
    int PearlsUpgradePrice() const;
    bool IsRodCardsFull() const { return _data.rodCards >= CardsToUpgrade(); }
    bool CanUpgrade() const { return !IsMaxLevel() && _data.rodCards >= CardsToUpgrade(); }
    bool CanPerformUpgrade() const;

    // Nothing at the last level; else the cards are added and announced.
    void AddRodCrads(int cards);
    void AddRodExpirience(int experience);
    void ReseRodCards() { SetRodCards(0); }
    // The upgrade for coins and cards; false, changing nothing, at the last level, with too
    // few coins or too few cards. The coins and the new level are saved together.
    bool TryUpgradeRod();
    // Spends the level's cards (at least down to 0) and raises the level. With payPrice and
    // too few cards it logs "Cant upgrade" and changes nothing.
    void UpgradeRod(bool payPrice);
    // The pearl upgrade: the level rises, the cards stay.
    void UpgradeRodCardsFree();
    void ResetRod() { SetRodLevel(Data::minRodLevel); }

    const RodExpirienceConfig& GetRodExpirienceConfig() const { return rodExpirienceConfig; }
    Data& GetData() { return _data; }

    // Declared for the rods window and the rod visuals; nothing sets it yet.
    InventoryItemPtr RodItem;
    Event<> OnRodItemChanged;

    Event<> OnRodCardsChanged;
    Event<int> OnRodCardsAdded;
    Event<> OnRodLevelChanged;
    Event<> OnRodExpirienceChanged;

    FIELDS(FishingRodsModel, _data, rodExpirienceConfig)

private:
    CoinsModel* Coins() const;

    Data _data;
    RodExpirienceConfig rodExpirienceConfig;
    bool _loaded = false;
};

}  // namespace game
