#pragma once
// Unloads the start scene (build index 0) once the first-start check is done: at once when a
// saved result says it already ran, otherwise when it reports done.
#include "core/controllers/IController.h"
#include "core/scenes/PerformanceStartCheckModel.h"

namespace game {

class IUnloadStartSceneController {
public:
    virtual ~IUnloadStartSceneController() = default;
};

class UnloadStartSceneController : public IController, public IUnloadStartSceneController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    // Unloads the start scene when it is loaded; nothing is awaited.
    static void UnloadStartScene();

    Inject<PerformanceStartCheckModel> performanceStartCheckModel{this};

private:
    Subscriptions _subscriptions;
};

}  // namespace game
