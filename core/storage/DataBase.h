#pragma once
// A saved record: one JSON file named by its UUID, holding the record's fields.
//
//     struct Data : DataBase, IImmortal {
//         int _coins = 0;
//         SaveTime TimeSave() const override { return SaveTime::Instantly; }
//         RECORD_FIELDS(Data, _coins)        // `_uuid` comes first from the base by itself
//     };
//     // file: {"_uuid":"coins-uuid","_coins":15}
//
// List each field once in RECORD_FIELDS (a record deriving from another record uses
// RECORD_FIELDS_EXTEND(Type, BaseRecord, ...)); that list serves writing, loading in place
// and comparing in tests. Members are written in declaration order, enums as integers.
// Every setter of saved state calls ChangeData() after the change; the storage model
// (StorageModel) listens while it tracks the record and writes it by its TimeSave().
// Copying a record copies its fields only, never its listeners.
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/Format.h"
#include "core/storage/SaveTime.h"

namespace game {

// What has a UUID.
class IUnique {
public:
    virtual ~IUnique() = default;
    virtual const std::string& UUID() const = 0;
    virtual void SetUUID(std::string uuid) = 0;
};

// A record tracked in the storage's separate set (currencies, settings, ...).
class IImmortal {
public:
    virtual ~IImmortal() = default;
};

class DataBase;

// Told when a tracked record changes (before its OnDataChanged, whether or not the tracker
// listens to it) and when it dies, so no one keeps a dangling pointer to it.
class IRecordTracker {
public:
    virtual ~IRecordTracker() = default;
    virtual void RecordChanged(DataBase& record) = 0;
    virtual void RecordDestroyed(DataBase& record) = 0;
};

class DataBase : public IUnique {
public:
    using SaveTime = game::SaveTime;

    DataBase() = default;
    explicit DataBase(std::string uuid) : _uuid(std::move(uuid)) {}
    DataBase(const DataBase& other) : IUnique(), _uuid(other._uuid) {}
    DataBase& operator=(const DataBase& other) {
        _uuid = other._uuid;
        return *this;
    }
    ~DataBase() override;

    const std::string& UUID() const override { return _uuid; }
    void SetUUID(std::string uuid) override { _uuid = std::move(uuid); }
    // When the record is written; Deffered unless a record answers otherwise.
    virtual SaveTime TimeSave() const { return SaveTime::Deffered; }

    // Raises OnDataChanged with the record and its TimeSave, when someone listens.
    void ChangeData();
    Event<DataBase&, SaveTime> OnDataChanged;

    bool IsImmortal() const { return dynamic_cast<const IImmortal*>(this) != nullptr; }
    // The record's class name, for log lines ("CoinsModel::Data").
    std::string RecordName() const { return TypeNameOf(typeid(*this)); }

    // The compact JSON text of the file.
    std::string ToJsonText() const;
    // Overwrites the fields present in text, member by member; others keep their values,
    // unknown members are ignored and the `_uuid` of the text never replaces this record's own.
    // A text that is not a JSON object throws (a DataError naming file) and leaves every field
    // as it was; a member that does not fit its field (wrong type, out of range) keeps that
    // field's value and is returned as a problem while the other members load.
    // After the members, CheckLoaded's problems join the others, each led by the file.
    std::vector<std::string> LoadFromText(std::string_view text, const std::string& file);

    // Run after a save was read over the record: puts every saved amount back within its
    // valid range, or drops what cannot be mended, and adds one text per change made
    // ("/Coins: -5 is below 0, it reads 0"). A damaged file can hold any number.
    virtual void CheckLoaded(std::vector<std::string>& /*problems*/) {}

    // Filled in by RECORD_FIELDS.
    virtual void WriteRecord(Json& json) const = 0;
    virtual void ReadRecord(const Json& json, ReadContext& context) = 0;

    std::string _uuid;
    FIELDS(DataBase, _uuid)

private:
    friend class StorageModel;
    IRecordTracker* _tracker = nullptr;
};

}  // namespace game

#define RECORD_FIELDS_EXTEND(Type, BaseRecord, ...)                                                            \
    FIELDS_EXTEND(Type, BaseRecord __VA_OPT__(, ) __VA_ARGS__)                                                 \
    void WriteRecord(::engine::Json& json) const override { ::engine::WriteJson(*this, json); }                \
    void ReadRecord(const ::engine::Json& json, ::engine::ReadContext& context) override {                    \
        ::engine::ReadJson(*this, json, context);                                                             \
    }
#define RECORD_FIELDS(Type, ...) RECORD_FIELDS_EXTEND(Type, ::game::DataBase __VA_OPT__(, ) __VA_ARGS__)
