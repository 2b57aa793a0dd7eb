/*
 * Reads the saved flag first and subscribes only when it is unset, since a check that has already
 * run is not started again and would raise no event.
 */
#include "core/scenes/UnloadStartSceneController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/SceneManager.h"

namespace game {

void UnloadStartSceneController::Enable() {
    if (!performanceStartCheckModel) return;
    if (performanceStartCheckModel->PerformanceChecked()) {
        UnloadStartScene();
        return;
    }
    _subscriptions.Add(performanceStartCheckModel->OnPerformanceChecked, [] { UnloadStartScene(); });
}

void UnloadStartSceneController::UnloadStartScene() {
    // The event can be raised more than once; with no start scene left, the call does nothing.
    if (Scene* start = SceneManager::GetSceneByBuildIndex(0)) SceneManager::UnloadSceneAsync(start);
}

REGISTER_CONTROLLER(ControllerID::UnloadStartSceneController, UnloadStartSceneController)

}  // namespace game
