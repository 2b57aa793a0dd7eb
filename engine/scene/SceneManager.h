#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/JsonFwd.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The run's scene state (engine/scene/SceneManagerState.h).
struct SceneManagerState;

// Progress of a scene load or unload that runs over frames.
class AsyncOperation {
public:
    // Rises to 0.9 while loading and reaches 1 when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    Scene* GetScene() const { return _scene; }

private:
    friend struct SceneManagerState;
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    Scene* _scene = nullptr;
};

// Loads, activates and unloads scenes; scene files are data/scenes/<name>.json and
// the build order (build index) is data/scenes/build.json.
class SceneManager {
public:
    // Replaces every loaded scene with this one at the end of the frame (at once outside a frame).
    // A scene that fails to load leaves the loaded ones as they are, and stops the game with status 1.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // The same in single mode; beforeReplace runs only when the new scene was built, just before
    // the old scenes are unloaded.
    static void LoadSceneReplacing(const std::string& name, std::function<void()> beforeReplace);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(const std::string& name);
    static bool IsLoaded(int buildIndex) { return GetSceneByBuildIndex(buildIndex) != nullptr; }
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static int BuildIndexOf(const std::string& name);

    // Scenes known by name without a file, for tests.
    static void RegisterScene(const std::string& name, Json document);

    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : LoadedScenes())
            if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes()) scene->FindObjectsOfType(found, includeInactive);
        return found;
    }
    static std::vector<Scene*> LoadedScenes();

    // Where an object created without a parent goes: the active scene, made when there is none.
    static Scene* ActiveSceneForNewObjects();
};

}  // namespace engine
