#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Shipped data that is broken: names the file, the JSON path and what was expected.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& jsonPath, const std::string& problem)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + problem),
          _file(file),
          _jsonPath(jsonPath),
          _problem(problem) {}
    const std::string& File() const { return _file; }
    const std::string& JsonPath() const { return _jsonPath; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _jsonPath;
    std::string _problem;
};

}  // namespace engine
