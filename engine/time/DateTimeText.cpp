/*
 * Turns a written date into ticks in one pass from left to right: a date, an optional time, an
 * optional zone, then only blanks. ParseDateTime picks the readers, which move one shared Reader
 * along and fill one shared Parts. Ranges are checked only after the whole text has been read, and
 * a failure gives nullopt instead of a partial result.
 */
#include "engine/time/DateTimeText.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Walks the text left to right; every reader leaves the position unchanged when it fails.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }
    // The '\0' at the end lets callers test for a character without checking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    void SkipBlanks() {
        while (!AtEnd() && (_text[_at] == ' ' || _text[_at] == '\t')) ++_at;
    }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_at;
        return true;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Counting on a copy of the position leaves both the reader and value untouched on
        // failure. Reading stops at maxDigits, so a 1 to 2 digit read of "2020" takes 20 and
        // leaves "20".
        std::size_t at = _at;
        int digits = 0;
        long long result = 0;
        while (at < _text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(_text[at]))) {
            result = result * 10 + (_text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits < minDigits) return false;
        _at = at;
        value = static_cast<int>(result);
        return true;
    }
    // A run of letters, lower-cased.
    std::string Word() {
        // The result is empty, and the position stays, when the next character is no letter.
        std::string word;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(_text[_at])))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(_text[_at++])));
        return word;
    }
    std::size_t Position() const { return _at; }
    void Rewind(std::size_t at) { _at = at; }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; ParseDateTime checks that before
    // calling.
    return month == 2 && IsLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

int MonthOfName(const std::string& word) {
    static constexpr std::array<const char*, 12> names{"jan", "feb", "mar", "apr", "may", "jun",
                                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    // Only the first three letters count, so "mar" and "march" both give 3. A result of 0 means no
    // month.
    if (word.size() < 3) return 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (word.compare(0, 3, names[i]) == 0) return static_cast<int>(i) + 1;
    return 0;
}

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    long long fractionTicks = 0;
    bool zoned = false;
    int offsetMinutes = 0;  // of the text's zone, east of UTC
};

// "2020-03-01" or "2020/03/01"
bool ReadNumericDate(Reader& in, Parts& parts) {
    const std::size_t start = in.Position();
    char separator = 0;
    if (!in.Number(4, 4, parts.year)) return false;
    if (in.Take('-')) separator = '-';
    else if (in.Take('/')) separator = '/';
    else if (in.Take('.')) separator = '.';
    // The second separator must equal the first: "2020-03/01" is refused.
    if (separator == 0 || !in.Number(1, 2, parts.month) || !in.Take(separator) || !in.Number(1, 2, parts.day)) {
        in.Rewind(start);
        return false;
    }
    return true;
}

// "Sun, 01 Mar 2020" or "01 Mar 2020"
bool ReadNamedDate(Reader& in, Parts& parts) {
    const std::size_t start = in.Position();
    // A leading weekday is skipped and not compared with the date.
    if (std::isalpha(static_cast<unsigned char>(in.Peek()))) {
        in.Word();
        in.Take(',');
        in.SkipBlanks();
    }
    if (!in.Number(1, 2, parts.day)) {
        in.Rewind(start);
        return false;
    }
    in.SkipBlanks();
    // The optional dashes also admit "01-Mar-2020".
    in.Take('-');
    parts.month = MonthOfName(in.Word());
    in.SkipBlanks();
    in.Take('-');
    if (parts.month == 0 || !in.Number(4, 4, parts.year)) {
        in.Rewind(start);
        return false;
    }
    return true;
}

bool ReadTime(Reader& in, Parts& parts) {
    // A failure here can leave the position moved, so the caller has to rewind.
    if (!in.Number(1, 2, parts.hour) || !in.Take(':') || !in.Number(2, 2, parts.minute)) return false;
    if (!in.Take(':')) return true;
    if (!in.Number(2, 2, parts.second)) return false;
    if (in.Take('.') || in.Take(',')) {
        int digit = 0;
        long long scale = 1'000'000;  // ticks of the first fraction digit
        int count = 0;
        while (in.Number(1, 1, digit)) {
            // The fraction ".5" adds 5 * 1,000,000 ticks, half a second. The seventh digit is
            // worth one tick; further digits are read but dropped.
            if (count < 7) parts.fractionTicks += digit * scale;
            scale /= 10;
            ++count;
        }
        if (count == 0) return false;
    }
    return true;
}

bool ReadZone(Reader& in, Parts& parts) {
    in.SkipBlanks();
    // A missing zone is a success that leaves zoned false, so the time is kept as written.
    if (in.AtEnd()) return true;
    if (in.Take('Z') || in.Take('z')) {
        parts.zoned = true;
        return true;
    }
    const char sign = in.Peek();
    if (sign == '+' || sign == '-') {
        in.Take(sign);
        int hours = 0, minutes = 0;
        if (!in.Number(2, 2, hours)) return false;
        if (in.Take(':')) {
            if (!in.Number(2, 2, minutes)) return false;
        } else {
            // The result is ignored because minutes are optional here: "+0300" and "+03" both mean
            // 180 minutes.
            in.Number(2, 2, minutes);
        }
        if (hours > 14 || minutes > 59) return false;
        parts.zoned = true;
        // The sign covers hours and minutes together: "-03:30" gives -(180 + 30) = -210.
        parts.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
        return true;
    }
    const std::string word = in.Word();
    if (word == "gmt" || word == "utc") {
        parts.zoned = true;
        return true;
    }
    return false;
}

}  // namespace

std::optional<Ticks> ParseDateTime(std::string_view text, int localOffsetMinutes) {
    Reader in(text);
    Parts parts;
    in.SkipBlanks();
    if (!ReadNumericDate(in, parts) && !ReadNamedDate(in, parts)) return std::nullopt;
    // Without a 'T' or blank after the date no time is tried, and the rest goes to ReadZone, as in
    // "2020-03-01Z".
    const bool timeFollows = in.Take('T') || in.Take(' ') || in.Take('\t');
    in.SkipBlanks();
    if (timeFollows && !in.AtEnd()) {
        const std::size_t beforeTime = in.Position();
        if (!ReadTime(in, parts)) {
            in.Rewind(beforeTime);
            // A date may be followed by a zone alone, as in "2020-03-01 GMT". ReadTime then failed
            // on its first character, so the time in parts is still midnight.
            if (!std::isalpha(static_cast<unsigned char>(in.Peek())) && in.Peek() != '+' && in.Peek() != '-') return std::nullopt;
        }
    }
    if (!ReadZone(in, parts)) return std::nullopt;
    in.SkipBlanks();
    if (!in.AtEnd()) return std::nullopt;
    // The order matters: the month is known to be in range before DaysIn uses it.
    if (parts.year < 1 || parts.month < 1 || parts.month > 12 || parts.day < 1 ||
        parts.day > DaysIn(parts.year, parts.month) || parts.hour > 23 || parts.minute > 59 || parts.second > 59)
        return std::nullopt;
    Ticks ticks = Clock::FromDate(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) +
                  parts.fractionTicks;
    // For "10:00+03:00" on a device 60 minutes east of UTC, 60 - 180 = -120 minutes turns 10:00
    // into 08:00 local time.
    if (parts.zoned) ticks += static_cast<Ticks>(localOffsetMinutes - parts.offsetMinutes) * TicksPer::Minute;
    return ticks;
}

}  // namespace engine
