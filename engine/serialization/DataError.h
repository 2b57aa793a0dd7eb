#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Shipped data that is broken: names the file, the JSON path and what was expected.
class DataError : public std::runtime_error {
public:
    // Out of line: it is thrown from templates that every unit expands.
    DataError(const std::string& file, const std::string& jsonPath, const std::string& problem);
    const std::string& File() const { return _file; }
    const std::string& JsonPath() const { return _jsonPath; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _jsonPath;
    std::string _problem;
};

}  // namespace engine
