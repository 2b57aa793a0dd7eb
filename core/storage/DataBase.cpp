/*
 * Turns a record into JSON text and back, and tells its tracker and listeners about changes.
 * Loading first writes the record out as a copy, then reads the text one member at a time through
 * ReadRecord and falls back on that copy for a member that fails. CheckLoaded comes last, so it
 * sees the merged result.
 */
#include "core/storage/DataBase.h"
#include "engine/serialization/Json.h"

#include "engine/serialization/JsonParse.h"

namespace game {

DataBase::~DataBase() {
    // The derived part is already destroyed here, so the tracker can use the reference to identify
    // the record but not to write it.
    if (_tracker) _tracker->RecordDestroyed(*this);
}

void DataBase::ChangeData() {
    if (_tracker) _tracker->RecordChanged(*this);
    if (OnDataChanged.HasListeners()) OnDataChanged.Invoke(*this, TimeSave());
}

std::string DataBase::ToJsonText() const {
    Json json;
    WriteRecord(json);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> DataBase::LoadFromText(std::string_view text, const std::string& file) {
    Json parsed = ParseJson(text, file);
    if (!parsed.is_object()) throw DataError(file, "", std::string("expected an object, got ") + JsonTypeName(parsed));

    Json before;
    WriteRecord(before);
    const std::string uuid = _uuid;
    std::vector<std::string> problems;
    // Member by member: one bad member keeps that field's value and the others still load.
    for (auto& [name, value] : parsed.items()) {
        if (name == "_uuid") continue;
        Json member = Json::object();
        member[name] = std::move(value);
        try {
            ReadContext context(file, false);
            ReadRecord(member, context);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
            if (const auto kept = before.find(name); kept != before.end()) {
                // The failed read may have changed part of the field before it threw, so the old
                // value is read back over it.
                Json restore = Json::object();
                restore[name] = *kept;
                ReadContext context(file, false);
                ReadRecord(restore, context);
            }
        }
    }
    _uuid = uuid;
    std::vector<std::string> mended;
    CheckLoaded(mended);
    for (auto& text : mended) problems.push_back(file + ": " + std::move(text));
    return problems;
}

}  // namespace game
