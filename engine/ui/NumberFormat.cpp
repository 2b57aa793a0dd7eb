/*
 * Turns numbers into display text and reads typed decimals back. Percent scales its value and
 * hands it to Fixed, which rounds through RoundAwayFromZero before formatting. No state is kept,
 * and the formatting and parsing calls do not consult the locale.
 */
#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

double NumberFormat::RoundAwayFromZero(double value, int decimals) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return value;
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    // The nudge keeps 2.675 (stored as 2.67499...) rounding the way it reads.
    const double scaled = value * scale;
    // The nudge follows the sign, so both directions mirror: 1.005 scales to 100.49999999999999
    // and still gives 1.01, and -1.005 gives -1.01.
    const double rounded = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
    return rounded / scale;
}

// Not-a-number prints as zero, since the rounding turns it into 0. A value such as -0.004 at 2
// decimals rounds to negative zero, which compares equal to 0 and is replaced.
std::string NumberFormat::Fixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    double rounded = RoundAwayFromZero(value, decimals);
    if (rounded == 0) rounded = 0;  // no "-0"
    return fmt::format("{:.{}f}", rounded, decimals);
}

std::string NumberFormat::Shortest(float value) {
    if (value == 0) value = 0;  // no "-0"
    return fmt::format("{}", value);
}

std::optional<float> NumberFormat::ParseDecimal(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes a minus only
    // Refuses an empty text, a lone plus and "+-3".
    if (begin == end || (begin != text.data() && *begin == '-')) return std::nullopt;
    float value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // The whole text must be consumed, so "12px" gives none.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::string NumberFormat::Percent(double fraction, int decimals) { return Fixed(fraction * 100.0, decimals) + " %"; }

std::string NumberFormat::Grouped(std::int64_t value) {
    std::string digits = fmt::format("{}", value);
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string out;
    const std::size_t start = negative ? 1 : 0;
    const std::size_t count = digits.size() - start;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one with 6 and
        // with 3 left. The sign is kept out of the count.
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[start + i];
    }
    return negative ? "-" + out : out;
}

std::string NumberFormat::Clock(std::int64_t totalSeconds) {
    const bool negative = totalSeconds < 0;
    // Negating as unsigned also covers the smallest 64-bit value, which has no positive
    // counterpart. -3661 gives "-01:01:01".
    const std::uint64_t seconds = negative ? 0 - static_cast<std::uint64_t>(totalSeconds) : static_cast<std::uint64_t>(totalSeconds);
    return fmt::format("{}{:02}:{:02}:{:02}", negative ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace engine
