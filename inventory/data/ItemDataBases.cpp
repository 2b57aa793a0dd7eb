/*
 * Checks the item and zone tables for broken or unfair data and throws DataError at the first
 * violation, naming the file and the JSON path of the culprit. Each CheckEntries override tests
 * its entries one by one; those for fish, rods and zones then compare entries with each other,
 * relying on the single values being sound by then. The helpers at the top build the path and hold
 * the tests that several tables share. CheckFishBaitsExist stands apart because it needs two
 * tables, both already loaded.
 */
#include "inventory/data/ItemDataBases.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "services/localization/LocalizationKeyID.h"
#include "engine/serialization/Json.h"

namespace game {
namespace {

// Index 3 gives "/datas/3"; callers append the field, as in "/datas/3/tier".
std::string EntryPath(std::size_t index) { return "/datas/" + std::to_string(index); }

// Fish and baits are named by the text key named like their identifier member.
template <class E>
void CheckNameKey(E id, std::size_t index, const std::string& file) {
    // Name() looks its text up under this same name, so an identifier without a key is refused
    // here rather than met on a screen.
    if (!EnumParse<LocalizationKeyID>(EnumName(id)))
        throw DataError(file, EntryPath(index), EnumToString(id) + " has no text key of the same name");
}

// Works for any entry with the stackSize and tier members of ItemData, whatever else the type
// adds.
template <class T>
void CheckItemFields(const T& entry, std::size_t index, const std::string& file) {
    if (entry.stackSize < 1) throw DataError(file, EntryPath(index) + "/stackSize", "a stack holds at least 1");
    if (!EnumIsDefined(entry.tier)) throw DataError(file, EntryPath(index) + "/tier", "no such tier");
}

}  // namespace

// The first loop validates each fish alone; the later passes compare fish across the table and can
// then count on defined locations and baits. The last pass tries each pair in both orders, so file
// order does not matter and equal pay across tiers is accepted.
void FishDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const FishItemData& fish = *datas[i];
        const std::string path = EntryPath(i);
        const std::string name = EnumToString(fish.fishID());
        CheckItemFields(fish, i, file);
        CheckNameKey(fish.fishID(), i, file);
        // The comparison is strict, so 200 to 500 passes while 200 to 200 throws. The finite test
        // is needed as well: a range from 0 to infinity would satisfy the comparison alone.
        if (!std::isfinite(fish.MinWeight()) || !std::isfinite(fish.MaxWeight()) || !(fish.MinWeight() < fish.MaxWeight()))
            throw DataError(file, path + "/_minWeight", name + ": the minimum weight must be below the maximum");
        if (fish.MinWeight() < 0) throw DataError(file, path + "/_minWeight", name + ": a weight is never negative");
        // None is a defined member of LocationID, so EnumIsDefined alone would let it through.
        if (!EnumIsDefined(fish.fishBaitData().locationID) || fish.fishBaitData().locationID == LocationID::None)
            throw DataError(file, path + "/_fishBaitData/locationID", name + ": no such location");
        // An empty list skips this loop and is valid: it marks a fish that bites on a bare hook.
        for (std::size_t b = 0; b < fish.fishBaitData().baits.size(); ++b)
            if (!EnumIsDefined(fish.fishBaitData().baits[b]))
                throw DataError(file, path + "/_fishBaitData/baits/" + std::to_string(b), name + ": no such bait");
        if (fish.RewardForStar() < 0 || fish.BaseHealth() < 1 || fish.TryAgainCoinsCostForStar() < 0 ||
            fish.TryAgainPearlsCostForStar() < 0 || fish.StaticTryAgainCoinsCost() < 0 || fish.StaticTryAgainPearlsCost() < 0)
            throw DataError(file, path, name + ": rewards and costs are never negative and health is at least 1");
        if (fish.PearlRewardChance() < 0 || fish.PearlRewardChance() > 1)
            throw DataError(file, path + "/pearlRewardChance", name + ": a chance lies in 0..1");
        // Equal ends are fine: 1 to 1 passes, 3 to 2 throws. With the minimum at least 0 and not
        // above the maximum, the maximum cannot be negative either.
        if (fish.MinPearlsRewards() < 0 || fish.MinPearlsRewards() > fish.MaxPearlsRewards())
            throw DataError(file, path + "/minPearlsRewards", name + ": the pearls range is empty");
    }

    // Every location has a fish that bites on a bare hook, so no zone can be a dead end.
    std::map<int, std::size_t> firstOfLocation;
    // Keyed by the location's number; an entry is written only when a suitable fish turns up.
    std::map<int, bool> bareHookFish;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const FishItemData& fish = *datas[i];
        const int location = static_cast<int>(fish.fishBaitData().locationID);
        // Keeps the index of the lowest fish identifier per location, since emplace leaves an
        // existing entry alone. For identifiers 3, 1, 2 at indexes 0, 1, 2 the stored index goes
        // 0, then 1, and stays 1.
        auto [where, inserted] = firstOfLocation.emplace(location, i);
        if (!inserted && fish.fishID() < datas[where->second]->fishID()) where->second = i;
        // Secret fish do not count, so a location whose only bare-hook fish is secret still fails
        // below.
        if (fish.fishBaitData().baits.empty() && !fish.IsSecretFish()) bareHookFish[location] = true;
    }
    // Walks the enum rather than the table, so a location that no fish names is caught too.
    for (const LocationID location : EnumsHelper::GetValues<LocationID>()) {
        if (location == LocationID::None) continue;
        // A key that was never written is created here as false, which makes the location fail.
        if (!bareHookFish[static_cast<int>(location)])
            throw DataError(file, "/datas",
                            "location " + EnumToString(location) + " has no fish that bites without bait");
    }
    // The very first catch of a new player: the first fish of the start zone needs no bait.
    if (auto first = firstOfLocation.find(static_cast<int>(LocationID::PirateCamp)); first != firstOfLocation.end()) {
        // Stricter than the loop above, which any ordinary bare-hook fish satisfies: here the fish
        // with the lowest identifier in PirateCamp must itself need no bait.
        const FishItemData& fish = *datas[first->second];
        if (!fish.fishBaitData().baits.empty())
            throw DataError(file, EntryPath(first->second) + "/_fishBaitData/baits",
                            EnumToString(fish.fishID()) + ", the first fish of the first zone, must bite without bait");
    }
    // A bait that draws a secret fish also draws an ordinary one there, so a player without
    // the points still lands something with it.
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const FishItemData& secret = *datas[i];
        if (!secret.IsSecretFish()) continue;
        // A secret fish without baits has nothing to test here and passes.
        for (std::size_t b = 0; b < secret.fishBaitData().baits.size(); ++b) {
            const BaitID bait = secret.fishBaitData().baits[b];
            // The ordinary fish must list this very bait at the same location. One with an empty
            // bait list does not count, although it bites on a bare hook.
            const bool ordinary = std::any_of(datas.begin(), datas.end(), [&](const Entry& fish) {
                const auto& baits = fish->fishBaitData().baits;
                return !fish->IsSecretFish() && fish->fishBaitData().locationID == secret.fishBaitData().locationID &&
                       std::find(baits.begin(), baits.end(), bait) != baits.end();
            });
            if (!ordinary)
                throw DataError(file, EntryPath(i) + "/_fishBaitData/baits/" + std::to_string(b),
                                EnumToString(secret.fishID()) + ": no ordinary fish of " +
                                    EnumToString(secret.fishBaitData().locationID) + " takes " + EnumToString(bait));
        }
    }
    // A higher tier never pays less per star.
    for (std::size_t i = 0; i < datas.size(); ++i)
        for (std::size_t j = 0; j < datas.size(); ++j)
            if (datas[i]->Tier() < datas[j]->Tier() && datas[i]->RewardForStar() > datas[j]->RewardForStar())
                throw DataError(file, EntryPath(i) + "/_rewardForStar",
                                EnumToString(datas[i]->fishID()) + " of " + EnumToString(datas[i]->Tier()) +
                                    " pays more per star than " + EnumToString(datas[j]->fishID()) + " of " +
                                    EnumToString(datas[j]->Tier()));
}

