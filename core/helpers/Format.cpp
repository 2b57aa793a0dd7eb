/*
 * Turns C++ types and numbered templates into readable text. TypeNameOf demangles a runtime type
 * name and strips the game's namespace from it, template arguments included. FormatComposite makes
 * one left-to-right pass over the pattern, copying argument text without scanning it again, so
 * braces inside an argument stay as they are.
 */
#include "core/helpers/Format.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace game {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; when it
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the game's own namespace wherever it stands ("game::CoinsModel::Data" -> "CoinsModel::Data").
    const std::string prefix = "game::";
    // After an erase the search resumes at the same position, where the following text now stands.
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        // Guards longer identifiers: in "mygame::X" the match at 2 follows 'y', so it stays.
        const bool startsName = at == 0 || !(std::isalnum(static_cast<unsigned char>(name[at - 1])) || name[at - 1] == '_');
        if (startsName)
            name.erase(at, prefix.size());
        else
            at += prefix.size();
    }
    return name;
}

std::string FormatComposite(std::string_view pattern, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // Takes at most eight digits, so index cannot overflow.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 9) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && index < arguments.size()) {
                out += arguments[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace game
