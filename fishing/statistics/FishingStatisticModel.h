#pragma once
// What the game remembers of the fish landed: one saved entry per species in the order of
// first catch (count, record weight and stars, the baits proved to catch it, and whether
// the journal has presented the species and its latest record), and the grand total.
// The record loads when the model wakes.
//
// A damaged save is read as far as it is sound: a null list reads as empty, negative counts
// and repeated ids are logged and kept (lookups use the first entry), unknown fish ids are
// kept as they are.
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/DataBase.h"
#include "inventory/items/InventoryItem.h"

namespace game {

struct FishTypeStatistic {
    std::string fishId;  // the decimal FishID ("1", "200")
    std::int32_t recivedCount = 0;
    float recordWeight = 0;  // grams
    std::int32_t recordStars = 0;
    std::vector<std::string> unlockedBiats;  // decimal BaitIDs, in unlocking order
    bool presented = false;
    bool hasNewRecordToPresent = false;
    FIELDS(FishTypeStatistic, fishId, recivedCount, recordWeight, recordStars, unlockedBiats, presented,
           hasNewRecordToPresent)
};

class FishingStatisticModel : public Behaviour {
public:
    struct Data : DataBase {
        std::vector<FishTypeStatistic> statistics;
        std::int32_t allRecivedCount = 0;
        // Reads a null list as empty and reports what a damaged file holds.
        void ReadRecord(const Json& json, ReadContext& context) override;
        FIELDS_EXTEND(Data, ::game::DataBase, statistics, allRecivedCount)
        void WriteRecord(Json& json) const override { engine::WriteJson(*this, json); }
    };

    void Awake() override;

    // Counts one landed fish, then raises OnFishStatisticChanged and OnReciveFish.
    void ReciveFish(const InventoryItemPtr& fishItemd);
    // Adds the bait to the fish's entry; false when there is no entry or it holds the bait.
    bool TryUnlockBait(std::string_view fishId, std::string_view baitId);
    void SetPresented(std::string_view fishId);
    void SetRecordPresented(std::string_view fishId);
    bool FishWasCatched(std::string_view fishId) const;
    // True for a species never caught, else only for a weight above the record.
    bool IsRecordFish(const InventoryItemPtr& fishItem) const;
    // The entry's own list, or null without an entry.
    std::vector<std::string>* GetUnlockedBaits(std::string_view fishId);

    std::vector<FishTypeStatistic>& StatisticData() { return _data.statistics; }
    int AllRecivedCount() const { return _data.allRecivedCount; }
    const std::vector<std::string>& UnlockedFishes() const { return _unlockedFishes; }
    Data& GetData() { return _data; }

    Event<> OnFishStatisticChanged;
    Event<const InventoryItemPtr&> OnReciveFish;

    FIELDS(FishingStatisticModel, _data)

private:
    FishTypeStatistic* Find(std::string_view fishId);
    const FishTypeStatistic* Find(std::string_view fishId) const;
    void RebuildUnlockedFishes();

    Data _data;
    std::vector<std::string> _unlockedFishes;
    bool _loaded = false;
};

}  // namespace game
