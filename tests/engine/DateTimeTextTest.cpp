/*
 * Runs tables of texts through ParseDateTime, one of dates with the ticks they must give and one
 * of texts it must reject. The local offset is passed in as an argument, so the results do not
 * depend on the machine's time zone.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTimeText.h"

using namespace engine;

TEST(DateTimeText, ZonelessTextsAreTakenAsWrittenAndZonedOnesBecomeLocal) {
    const Ticks tenOClock = Clock::FromDate(2020, 3, 1, 10, 0, 0);
    struct Case {
        const char* text;
        int localOffsetMinutes;
        Ticks expected;
    };
    // For a zoned text the expected value is the written time, less the text's offset, plus the
    // local one. With -0530 and a local offset of 60, 10:00 becomes 15:30 UTC and 16:30 local, 390
    // minutes later. Fractions count in ticks of a ten-millionth of a second, so seven digits are
    // kept exactly.
    const Case cases[] = {
        {"2020-03-01 10:00:00", 180, tenOClock},
        {"2020-03-01T10:00:00", -300, tenOClock},
        {"  2020/03/01 10:00  ", 0, tenOClock},
        {"2020-3-1 10:00:00", 0, tenOClock},
        {"2020-03-01", 60, Clock::FromDate(2020, 3, 1)},
        {"2020-03-01T10:00:00.25", 0, tenOClock + TicksPer::Second / 4},
        {"2020-03-01T10:00:00.1234567", 0, tenOClock + 1'234'567},
        {"2020-03-01T10:00:00Z", 180, tenOClock + 3 * TicksPer::Hour},
        {"2020-03-01 10:00:00 UTC", -60, tenOClock - TicksPer::Hour},
        {"2020-03-01T10:00:00+03:00", 0, tenOClock - 3 * TicksPer::Hour},
        {"2020-03-01T10:00:00-0530", 60, tenOClock + 390 * TicksPer::Minute},
        {"2020-03-01T10:00:00+02:00", 120, tenOClock},
        {"Sun, 01 Mar 2020 10:00:00 GMT", 120, tenOClock + 2 * TicksPer::Hour},
        {"2020-03-01T23:30:00Z", 60, Clock::FromDate(2020, 3, 2, 0, 30, 0)},
        {"2024-02-29 00:00:00", 0, Clock::FromDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseDateTime(c.text, c.localOffsetMinutes);
        // Asserting first keeps the next line from dereferencing an empty optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(DateTimeText, TextsThatAreNoDateDoNotParse) {
    // Besides plain nonsense, these include near misses: a 29 February outside a leap year, hour
    // 24, minute 60, a zone offset of 25 hours, a dot with no digits after it, and year zero.
    const char* texts[] = {"", "   ", "now", "2020-13-01 10:00:00", "2023-02-29", "2020-03-32", "2020-03-01 24:00:00",
                           "2020-03-01 10:60", "2020-03-01 10:00:00 nonsense", "2020-03-01T10:00:00+25:00",
                           "10:00:00", "12345", "2020-03-01T10:00:00.", "0000-01-01"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDateTime(text, 0).has_value());
    }
}
