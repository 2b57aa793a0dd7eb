/*
 * Builds an entry in one string, reserving room for its parts and the two brackets up front.
 */
#include "core/helpers/Logger.h"

namespace game {

std::string Logger::Entry(std::string_view prompt, std::string_view value) {
    std::string line;
    line.reserve(Label.size() + prompt.size() + value.size() + 2);
    line += Label;
    line += prompt;
    line += '[';
    line += value;
    line += ']';
    return line;
}

}  // namespace game
