#pragma once
// What both restarts do: load a scene alone and, once it is built (before its models read their
// saves), delete every file in the game's data folder and seal the old scene's storage so its
// last steps write nothing. A scene that fails to load deletes nothing.
#include <string>

#include "core/storage/StorageModel.h"

namespace game {

class GameRestart {
public:
    // The name is taken by value: it may be the name of the very scene being replaced.
    static void Restart(StorageModel* storage, std::string sceneName);
};

}  // namespace game
