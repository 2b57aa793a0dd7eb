/*
 * Loads a named scene on top of the current one after a short delay, then makes it active, while a
 * bar polls the loader's progress every frame and switches itself off soon after it reaches 1. The
 * two smaller behaviours stand apart from that path: one turns its object, the other logs at start
 * and quit.
 */
#include "app/BootBehaviours.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;

void SceneBootLoader::Start() { StartRoutine(LoadRoutine()); }

Routine SceneBootLoader::LoadRoutine() {
    co_await Wait::Seconds(_delaySeconds);
    auto operation = SceneManager::LoadSceneAsync(_sceneName, LoadSceneMode::Additive);
    while (!operation->IsDone()) {
        // Progress is rescaled so that 0.9 counts as full: 0.45 gives 0.5, and 0.9 or more is
        // clamped to 1.
        _progress = std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f);
        Log::Info(fmt::format("Loading {}: {:.0f}%", _sceneName, _progress * 100));
        co_await Wait::Frame();
    }
    // A failed load leaves the active scene and the last progress value as they were.
    if (operation->Failed()) co_return;
    _progress = 1;
    SceneManager::SetActiveScene(operation->GetScene());
    Log::Info(fmt::format("Loaded {}: 100%", _sceneName));
}

void Spinner::Update() { GetTransform().Rotate({0, _degreesPerSecond * Time::DeltaTime(), 0}); }

void SceneAnnouncer::Start() { Log::Info(_message); }

void SceneAnnouncer::OnApplicationQuit() { Log::Info("Quitting: " + GetGameObject().Path()); }

void LoadingBar::Update() {
    SceneBootLoader* loader = _loader.Get();
    if (!loader) return;
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(loader->Progress());
    if (loader->Progress() < 1) return;
    _doneFor += Time::UnscaledDeltaTime();
    if (_doneFor >= _hideAfterSeconds) GetGameObject().SetActive(false);
}

REGISTER_COMPONENT(SceneBootLoader)
REGISTER_COMPONENT(LoadingBar)
REGISTER_COMPONENT(Spinner)
REGISTER_COMPONENT(SceneAnnouncer)
