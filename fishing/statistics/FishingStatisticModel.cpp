/*
 * Keeps the catch record per species and answers questions about it. Awake loads the saved data
 * once, with ReadRecord mending null lists on the way in, and derives the list of caught ids from
 * it. ReciveFish then updates or adds an entry, rebuilds that list and raises the events.
 * FishWasCatched reads the derived list, while the other lookups go to the entries through Find.
 */
#include "fishing/statistics/FishingStatisticModel.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"
#include "core/storage/RecordStorage.h"
#include "inventory/items/FishSavableData.h"

namespace game {
namespace {

// Stops at the largest int, because adding 1 there would overflow, which is undefined for signed
// numbers.
int Incremented(int value) { return value == std::numeric_limits<int>::max() ? value : value + 1; }

}  // namespace

void FishingStatisticModel::Data::ReadRecord(const Json& json, ReadContext& context) {
    // The incoming JSON is const, so the null lists are replaced in a copy, and this has to happen
    // before ReadJson fills the fields.
    Json patched = json;
    auto nullToEmpty = [&](Json& holder, const char* member, const std::string& where) {
        auto found = holder.find(member);
        if (found != holder.end() && found->is_null()) {
            Log::Warning(context.File() + ": " + where + member + " is null; read as empty");
            *found = Json::array();
        }
    };
    if (patched.is_object()) {
        nullToEmpty(patched, "statistics", "");
        auto list = patched.find("statistics");
        if (list != patched.end() && list->is_array())
            for (std::size_t i = 0; i < list->size(); ++i)
                if ((*list)[i].is_object()) nullToEmpty((*list)[i], "unlockedBiats", "statistics/" + std::to_string(i) + "/");
    }
    engine::ReadJson(*this, patched, context);

    // These checks run on the filled fields and only log; no entry is altered or dropped.
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        const FishTypeStatistic& entry = statistics[i];
        const std::string where = context.File() + ": statistics/" + std::to_string(i) + " (fish \"" + entry.fishId + "\")";
        if (!seen.insert(entry.fishId).second) Log::Warning(where + " repeats an earlier entry; the first one counts");
        if (entry.recivedCount < 0 || entry.recordStars < 0 || entry.recordWeight < 0)
            Log::Warning(where + " holds a negative number; kept as saved");
    }
    if (allRecivedCount < 0) Log::Warning(context.File() + ": allRecivedCount is negative; kept as saved");
}

void FishingStatisticModel::Awake() {
    if (_loaded) return;
    // A second Awake does nothing, so counts gathered since the first are not replaced by another
    // load. The derived list is not a saved field and has to be rebuilt after the load.
    _loaded = true;
    TryProcessingRecord(_data);
    RebuildUnlockedFishes();
}

// The result points into the vector, so it must not be kept across a ReciveFish that adds a
// species, since the push_back may move the entries.
FishTypeStatistic* FishingStatisticModel::Find(std::string_view fishId) {
    for (auto& entry : _data.statistics)
        if (entry.fishId == fishId) return &entry;
    return nullptr;
}

const FishTypeStatistic* FishingStatisticModel::Find(std::string_view fishId) const {
    for (const auto& entry : _data.statistics)
        if (entry.fishId == fishId) return &entry;
    return nullptr;
}

// An entry alone does not make a species caught: one saved with a count of 0 or below is left out.
void FishingStatisticModel::RebuildUnlockedFishes() {
    std::vector<std::string> unlocked;
    for (const auto& entry : _data.statistics)
        if (entry.recivedCount > 0) unlocked.push_back(entry.fishId);
    _unlockedFishes = std::move(unlocked);
}

void FishingStatisticModel::ReciveFish(const InventoryItemPtr& fishItemd) {
    if (!fishItemd) {
        Log::Warning("FishingStatisticModel: ReciveFish without a fish item");
        return;
    }
    const FishSavableData fish(fishItemd);
    const float weight = fish.Weight();
    const int stars = fish.Stars();
    if (FishTypeStatistic* entry = Find(fishItemd->ID())) {
        // This comparison must come before recordWeight is raised below. With a record of 500, a
        // fish of 700 sets the flag and the record becomes 700; another fish of 700 leaves the
        // flag as it was.
        if (weight > entry->recordWeight) entry->hasNewRecordToPresent = true;
        entry->recivedCount = Incremented(entry->recivedCount);
        if (entry->recordWeight < weight) entry->recordWeight = weight;
        if (entry->recordStars < stars) entry->recordStars = stars;
    } else {
        // A first catch sets the record but not the new-record flag, so only a later, heavier fish
        // raises it.
        _data.statistics.push_back({fishItemd->ID(), 1, weight, stars, {}, false, false});
    }
    _data.ChangeData();
    _data.allRecivedCount = Incremented(_data.allRecivedCount);
    _data.ChangeData();
    // The list is rebuilt before the events, so a listener that calls FishWasCatched already sees
    // the new species.
    RebuildUnlockedFishes();
    OnFishStatisticChanged.Invoke();
    OnReciveFish.Invoke(fishItemd);
}

bool FishingStatisticModel::TryUnlockBait(std::string_view fishId, std::string_view baitId) {
    FishTypeStatistic* entry = Find(fishId);
    if (!entry) return false;
    if (std::find(entry->unlockedBiats.begin(), entry->unlockedBiats.end(), baitId) != entry->unlockedBiats.end())
        return false;
    entry->unlockedBiats.emplace_back(baitId);
    _data.ChangeData();
    return true;
}

void FishingStatisticModel::SetPresented(std::string_view fishId) {
    if (FishTypeStatistic* entry = Find(fishId)) {
        entry->presented = true;
        _data.ChangeData();
    }
}

void FishingStatisticModel::SetRecordPresented(std::string_view fishId) {
    if (FishTypeStatistic* entry = Find(fishId)) {
        // The flag stays down until ReciveFish meets a weight above the record again.
        entry->hasNewRecordToPresent = false;
        _data.ChangeData();
    }
}

// Edits made through StatisticData or GetData do not show here until the next rebuild, which
// ReciveFish does.
bool FishingStatisticModel::FishWasCatched(std::string_view fishId) const {
    return std::find(_unlockedFishes.begin(), _unlockedFishes.end(), fishId) != _unlockedFishes.end();
}

// Ask this before handing the fish to ReciveFish, which raises the record to the fish's own
// weight. With a record of 500, a fish of 700 gives true before the call and false after it.
bool FishingStatisticModel::IsRecordFish(const InventoryItemPtr& fishItem) const {
    if (!fishItem) return false;
    const FishTypeStatistic* entry = Find(fishItem->ID());
    if (!entry) return true;
    return FishSavableData(fishItem).Weight() > entry->recordWeight;
}

// Changes made through this pointer do not call ChangeData, unlike those of TryUnlockBait, and the
// pointer has the same short life as the one from Find.
std::vector<std::string>* FishingStatisticModel::GetUnlockedBaits(std::string_view fishId) {
    FishTypeStatistic* entry = Find(fishId);
    return entry ? &entry->unlockedBiats : nullptr;
}

}  // namespace game

REGISTER_COMPONENT(game::FishingStatisticModel)
