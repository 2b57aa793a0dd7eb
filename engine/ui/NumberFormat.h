#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Numbers as shown to the player, the same on every machine whatever its locale:
// '.' for decimals, ',' between thousands, halves rounded away from zero.
class NumberFormat {
public:
    // "3.14" for (3.14159, 2); decimals 0 gives a whole number.
    static std::string Fixed(double value, int decimals);
    // A fraction as a percentage: 0.456 with 0 decimals is "46 %".
    static std::string Percent(double fraction, int decimals = 0);
    // "1,234,567".
    static std::string Grouped(std::int64_t value);
    // A duration in whole seconds as "hh:mm:ss" (hours may exceed 99).
    static std::string Clock(std::int64_t totalSeconds);
    // Rounds halves away from zero; not-a-number gives 0.
    static double RoundAwayFromZero(double value, int decimals);
};

}  // namespace engine
