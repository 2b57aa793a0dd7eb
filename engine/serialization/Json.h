#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// Member order is kept as written: saved files list fields in declaration order.
using Json = nlohmann::ordered_json;
}  // namespace engine
