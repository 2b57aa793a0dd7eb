#include "core/scenes/GameRestart.h"

#include <memory>

#include "core/scenes/ClosedStorage.h"
#include "engine/scene/SceneManager.h"

namespace game {

void GameRestart::Restart(StorageModel* storage, std::string sceneName) {
    if (storage) {
        storage->ClearAllWithImmortal();
        storage->SetStorage(std::make_unique<ClosedStorage>());
    } else {
        Log::Error("Restart: no storage model, the save files stay");
    }
    SceneManager::LoadScene(sceneName, LoadSceneMode::Single);
}

}  // namespace game
