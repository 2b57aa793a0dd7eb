#pragma once
// What records' CheckLoaded use to put a loaded amount back within its range:
//     void CheckLoaded(std::vector<std::string>& problems) override {
//         ClampLoaded(problems, "Coins", Coins, 0, std::numeric_limits<std::int32_t>::max());
//     }
// Each change made adds one text naming the member, the value read and the value kept.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace game {

// Puts value within [low, high]; true when it was already there.
template <class T>
bool ClampLoaded(std::vector<std::string>& problems, std::string_view member, T& value, T low, T high) {
    if (value >= low && value <= high) return true;
    const T read = value;
    value = value < low ? low : high;
    problems.push_back(fmt::format("/{}: {} is outside {} to {}, it reads {}", member, read, low, high, value));
    return false;
}

}  // namespace game
