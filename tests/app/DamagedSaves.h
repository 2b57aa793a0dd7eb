#pragma once
// Saves damaged on purpose that still parse: numbers out of every range, members of no
// enumeration, prizes that take away. Each is one record's whole file, written into a fresh
// save folder; the game must name the file, mend or drop what is wrong, and play on.
#include <string>
#include <vector>

namespace app_test {

struct DamagedSave {
    const char* name;
    const char* uuid;  // the record's file
    std::string text;
};

const std::vector<DamagedSave>& DamagedSaves();

}  // namespace app_test
