#pragma once
// The languages with texts; member names equal the device's language names.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_LOCALIZATION_LANGUAGE_ID(X)                                                              \
    X(None, 0) X(English, 1) X(Russian, 2) X(German, 3) X(Spanish, 4) X(Greek, 5) X(French, 6)     \
    X(Dutch, 7) X(Turkish, 8) X(Romanian, 9) X(Korean, 10) X(Portuguese, 11)
GAME_ENUM(LocalizationLanguageID, int, FG_LOCALIZATION_LANGUAGE_ID)

}  // namespace game

GAME_ENUM_JSON(LocalizationLanguageID)
