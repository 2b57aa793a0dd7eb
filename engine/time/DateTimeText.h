#pragma once
// Reads a date and time written as text, the way a device's general date parser reads it:
//     "2020-03-01 10:00:00", "2020-03-01T10:00:00.5", "2020/03/01 10:00", "2020-03-01"
//     "2020-03-01T10:00:00Z", "2020-03-01T10:00:00+03:00", "Sun, 01 Mar 2020 10:00:00 GMT"
// A text without a zone is taken as written; one with a UTC designator or an offset is
// converted to the device's local time (localOffsetMinutes east of UTC). The result is in
// ticks on the local calendar (the Clock's LocalNow scale); nothing when the text is no date.
#include <optional>
#include <string_view>

#include "engine/time/Clock.h"

namespace engine {

std::optional<Ticks> ParseDateTime(std::string_view text, int localOffsetMinutes);

}  // namespace engine
