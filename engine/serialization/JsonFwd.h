#pragma once
// The JSON type without the JSON library: enough for headers that pass values by reference.
// Code that builds, reads or parses JSON includes engine/serialization/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace engine {
// Member order is kept as written: saved files list fields in declaration order.
using Json = nlohmann::ordered_json;
}  // namespace engine
