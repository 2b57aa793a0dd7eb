#include "quests/QuestProgressData.h"

#include "engine/serialization/JsonCodec.h"

namespace engine {

void JsonTraits<game::QuestProgressDataPtr>::Read(game::QuestProgressDataPtr& value, const Json& json,
                                                  ReadContext& context) {
    auto entry = std::make_shared<game::QuestProgressData>();
    ReadJson(*entry, json, context);
    value = std::move(entry);
}

void JsonTraits<game::QuestProgressDataPtr>::Write(const game::QuestProgressDataPtr& value, Json& json) {
    if (value) WriteJson(*value, json);
    else WriteJson(game::QuestProgressData{}, json);
}

}  // namespace engine
