// The saved form of a container and its items.
#include "inventory/cells/InventoryItemsContainer.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

// Does nothing unless the context rejects unknown members, so extra fields otherwise pass unread.
// Callers test that the value is an object first, because the loop asks for keys.
void CheckMembers(const Json& json, std::initializer_list<const char*> names, ReadContext& context) {
    if (!context.RejectUnknownMembers()) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool known = false;
        for (const char* name : names) known = known || it.key() == name;
        if (!known) context.At(it.key(), [&] { context.Fail("unknown field"); });
    }
}

// An absent member leaves the value as the caller set it, so an item saved without "count" keeps
// 1. A member that is present but null still goes to ReadJson.
template <class T>
void ReadMember(T& value, const Json& json, const char* name, ReadContext& context) {
    auto found = json.find(name);
    if (found != json.end()) context.At(name, [&] { ReadJson(value, *found, context); });
}

// Null gives a null pointer, which the container reader turns into an empty cell. The definition
// is not resolved here: only id, count, kind and properties are gathered.
game::InventoryItemPtr ReadItem(const Json& json, ReadContext& context) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) context.Fail(std::string("expected an item or null, got ") + JsonTypeName(json));
    CheckMembers(json, {"id", "count", "itemDataType", "properties"}, context);
    std::string id;
    int count = 1;
    game::ItemDataType type = game::ItemDataType::None;
    ReadMember(id, json, "id", context);
    ReadMember(count, json, "count", context);
    ReadMember(type, json, "itemDataType", context);
    std::vector<game::ItemPropertyPtr> properties;
    // Absent and null both mean no properties, so the list stays empty; any other value must be an
    // array.
    if (auto found = json.find("properties"); found != json.end() && !found->is_null()) {
        context.At("properties", [&] {
            if (!found->is_array()) context.Fail("expected an array of properties");
            for (std::size_t i = 0; i < found->size(); ++i) {
                context.At(i, [&] {
                    const Json& entry = (*found)[i];
                    if (!entry.is_object()) context.Fail("expected a property { \"name\", \"value\" }");
                    CheckMembers(entry, {"name", "value"}, context);
                    std::string name;
                    std::string text;
                    ReadMember(name, entry, "name", context);
                    // A null value reads as empty text, unlike a null name, which is passed on to
                    // ReadJson.
                    if (auto value = entry.find("value"); value != entry.end() && !value->is_null())
                        context.At("value", [&] { ReadJson(text, *value, context); });
                    // Properties keep their saved order, and entries with the same name are not
                    // merged.
                    properties.push_back(std::make_shared<game::ItemProperty>(std::move(name), std::move(text)));
                });
            }
        });
    }
    auto item = std::make_shared<game::InventoryItem>();
    // The count is handed over as read, with no range check at this point.
    item->SetSaved(std::move(id), count, type, std::move(properties));
    return item;
}

// The kind goes out as its number, so renumbering the enum would change the meaning of existing
// saves.
void WriteItem(const game::InventoryItem& item, Json& json) {
    json = Json::object();
    json["id"] = item.ID();
    json["count"] = item.Count();
    json["itemDataType"] = static_cast<int>(item.itemDataType());
    // Starting from an array makes an item without properties write [] instead of null.
    Json properties = Json::array();
    for (const auto& property : item.Properties())
        properties.push_back(Json{{"name", property->Name()}, {"value", property->Value()}});
    json["properties"] = std::move(properties);
}

}  // namespace

void JsonTraits<game::InventoryItemsContainer>::Read(game::InventoryItemsContainer& value, const Json& json,
                                                      ReadContext& context) {
    if (!json.is_object()) context.Fail(std::string("expected an object with \"cells\", got ") + JsonTypeName(json));
    CheckMembers(json, {"cells"}, context);
    auto found = json.find("cells");
    // A missing "cells" leaves the container's present cells alone, whereas an empty array
    // replaces them with none.
    if (found == json.end()) return;
    // Cells are collected here and handed over in one call at the end, so the container never
    // holds a half-filled list.
    std::vector<game::CellModelPtr> cells;
    context.At("cells", [&] {
        if (!found->is_array()) context.Fail("expected an array of cells");
        // The size is tested before the loop creates any cell.
        if (found->size() > game::InventoryItemsContainer::MaxCells)
            context.Fail("more than " + std::to_string(game::InventoryItemsContainer::MaxCells) + " cells");
        for (std::size_t i = 0; i < found->size(); ++i) {
            context.At(i, [&] {
                const Json& entry = (*found)[i];
                auto cell = std::make_unique<game::CellModel>();
                // A null entry still produces an empty cell, because position matters: an item,
                // null and another item give three cells with the items at indices 0 and 2.
                if (!entry.is_null()) {
                    if (!entry.is_object()) context.Fail("expected a cell { \"_item\" }");
                    CheckMembers(entry, {"_item"}, context);
                    if (auto item = entry.find("_item"); item != entry.end())
                        context.At("_item", [&] {
                            auto read = ReadItem(*item, context);
                            // Loading sets the item quietly: listening starts with Load.
                            if (read && !read->ID().empty()) cell->SetItem(std::move(read));
                        });
                }
                cells.push_back(std::move(cell));
            });
        }
    });
    value.ReplaceCells(std::move(cells));
}

void JsonTraits<game::InventoryItemsContainer>::Write(const game::InventoryItemsContainer& value, Json& json) {
    json = Json::object();
    Json cells = Json::array();
    for (const auto& cell : value.Cells()) {
        Json entry = Json::object();
        // Matches the reader, which drops items with an empty id. Empty cells are written too, so
        // cell count and indices survive a round trip.
        if (cell->HasItemID()) {
            WriteItem(*cell->Item(), entry["_item"]);
        } else {
            entry["_item"] = nullptr;
        }
        cells.push_back(std::move(entry));
    }
    json["cells"] = std::move(cells);
}

}  // namespace engine
