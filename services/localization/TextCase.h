#pragma once
// Upper-casing shown texts in a language's own rules: Latin (with the Romanian and Turkish
// letters), Greek and Cyrillic letters; Turkish writes the dotted capital I for i; other
// characters (Hangul, digits, tags) stay as they are. Texts are UTF-8.
#include <string>
#include <string_view>

#include "services/localization/LocalizationLanguageID.h"

namespace game {

std::string ToUpperText(std::string_view text, LocalizationLanguageID language);

}  // namespace game
