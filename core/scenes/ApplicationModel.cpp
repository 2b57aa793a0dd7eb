/*
 * Finds the storage model through the registry and hands it to GameRestart with the name of the
 * component's own scene.
 */
#include "core/scenes/ApplicationModel.h"

#include "core/injection/ModelsSystem.h"
#include "core/scenes/GameRestart.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace game {

StorageModel* ApplicationModel::GetStorageModel() const {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

void ApplicationModel::FullRestart() {
    Scene* scene = GetGameObject().GetScene();
    if (!scene) {
        Log::Error("ApplicationModel: not in a scene, nothing to restart");
        return;
    }
    // A null storage model is passed on as it is: Restart then reloads the scene and keeps the
    // save files.
    GameRestart::Restart(GetStorageModel(), scene->Name());
}

REGISTER_COMPONENT(ApplicationModel, OPERATION(ApplicationModel, FullRestart))

}  // namespace game
