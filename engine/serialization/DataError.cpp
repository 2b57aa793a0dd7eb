/*
 * Builds the what() text as file, path and problem joined by colons, showing an empty path as "/".
 */
#include "engine/serialization/DataError.h"

namespace engine {

DataError::DataError(const std::string& file, const std::string& jsonPath, const std::string& problem)
    : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + problem),
      _file(file),
      _jsonPath(jsonPath),
      _problem(problem) {}

}  // namespace engine
