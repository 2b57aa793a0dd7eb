#pragma once
// Every item definition of the game, found by identifier or by the text id that saved
// items carry. The seven data bases are read when the model wakes; shipped data that is
// broken stops the game with a message naming the file and entry.
#include <memory>
#include <string>
#include <string_view>

#include "inventory/data/ItemDataBases.h"

namespace game {

class ItemDbModel : public Behaviour {
public:
    void Awake() override;

    // The scene's model: through ModelsSystem, else the first one among the loaded scenes.
    static ItemDbModel* Find();

    // Reads and checks the tier colours, star chances and rod experience (DataError when broken).
    static void CheckConfigurations();
    // Reads every data base from the configured files, then checks the configurations; throws DataError.
    void Load();
    bool IsLoaded() const { return _loaded; }

    // Lookups by identifier or by saved text id; a miss logs a warning and answers none.
    std::shared_ptr<const FishItemData> GetFishData(FishID id) const { return Found(_fish.GetDataById(id), id); }
    std::shared_ptr<const BaitItemData> GetBaitData(BaitID id) const { return Found(_baits.GetDataById(id), id); }
    std::shared_ptr<const FishingRodData> GetRodData(FishingRodID id) const { return Found(_rods.GetDataById(id), id); }
    std::shared_ptr<const ToolItemData> GetToolData(ToolID id) const { return Found(_tools.GetDataById(id), id); }
    std::shared_ptr<const BoosterItemData> GetBoosterData(BoosterID id) const { return Found(_boosters.GetDataById(id), id); }
    std::shared_ptr<const IconData> GetIcon(IconID id) const { return Found(_icons.GetDataById(id), id); }
    std::shared_ptr<const ZoneData> GetZoneDataById(ZoneID id) const { return Found(_zones.GetDataById(id), id); }

    std::shared_ptr<const FishItemData> GetFishDataById(std::string_view id) const {
        return FoundText(_fish.GetDataByText(id), id, ItemDataType::Fish);
    }
    std::shared_ptr<const BaitItemData> GetBaitDataById(std::string_view id) const {
        return FoundText(_baits.GetDataByText(id), id, ItemDataType::Bait);
    }
    std::shared_ptr<const FishingRodData> GetRodDataById(std::string_view id) const {
        return FoundText(_rods.GetDataByText(id), id, ItemDataType::Rod);
    }
    std::shared_ptr<const ToolItemData> GetToolDataById(std::string_view id) const {
        return FoundText(_tools.GetDataByText(id), id, ItemDataType::Tool);
    }
    std::shared_ptr<const BoosterItemData> GetBoosterDataById(std::string_view id) const {
        return FoundText(_boosters.GetDataByText(id), id, ItemDataType::Booster);
    }

    // By the saved text id and kind; a kind outside Fish..Booster logs "No Data To provide".
    ItemDataPtr GetItemDataById(std::string_view id, ItemDataType type) const;

    // lootBox_1..lootBox_4 for tier1..tier4; none for any other value.
    std::shared_ptr<const IconData> GetLootBoxIcon(TierType tier) const;

    // Runs IsValid and NoDublicates on each data base (both always) for authoring.
    bool IsValidCheck() const;

    FishDataBase& GetFishDataBase() { return _fish; }
    BaitDataBase& GetBaitDataBase() { return _baits; }
    IconDataBase& GetIconDataBase() { return _icons; }
    FishingRodDataBase& GetFishingRodDataBase() { return _rods; }
    ToolsDataBase& GetToolsDataBase() { return _tools; }
    BoosterDataBase& GetBoosterDataBase() { return _boosters; }
    ZoneDataBase& GetZoneDataBase() { return _zones; }

    FIELDS(ItemDbModel, fishDataBase, baitDataBase, iconDataBase, fishingRodDataBase, toolsDataBase, boosterDataBase,
           zoneDataBase)

    // Files under data/.
    std::string fishDataBase = "items/FishDataBase.json";
    std::string baitDataBase = "items/BaitDataBase.json";
    std::string iconDataBase = "items/IconDataBase.json";
    std::string fishingRodDataBase = "items/FishingRodDataBase.json";
    std::string toolsDataBase = "items/ToolsDataBase.json";
    std::string boosterDataBase = "items/BoosterDataBase.json";
    std::string zoneDataBase = "items/ZoneDataBase.json";

private:
    template <class T, class Id>
    static std::shared_ptr<const T> Found(std::shared_ptr<const T> data, Id id) {
        if (!data) LogMiss(TypeNameOf<Id>() + " " + EnumToString(id));
        return data;
    }
    template <class T>
    static std::shared_ptr<const T> FoundText(std::shared_ptr<const T> data, std::string_view id, ItemDataType type) {
        if (!data) LogMiss(EnumToString(type) + " \"" + std::string(id) + "\"");
        return data;
    }
    static void LogMiss(const std::string& what);

    FishDataBase _fish;
    BaitDataBase _baits;
    IconDataBase _icons;
    FishingRodDataBase _rods;
    ToolsDataBase _tools;
    BoosterDataBase _boosters;
    ZoneDataBase _zones;
    bool _loaded = false;
};

}  // namespace game
