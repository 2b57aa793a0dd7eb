/*
 * Loads the item tables into one model and answers lookups from them. Awake calls Load once; Load
 * reads each table into a local, runs the checks that span tables, sprites and configurations, and
 * only then moves the results into the members. A DataError from any of these steps ends the game
 * through Awake. Lookups by text and kind are passed on to the typed getters, which log a miss and
 * return null.
 */
#include "inventory/data/ItemDbModel.h"

#include "core/helpers/Logger.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/DataError.h"
#include "engine/ui/Sprite.h"

namespace game {

namespace {

// An item whose picture names no sprite would show an empty cell: that is broken shipped data.
void CheckSprite(const std::string& sprite, const std::string& file, const std::string& jsonPath) {
    if (engine::SpriteLibrary::Current().Find(sprite)) return;
    // The part before the first slash names the sheet: "fish/carp" adds " in sprites/fish.json" to
    // the message. A name without a slash gets no such hint.
    const auto slash = sprite.find('/');
    const std::string sheet = slash == std::string::npos ? std::string() : " in sprites/" + sprite.substr(0, slash) + ".json";
    throw DataError(file, jsonPath, "no sprite \"" + sprite + "\"" + sheet);
}

template <class DataBase>
void CheckIcons(const DataBase& dataBase, const std::string& file) {
    const auto& datas = dataBase.Datas();
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const std::string entry = "/datas/" + std::to_string(i);
        CheckSprite(datas[i]->Icon(), file, entry + "/icon");
        // Decided at compile time, so entry types without an ExtraIcon member still compile.
        if constexpr (std::is_same_v<typename DataBase::Entry::element_type, FishItemData>)
            CheckSprite(datas[i]->ExtraIcon(), file, entry + "/_extraIcon");
    }
}

}  // namespace

void ItemDbModel::Awake() {
    // A second wake keeps the tables already loaded instead of reading the files again.
    if (_loaded) return;
    try {
        Load();
    } catch (const DataError& error) {
        // Nothing can be owned or caught without the definitions: stop and say where.
        Log::Error(std::string("Item data is broken: ") + error.what());
        Application::Quit(1);
    }
}

ItemDbModel* ItemDbModel::Find() {
    // Falls through to the scene search both when there is no ModelsSystem and when it holds no
    // such model.
    if (auto* models = ModelsSystem::Instance())
        if (auto* model = models->Get<ItemDbModel>()) return model;
    return SceneManager::FindObjectOfType<ItemDbModel>();
}

// Does not look at _loaded itself, so a direct call reads everything again and replaces the tables
// on success.
void ItemDbModel::Load() {
    // Loaded aside first, so a failure leaves the model as it was.
    FishDataBase fish;
    BaitDataBase baits;
    IconDataBase icons;
    FishingRodDataBase rods;
    ToolsDataBase tools;
    BoosterDataBase boosters;
    ZoneDataBase zones;
    fish.Load(fishDataBase);
    baits.Load(baitDataBase);
    icons.Load(iconDataBase);
    rods.Load(fishingRodDataBase);
    tools.Load(toolsDataBase);
    boosters.Load(boosterDataBase);
    zones.Load(zoneDataBase);
    // Needs both tables filled, so it must follow their Load calls.
    CheckFishBaitsExist(fish, baits);
    CheckIcons(fish, fishDataBase);
    CheckIcons(baits, baitDataBase);
    CheckIcons(icons, iconDataBase);
    CheckIcons(rods, fishingRodDataBase);
    CheckIcons(tools, toolsDataBase);
    CheckIcons(boosters, boosterDataBase);
    CheckConfigurations();
    // The checks that can reject data are behind us; moving the tables any earlier could leave the
    // model half replaced.
    _fish = std::move(fish);
    _baits = std::move(baits);
    _icons = std::move(icons);
    _rods = std::move(rods);
    _tools = std::move(tools);
    _boosters = std::move(boosters);
    _zones = std::move(zones);
    _loaded = true;
}

ItemDataPtr ItemDbModel::GetItemDataById(std::string_view id, ItemDataType type) const {
    switch (type) {
        case ItemDataType::Fish: return GetFishDataById(id);
        case ItemDataType::Bait: return GetBaitDataById(id);
        case ItemDataType::Rod: return GetRodDataById(id);
        case ItemDataType::Tool: return GetToolDataById(id);
        case ItemDataType::Booster: return GetBoosterDataById(id);
        default: break;
    }
    // Reached for None and other kinds that have no case above; the caller gets null.
    Logger::Error(std::string("No Data To provide"), "Exception: ");
    return nullptr;
}

void ItemDbModel::LogMiss(const std::string& what) { Log::Warning("ItemDbModel: no item data for " + what); }

std::shared_ptr<const IconData> ItemDbModel::GetLootBoxIcon(TierType tier) const {
    const int value = static_cast<int>(tier);
    if (value < 1 || value > 4) return nullptr;
    // Tier value 1 maps to icon value 10 and 4 to 13, so the loot box icons must keep four
    // consecutive numbers in IconID.
    return GetIcon(static_cast<IconID>(value + 9));
}

bool ItemDbModel::IsValidCheck() const {
    bool valid = true;
    auto check = [&valid](const auto& dataBase) {
        // Both results are stored before they are combined; inside the && chain, an earlier
        // failure would skip the remaining calls.
        const bool complete = dataBase.IsValid();
        const bool unique = dataBase.NoDublicates();
        valid = valid && complete && unique;
    };
    check(_fish);
    check(_baits);
    check(_icons);
    check(_rods);
    check(_tools);
    check(_boosters);
    check(_zones);
    return valid;
}

}  // namespace game

REGISTER_COMPONENT(game::ItemDbModel)
