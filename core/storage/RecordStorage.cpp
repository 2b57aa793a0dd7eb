#include "core/storage/RecordStorage.h"

#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/SceneManager.h"

namespace game {

bool TryProcessingRecord(DataBase& record) {
    StorageModel* storage = nullptr;
    if (auto* models = ModelsSystem::Instance()) storage = models->Get<StorageModel>();
    if (!storage) storage = SceneManager::FindObjectOfType<StorageModel>();
    // Without storage on the scene (a test's own scene) the record lives in memory.
    if (!storage) return false;
    return storage->TryProcessing(record);
}

}  // namespace game
