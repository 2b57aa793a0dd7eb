#pragma once
// Shipped data files broken on purpose, each of a kind that once slipped past the start: the
// game must stop at start with status 1 and a line naming the file, never run on, crash or hang.
// The bad-input test runs each as it is; the fuzzer starts from each and damages it further.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

struct HostileShippedFile {
    const char* name;
    const char* file;  // under the data folder
    // The damaged text, or none to remove the file.
    std::function<std::optional<std::string>(const std::string&)> damage;
    std::vector<std::string> named;  // texts one error line holds: the file and where in it
};

const std::vector<HostileShippedFile>& HostileShippedFiles();

// Copies the shipped data into `to` and breaks the case's file there.
void WriteHostileData(const HostileShippedFile& hostile, const std::filesystem::path& to);

// Whether one line of a run's output holds every one of the texts.
bool SomeLineHolds(const std::string& output, const std::vector<std::string>& texts);

}  // namespace app_test
