#pragma once
// A read-only list of definitions keyed by an identifier enumeration, loaded from
// data/items/<Name>.json ({ "datas": [ ... ] }). Lookups answer the first entry with the
// identifier; item kinds are also found by the text id their saved items carry.
//
// Loading refuses what would break play: an identifier that is no member, the same
// identifier twice, a member without entry, and whatever the concrete data base checks
// (CheckEntries). Each refusal is a DataError naming the file and the entry.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/helpers/Format.h"
#include "inventory/data/AssetOrInline.h"
#include "inventory/data/ItemData.h"

namespace game {

template <class T, class Id>
class ConfigDataBase {
public:
    using Entry = std::shared_ptr<T>;
    virtual ~ConfigDataBase() = default;

    const std::vector<Entry>& Datas() const { return _datas; }
    // The asset's name, for log lines ("FishDataBase").
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }

    // The first entry with the identifier, or null.
    std::shared_ptr<const T> GetDataById(Id id) const {
        auto found = _byId.find(static_cast<long long>(id));
        return found == _byId.end() ? nullptr : found->second;
    }
    // The first item definition whose ID is the text, or null.
    std::shared_ptr<const T> GetDataByText(std::string_view id) const
        requires std::is_base_of_v<ItemData, T>
    {
        auto found = _byText.find(id);
        return found == _byText.end() ? nullptr : found->second;
    }
    virtual Id GetDataId(const T& entry) const = 0;

    // Every member of Id has an entry; logs "No data for {0} in {1}" per missing member.
    bool IsValid() const;
    // No identifier twice; logs "Dublicate for {0}" per repeat.
    bool NoDublicates() const;

    // Reads and checks the asset; throws DataError. Leaves the data base as it was on failure.
    void Load(std::string_view relativePath);

    // Replaces the entries (tests and tools); lookups follow at once.
    void SetDatas(std::vector<Entry> datas);
    void SetName(std::string name) { _name = std::move(name); }

protected:
    static std::string EntryPath(std::size_t index) { return "/datas/" + std::to_string(index); }

    // The concrete data base's own rules; throws DataError.
    virtual void CheckEntries(const std::vector<Entry>& /*datas*/, const std::string& /*file*/) const {}

private:
    void CheckIdentifiers(const std::vector<Entry>& datas, const std::string& file) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::vector<Entry> _datas;
    std::unordered_map<long long, Entry> _byId;
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> _byText;
    std::string _name;
    std::string _file;
};

// Defined outside the class so that a data base declared extern (ItemDataBases.h) is read,
// checked and compiled in its own file only.
template <class T, class Id>
bool ConfigDataBase<T, Id>::IsValid() const {
    bool valid = true;
    for (const Id id : EnumsHelper::GetValues<Id>()) {
        if (GetDataById(id)) continue;
        Log::Error(Format("No data for {0} in {1}", id, _name));
        valid = false;
    }
    if (valid) Log::Info(_name + " is valid");
    return valid;
}

template <class T, class Id>
bool ConfigDataBase<T, Id>::NoDublicates() const {
    bool valid = true;
    std::vector<long long> seen;
    for (const auto& entry : _datas) {
        const auto id = static_cast<long long>(GetDataId(*entry));
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            Log::Error(Format("Dublicate for {0}", GetDataId(*entry)));
            valid = false;
        }
        seen.push_back(id);
    }
    if (valid) Log::Info("No dublicates in " + _name);
    return valid;
}

template <class T, class Id>
void ConfigDataBase<T, Id>::Load(std::string_view relativePath) {
    const std::string file(relativePath);
    std::vector<Entry> datas;
    ReadAssetFile(file, &datas, [](void* target, const Json& document, ReadContext& context) {
        auto& read = *static_cast<std::vector<Entry>*>(target);
        const Json* list = engine::json::Find(document, "datas");
        if (!list || !engine::json::IsArray(*list)) context.Fail("expected an object with an array \"datas\"");
        context.At("datas", [&] {
            for (std::size_t i = 0; i < engine::json::Size(*list); ++i) {
                context.At(i, [&] {
                    auto entry = std::make_shared<T>();
                    ReadJson(*entry, engine::json::At(*list, i), context);
                    if constexpr (std::is_base_of_v<ItemData, T>) entry->Prepare();
                    read.push_back(std::move(entry));
                });
            }
        });
    });
    CheckIdentifiers(datas, file);
    CheckEntries(datas, file);
    _file = file;
    _name = std::filesystem::path(file).stem().string();
    SetDatas(std::move(datas));
}

template <class T, class Id>
void ConfigDataBase<T, Id>::SetDatas(std::vector<Entry> datas) {
    _datas = std::move(datas);
    _byId.clear();
    _byText.clear();
    for (const auto& entry : _datas) {
        _byId.emplace(static_cast<long long>(GetDataId(*entry)), entry);
        if constexpr (std::is_base_of_v<ItemData, T>) _byText.emplace(entry->ID(), entry);
    }
}

template <class T, class Id>
void ConfigDataBase<T, Id>::CheckIdentifiers(const std::vector<Entry>& datas, const std::string& file) const {
    std::unordered_map<long long, std::size_t> first;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const Id id = GetDataId(*datas[i]);
        if (!EnumIsDefined(id))
            throw DataError(file, EntryPath(i), ToText(static_cast<long long>(id)) + " is no " + TypeNameOf<Id>());
        auto [where, inserted] = first.emplace(static_cast<long long>(id), i);
        if (!inserted)
            throw DataError(file, EntryPath(i),
                            Format("duplicate {0} {1} (first at {2})", TypeNameOf<Id>(), id, EntryPath(where->second)));
    }
    for (const Id id : EnumsHelper::GetValues<Id>())
        if (!first.contains(static_cast<long long>(id)))
            throw DataError(file, "/datas", Format("no entry for {0} {1}", TypeNameOf<Id>(), id));
}

}  // namespace game