// Run this once both tables are loaded. CheckEntries only proves that a bait is a member of
// BaitID; a member can still lack an entry in the bait table, and that is what this finds.
void CheckFishBaitsExist(const FishDataBase& fish, const BaitDataBase& baits) {
    const auto& datas = fish.Datas();
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const auto& named = datas[i]->fishBaitData().baits;
        for (std::size_t b = 0; b < named.size(); ++b)
            if (!baits.GetDataById(named[b]))
                throw DataError(fish.File(), EntryPath(i) + "/_fishBaitData/baits/" + std::to_string(b),
                                EnumToString(datas[i]->fishID()) + " takes " + EnumToString(named[b]) + ", which has no entry in " +
                                    (baits.File().empty() ? baits.Name() : baits.File()));
    }
}

void BaitDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    for (std::size_t i = 0; i < datas.size(); ++i) {
        CheckItemFields(*datas[i], i, file);
        CheckNameKey(datas[i]->baitID, i, file);
        if (!EnumIsDefined(datas[i]->type)) throw DataError(file, EntryPath(i) + "/type", "no such bait type");
    }
}

void FishingRodDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    // Sorted by identifier, so the levels are compared in order even when the file lists them
    // differently. The pointers stay good because datas holds the entries throughout the call.
    std::map<int, const FishingRodData*> byLevel;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const FishingRodData& rod = *datas[i];
        CheckItemFields(rod, i, file);
        if (rod.id.empty()) throw DataError(file, EntryPath(i) + "/id", "a rod needs its id");
        if (rod.attackPoints < 1 || rod.cardsToUpgrade < 0 || rod.upgradePrice < 0 || rod.pearlsUpgradePrice < 0)
            throw DataError(file, EntryPath(i), EnumToString(rod.fishingRodID) + ": attack is at least 1, prices never negative");
        byLevel[static_cast<int>(rod.fishingRodID)] = &rod;
    }
    // Null for the lowest level, which has no predecessor and so skips both comparisons.
    const FishingRodData* previous = nullptr;
    for (const auto& [level, rod] : byLevel) {
        // Equal attack is allowed: 10, 10, 12 passes, while 10, 9 throws at the second rod.
        if (previous && rod->attackPoints < previous->attackPoints)
            throw DataError(file, "/datas", EnumToString(rod->fishingRodID) + " attacks less than the level before");
        // The last level has nothing to upgrade to and may cost 0.
        if (previous && rod->upgradePrice != 0 && rod->upgradePrice < previous->upgradePrice)
            throw DataError(file, "/datas", EnumToString(rod->fishingRodID) + " costs less to upgrade than the level before");
        previous = rod;
    }
}

void ToolsDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const ToolItemData& tool = *datas[i];
        CheckItemFields(tool, i, file);
        // The text id and the identifier must agree exactly, so a tool found by either one is the
        // same tool.
        if (tool.id != EnumName(tool.toolID()))
            throw DataError(file, EntryPath(i) + "/id", "a tool's id must be its ToolID name \"" + EnumToString(tool.toolID()) + "\"");
        if (tool.FullDurability() < 0 || tool.DurabilityStep() < 0 || tool.AddCost() < 0)
            throw DataError(file, EntryPath(i), tool.id + ": durability and cost are never negative");
    }
}

void BoosterDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const BoosterItemData& booster = *datas[i];
        CheckItemFields(booster, i, file);
        if (booster.id.empty()) throw DataError(file, EntryPath(i) + "/id", "a booster needs its id");
        // A quarter is written 0.25; 25 is refused.
        if (booster.relativeHealthDamage < 0 || booster.relativeHealthDamage > 1)
            throw DataError(file, EntryPath(i) + "/relativeHealthDamage", "a fraction lies in 0..1");
        if (booster.cooldown < 0 || booster.AddCost() < 0)
            throw DataError(file, EntryPath(i), booster.id + ": cooldown and cost are never negative");
    }
}

void ZoneDataBase::CheckEntries(const std::vector<Entry>& datas, const std::string& file) const {
    // Sorts prices by zone number, so the order of entries in the file has no effect on the
    // comparison.
    std::map<int, int> prices;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        if (datas[i]->coinsPrice < 0) throw DataError(file, EntryPath(i) + "/coinsPrice", "a price is never negative");
        prices[static_cast<int>(datas[i]->zoneID)] = datas[i]->coinsPrice;
    }
    // Prices are already known to be at least 0, so the first zone passes against this start
    // value. After that 0, 500, 500 is accepted, while 0, 500, 300 throws at the third zone.
    int previous = 0;
    for (const auto& [zone, price] : prices) {
        if (price < previous)
            throw DataError(file, "/datas", EnumToString(static_cast<ZoneID>(zone)) + " costs less than the zone before");
        previous = price;
    }
}

}  // namespace game
