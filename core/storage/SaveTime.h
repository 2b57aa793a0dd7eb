#pragma once
// When a saved record is written (a set of flags; each flag present acts):
// Instantly at once on every change, Deffered with the next autosave (the default),
// ChangeContext with the late save on pause, focus loss and quit. None is an error.
#include "core/helpers/Enum.h"

namespace game {

#define FG_SAVE_TIME(X) X(None, 0) X(Instantly, 1) X(Deffered, 2) X(ChangeContext, 4)
GAME_ENUM(SaveTime, int, FG_SAVE_TIME)

constexpr bool HasFlag(SaveTime value, SaveTime flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
constexpr SaveTime operator|(SaveTime a, SaveTime b) {
    return static_cast<SaveTime>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace game
