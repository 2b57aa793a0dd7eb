#pragma once
// What the scene manager keeps for a run: the loaded scenes, the loads and unloads under
// way, the scene documents read. Only the engine's run and the scene manager use it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

namespace engine {

struct SceneManagerState {
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        int stage = 0;
        Json document;
        std::string file;
        std::vector<std::unique_ptr<GameObject>> roots;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    Scene* active = nullptr;
    std::optional<std::vector<std::string>> buildList;
    std::unordered_map<std::string, Json> registeredScenes;
    std::unordered_map<std::string, Json> templateCache;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    std::optional<std::string> singleLoad;
    std::function<void()> beforeSingleReplace;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    // Moves async loads forward by one step; called once per frame.
    void Tick();
    // Runs the loads in single mode and the unloads; called at the end of each frame.
    void EndFrame();
    // Unloads every scene (the quit path).
    void UnloadAll();

    int BuildIndexOf(const std::string& name);
    std::string FileOf(const std::string& name);
    Json DocumentOf(const std::string& name);
    // Builds and wakes a scene from a document read before.
    Scene* Integrate(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots);
    void Unload(Scene* scene);
    // By value: the name may belong to a scene it unloads. beforeReplace runs once the new scene
    // is built, before the old ones go; a scene that fails to load stops the game (status 1).
    void LoadSingleNow(std::string name, std::function<void()> beforeReplace = {});
    void Step(PendingLoad& load);
};

}  // namespace engine
