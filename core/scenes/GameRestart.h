#pragma once
// What both restarts do: delete every file in the game's data folder, seal the old scene's
// storage so it writes nothing more, then load a scene alone.
#include <string>

#include "core/storage/StorageModel.h"

namespace game {

class GameRestart {
public:
    // The name is taken by value: it may be the name of the very scene being replaced.
    static void Restart(StorageModel* storage, std::string sceneName);
};

}  // namespace game
