#pragma once
// The seven data bases of item definitions and world objects.
#include "inventory/data/BaitItemData.h"
#include "inventory/data/BoosterItemData.h"
#include "inventory/data/ConfigDataBase.h"
#include "inventory/data/FishItemData.h"
#include "inventory/data/FishingRodData.h"
#include "inventory/data/IconData.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/data/ZoneData.h"

namespace game {

// Each reader is compiled once, in its own file (inventory/data/<Name>Reader.cpp).
extern template class ConfigDataBase<FishItemData, FishID>;
extern template class ConfigDataBase<BaitItemData, BaitID>;
extern template class ConfigDataBase<IconData, IconID>;
extern template class ConfigDataBase<FishingRodData, FishingRodID>;
extern template class ConfigDataBase<ToolItemData, ToolID>;
extern template class ConfigDataBase<BoosterItemData, BoosterID>;
extern template class ConfigDataBase<ZoneData, ZoneID>;

// Also checks that the game is fair: every weight range is not empty, every location has
// a fish that bites on a bare hook (the first fish of the first zone among them), fish
// of a higher tier never pay less per star, and every bait named exists.
class FishDataBase : public ConfigDataBase<FishItemData, FishID> {
public:
    FishID GetDataId(const FishItemData& entry) const override { return entry.fishID(); }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

class BaitDataBase : public ConfigDataBase<BaitItemData, BaitID> {
public:
    BaitID GetDataId(const BaitItemData& entry) const override { return entry.baitID; }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

class IconDataBase : public ConfigDataBase<IconData, IconID> {
public:
    IconID GetDataId(const IconData& entry) const override { return entry.id; }
};

// Levels 1..N: attack never falls and each upgrade costs at least the one before.
class FishingRodDataBase : public ConfigDataBase<FishingRodData, FishingRodID> {
public:
    FishingRodID GetDataId(const FishingRodData& entry) const override { return entry.fishingRodID; }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

// Tool ids must be the ToolID member names: saved tools and the player's equipment use them.
class ToolsDataBase : public ConfigDataBase<ToolItemData, ToolID> {
public:
    ToolID GetDataId(const ToolItemData& entry) const override { return entry.toolID(); }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

class BoosterDataBase : public ConfigDataBase<BoosterItemData, BoosterID> {
public:
    BoosterID GetDataId(const BoosterItemData& entry) const override { return entry.boosterID; }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

// Zones further out never cost less to unlock.
class ZoneDataBase : public ConfigDataBase<ZoneData, ZoneID> {
public:
    ZoneID GetDataId(const ZoneData& entry) const override { return entry.zoneID; }

protected:
    void CheckEntries(const std::vector<Entry>& datas, const std::string& file) const override;
};

// Every bait a fish names has an entry in the bait table, so no screen meets a bait it cannot
// show; throws DataError naming the fish table and the entry.
void CheckFishBaitsExist(const FishDataBase& fish, const BaitDataBase& baits);

}  // namespace game
