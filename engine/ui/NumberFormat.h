#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // The shortest text that reads back as the same float: "0.25", "0.1", "3".
    static std::string Shortest(float value);
    // A decimal number typed in the same format ("0.25", "-3", ".5", "1e-3"); none for any
    // other text, an empty one included, or a number out of the float range. "nan" and "inf"
    // read as themselves: a caller that needs a finite value checks.
    static std::optional<float> ParseDecimal(std::string_view text);
    // Rounds halves away from zero; not-a-number gives 0.
    static double RoundAwayFromZero(double value, int decimals);
};

}  // namespace engine
