#pragma once
// Loads the main scene from the start scene: the loading view starts at 0 ("0 %"); after
// 0.2 s the main scene loads additively while the view shows the progress divided by 0.9,
// clamped to 0..1; the loaded scene becomes the active scene.
// Scene data: { "type": "LoadingSceneController", "loadingView": {"ref": ..., "component": "LoadingView"},
//               "mainSceneName": "GameScene" }
#include <memory>
#include <string>

#include "core/scenes/LoadingView.h"
#include "engine/scene/SceneManager.h"

namespace game {

class LoadingSceneController : public Behaviour {
public:
    static constexpr float StartDelay = 0.2f;

    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // The load progress as the view shows it: progress / 0.9, clamped to 0..1 (NaN shows 0).
    static float ShownProgress(float progress);
    // A fraction as a whole percentage ("P0").
    static std::string FormatPercent(float fraction);

    const std::shared_ptr<AsyncOperation>& Operation() const { return _operation; }
    void SetView(LoadingView* view) { loadingView.Reset(view); }
    void SetMainSceneName(std::string name) { mainSceneName = std::move(name); }

    FIELDS(LoadingSceneController, loadingView, mainSceneName)

private:
    Routine LoadMainScene();
    void Show(float fraction);
    void OnLevelFinishedLoading(Scene* scene, LoadSceneMode mode);

    Handle<LoadingView> loadingView;
    std::string mainSceneName = "GameScene";
    std::shared_ptr<AsyncOperation> _operation;
    Subscriptions _subscriptions;
};

}  // namespace game
