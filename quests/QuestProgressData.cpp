/*
 * Reads and writes a quest's saved entry as JSON through a shared pointer, turning a failed read
 * into a default entry that carries the error text.
 */
#include "quests/QuestProgressData.h"

#include "engine/serialization/DataError.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

void JsonTraits<game::QuestProgressDataPtr>::Read(game::QuestProgressDataPtr& value, const Json& json,
                                                  ReadContext& context) {
    auto entry = std::make_shared<game::QuestProgressData>();
    try {
        ReadJson(*entry, json, context);
    } catch (const DataError& error) {
        // The failed read may have filled some fields already, so the entry starts over from
        // defaults.
        entry = std::make_shared<game::QuestProgressData>();
        entry->damage = error.JsonPath() + ": " + error.Problem();
    }
    value = std::move(entry);
}

void JsonTraits<game::QuestProgressDataPtr>::Write(const game::QuestProgressDataPtr& value, Json& json) {
    if (value) WriteJson(*value, json);
    else WriteJson(game::QuestProgressData{}, json);
}

}  // namespace engine
