/*
 * Turns the argument list into a plain struct of options in one left-to-right pass. Flags that
 * take a value consume the next argument, and numbers go through one strict parser before range
 * checks. Bad input does not throw or stop the pass: the first message is kept in the error field,
 * which the caller has to check before using the other fields.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// Succeeds only when the whole text is a number, so "12a" and "" are refused. Integers go through
// from_chars, which takes no leading spaces or plus sign and reports overflow as an error;
// floating types go through stod.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            // For "0.5x" stod stops after 3 of 4 characters, which fails here, and the words "inf"
            // and "nan" that stod accepts are refused too. Text without a number, or beyond the
            // range of double, makes it throw instead, hence the catch.
            if (used != text.size() || !std::isfinite(value)) return false;
            out = static_cast<T>(value);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
}

}  // namespace

// The defaults quoted here are plain text. The 600 frames and the 1920x1080 headless size are set
// in RunHeadless, so a change there has to be repeated here.
std::string CommandLine::Usage() {
    return "Usage: fishing-game [options]\n"
           "  --headless            run without a window, stepping frames as fast as possible\n"
           "  --frames N            quit after N frames (headless default: 600)\n"
           "  --fixed-dt S          seconds per headless frame (default: 0.016667)\n"
           "  --seed K              seed of the random source (default: 1 headless, time otherwise)\n"
           "  --data-dir DIR        folder for saved records (default: ~/.local/share/fishing-game)\n"
           "  --data-root DIR       folder of the shipped data (default: data/ beside the game)\n"
           "  --input FILE          scripted pointer events (JSON: time, type down|move|up, x, y, id)\n"
           "  --dev                 development build: developer panel and debug settings\n"
           "  --language NAME       device language, such as English or Russian\n"
           "  --width W --height H  window size, or headless screen size (default 1280x720, headless 1920x1080)\n"
           "  --screenshot FILE     write a PNG of the last frame and quit (with --frames)\n"
           "  --scene NAME          start from this scene instead of the first of the build list\n"
           "  --time HH:MM          put the game clock at this time of day once the islands are loaded\n"
           "  --online, --offline   let the remote checks (network, time, versions) send requests or not\n"
           "                        (default: online only in a window run without --screenshot)\n"
           "  --help                this text\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Keeps only the first message. With "--frames" as the last argument, value() reports the
    // missing value, and the parse failure of the empty text that follows does not replace it.
    auto fail = [&](const std::string& message) {
        if (line.error.empty()) line.error = message;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size()) {
                fail(flag + " needs a value");
                return {};
            }
            // Advancing the loop's own index keeps the value from being read as a flag next. The
            // flag reference stays bound to its element, so later messages still name the flag.
            return arguments[++i];
        };
        if (flag == "--help" || flag == "-h")
            line.help = true;
        else if (flag == "--headless")
            line.headless = true;
        else if (flag == "--dev")
            line.developmentBuild = true;
        else if (flag == "--online")
            line.online = true;
        else if (flag == "--offline")
            line.online = false;
        else if (flag == "--frames") {
            if (!ParseNumber(value(), line.frames) || line.frames < 0) fail("--frames needs a whole number of frames");
        } else if (flag == "--fixed-dt") {
            // Zero is refused and 1 is allowed.
            if (!ParseNumber(value(), line.fixedDeltaTime) || line.fixedDeltaTime <= 0 || line.fixedDeltaTime > 1)
                fail("--fixed-dt needs seconds between 0 and 1");
        } else if (flag == "--seed") {
            if (!ParseNumber(value(), line.seed)) fail("--seed needs a whole number");
            // Lets the run tell an explicit "--seed 0" from the field's default of 0.
            line.seedGiven = true;
        } else if (flag == "--data-dir")
            line.dataDir = value();
        else if (flag == "--data-root")
            line.dataRoot = value();
        else if (flag == "--input")
            line.inputScript = value();
        else if (flag == "--language")
            line.language = value();
        else if (flag == "--screenshot")
            line.screenshot = value();
        else if (flag == "--scene")
            line.startScene = value();
        else if (flag == "--time") {
            const std::string time = value();
            int hours = -1, minutes = -1;
            const std::size_t colon = time.find(':');
            // Splits at the first colon, so "7:05:30" fails on the minutes text "05:30". Either
            // part may be a single digit: "7:05" becomes 7 * 60 + 5 = 425.
            if (colon == std::string::npos || !ParseNumber(time.substr(0, colon), hours) ||
                !ParseNumber(time.substr(colon + 1), minutes) || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
                fail("--time needs a time of day as HH:MM, from 00:00 to 23:59");
            else
                line.startMinutes = hours * 60 + minutes;
        }
        else if (flag == "--width") {
            if (!ParseNumber(value(), line.width) || line.width < 16 || line.width > 16384)
                fail("--width needs pixels");
            line.sizeGiven = true;
        } else if (flag == "--height") {
            if (!ParseNumber(value(), line.height) || line.height < 16 || line.height > 16384)
                fail("--height needs pixels");
            // Width and height share this flag, so giving one of them is enough to set it.
            line.sizeGiven = true;
        } else
            fail("unknown option " + flag);
    }
    return line;
}
