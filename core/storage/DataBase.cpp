#include "core/storage/DataBase.h"
#include "engine/serialization/Json.h"

namespace game {

DataBase::~DataBase() {
    if (_tracker) _tracker->RecordDestroyed(*this);
}

void DataBase::ChangeData() {
    if (OnDataChanged.HasListeners()) OnDataChanged.Invoke(*this, TimeSave());
}

std::string DataBase::ToJsonText() const {
    Json json;
    WriteRecord(json);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DataBase::LoadFromText(std::string_view text, const std::string& file) {
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw DataError(file, "", std::string("not valid JSON: ") + error.what());
    }
    if (!parsed.is_object()) throw DataError(file, "", std::string("expected an object, got ") + JsonTypeName(parsed));

    Json before;
    WriteRecord(before);
    const std::string uuid = _uuid;
    try {
        ReadContext context(file, false);
        ReadRecord(parsed, context);
    } catch (...) {
        ReadContext restore(file, false);
        ReadRecord(before, restore);
        _uuid = uuid;
        throw;
    }
    _uuid = uuid;
}

}  // namespace game
