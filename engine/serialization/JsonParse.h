#pragma once
// Parsing of every outside document: saves, shipped data, input scripts. Whatever is wrong
// with the text (bad syntax, a number too large for any type such as 1e400, nesting deeper
// than MaxJsonDepth) throws a DataError naming the file, never anything else: a hostile file
// nested 100,000 deep cannot exhaust the stack of the code that copies or reads the document.
#include <string>
#include <string_view>

#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"

namespace engine {

inline constexpr int MaxJsonDepth = 200;

Json ParseJson(std::string_view text, const std::string& file);

}  // namespace engine
