/*
 * Runs the main scene's load as one routine that updates the view each frame, while a scene-loaded
 * subscription makes the new scene active and tells the view. That subscription lasts for one
 * scene only: it is dropped after the first event, on a failed load or on destruction.
 */
#include "core/scenes/LoadingSceneController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/NumberFormat.h"

namespace game {

float LoadingSceneController::ShownProgress(float progress) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(progress)) return 0;
    // A progress of 0.45 shows as 0.5, and 0.9 or more shows as 1.
    return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

std::string LoadingSceneController::FormatPercent(float fraction) { return NumberFormat::Percent(fraction, 0); }

void LoadingSceneController::Start() {
    Show(0);
    StartRoutine(LoadMainScene());
}

void LoadingSceneController::Show(float fraction) {
    if (LoadingView* view = loadingView.Get()) {
        view->SetLoadingSlider(fraction);
        view->SetLoadingText(FormatPercent(fraction));
    }
}

Routine LoadingSceneController::LoadMainScene() {
    co_await Wait::Seconds(StartDelay);
    // Subscribed before the load starts, so its event cannot be missed.
    _subscriptions.Add(SceneManager::SceneLoaded(),
                       [this](Scene* scene, LoadSceneMode mode) { OnLevelFinishedLoading(scene, mode); });
    _operation = SceneManager::LoadSceneAsync(mainSceneName, LoadSceneMode::Additive);
    while (!_operation->IsDone()) {
        Show(ShownProgress(_operation->Progress()));
        co_await Wait::Frame();
    }
    if (_operation->Failed()) {
        Log::Error("LoadingSceneController: the scene " + mainSceneName + " did not load");
        // Otherwise the next scene loaded by anyone would be taken for the main scene.
        _subscriptions.Clear();
        co_return;
    }
    Show(1);
}

void LoadingSceneController::OnLevelFinishedLoading(Scene* scene, LoadSceneMode) {
    SceneManager::SetActiveScene(scene);
    _subscriptions.Clear();
    if (LoadingView* view = loadingView.Get()) view->Loaded();
}

REGISTER_COMPONENT(LoadingSceneController)

}  // namespace game
