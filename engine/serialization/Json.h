#pragma once
// The JSON library itself, for code that builds, reads or parses JSON values.
#include <nlohmann/json.hpp>

#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonFwd.h"

namespace engine {

template <class T>
Json ToJson(const T& value) {
    Json json;
    WriteJson(value, json);
    return json;
}

}  // namespace engine
