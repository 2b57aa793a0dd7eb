#include "core/scenes/GameRestart.h"

#include <memory>

#include "core/scenes/ClosedStorage.h"
#include "engine/scene/SceneManager.h"

namespace game {

void GameRestart::Restart(StorageModel* storage, std::string sceneName) {
    if (!storage) {
        Log::Error("Restart: no storage model, the save files stay");
        SceneManager::LoadScene(sceneName, LoadSceneMode::Single);
        return;
    }
    // Cleared and sealed only once the new scene is built, before its models read their saves:
    // a load that fails leaves the files and the old scene saving as before.
    Handle<StorageModel> sealed(storage);
    SceneManager::LoadSceneReplacing(sceneName, [sealed] {
        StorageModel* old = sealed.Get();
        if (!old) return;
        old->ClearAllWithImmortal();
        old->SetStorage(std::make_unique<ClosedStorage>());
    });
}

}  // namespace game
