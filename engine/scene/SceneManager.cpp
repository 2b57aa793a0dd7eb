/*
 * Holds the scenes of a run and moves them in and out. A load always builds its object tree
 * detached first and only then goes through Integrate, which lists the scene and wakes its
 * objects. Requests made inside a frame wait in shared state: Tick advances the async queue in
 * steps, and EndFrame carries out unloads first and then a pending single load. Outside a frame a
 * single load runs at once. The static SceneManager calls are a thin front over that state, which
 * belongs to the current engine.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManagerState.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {
namespace {
SceneManagerState& State() { return Engine::Current().GetScenes(); }
}  // namespace

// The list is read at the first call and kept. With ["Menu", "Level1"], "Level1" gives 1 and an
// unlisted name gives -1; without build.json the list stays empty, so every name gives -1.
int SceneManagerState::BuildIndexOf(const std::string& name) {
    if (!buildList) {
        buildList.emplace();
        if (Assets::Exists("scenes/build.json")) {
            const Json document = Assets::LoadJson("scenes/build.json");
            ReadContext context(Assets::PathOf("scenes/build.json").string());
            if (!document.is_object() || !document.contains("scenes")) context.Fail("expected {\"scenes\": [...]}");
            context.At("scenes", [&] { ReadJson(*buildList, document["scenes"], context); });
        }
    }
    auto it = std::find(buildList->begin(), buildList->end(), name);
    return it == buildList->end() ? -1 : static_cast<int>(it - buildList->begin());
}

// A label for error messages: a registered scene "Test" has no path, so it is called "scene Test".
std::string SceneManagerState::FileOf(const std::string& name) {
    if (registeredScenes.contains(name)) return "scene " + name;
    return Assets::PathOf("scenes/" + name + ".json").string();
}

// A registered document wins over a file of the same name. It is returned as a copy, so the same
// scene can be loaded again.
Json SceneManagerState::DocumentOf(const std::string& name) {
    if (auto it = registeredScenes.find(name); it != registeredScenes.end()) return it->second;
    return Assets::LoadJson("scenes/" + name + ".json");
}

// The scene is listed, marked loaded and given all its roots before anything wakes, so code run by
// Activate can already find it and its objects.
Scene* SceneManagerState::Integrate(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots) {
    scenes.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene* scene = scenes.back().get();
    scene->_isLoaded = true;
    std::vector<GameObject*> attached;
    for (auto& root : roots) {
        root->_scene = scene;
        attached.push_back(root.get());
        scene->_roots.push_back(std::move(root));
    }
    // Only fills an empty slot: an additive load leaves the current active scene alone.
    if (!active) active = scene;
    // Every Awake of the scene, in hierarchy order, comes before the first OnEnable.
    Engine::Current().GetWorld().Activate(attached);
    return scene;
}

// The scene is looked up by address alone, so a pointer no longer in the list is ignored without
// being read. All roots are deactivated before the first is destroyed, so what runs on
// deactivation still finds the other roots in place. The destroy loop relies on DestroyImmediate
// taking the root out of the list.
void SceneManagerState::Unload(Scene* scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    scene->_unloading = true;
    World& world = Engine::Current().GetWorld();
    for (std::size_t i = 0; i < scene->_roots.size(); ++i) world.Deactivate(*scene->_roots[i]);
    scene->_isLoaded = false;
    while (!scene->_roots.empty()) world.DestroyImmediate(scene->_roots.back().get());
    // Ownership moves to a local, so the scene object outlives its list entry and sceneUnloaded
    // listeners get a valid pointer, though its roots are gone.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    // The oldest remaining scene takes over, or none.
    if (active == scene) active = scenes.empty() ? nullptr : scenes.front().get();
    sceneUnloaded.Invoke(scene);
}

void SceneManagerState::LoadSingleNow(std::string name, std::function<void()> beforeReplace) {
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        roots = SceneLoader::BuildScene(DocumentOf(name), FileOf(name));
    } catch (const std::exception& error) {
        const std::string line = std::string("Cannot load scene ") + name + ": " + error.what();
        Log::Error(line);
        Application::Fail(line);
        return;
    }
    // Past this point the new scene is fully built, so a failure to read or build it can no longer
    // cost the old ones.
    if (beforeReplace) beforeReplace();
    while (!scenes.empty()) Unload(scenes.back().get());
    // Async loads still queued are dropped here; marking them failed and done lets code that polls
    // them stop waiting.
    for (auto& load : loads) load.operation->_failed = load.operation->_done = true;
    loads.clear();
    Scene* scene = Integrate(name, std::move(roots));
    // Integrate keeps an active scene that is already set, so this makes the new one active even
    // if an Awake chose another.
    active = scene;
    sceneLoaded.Invoke(scene, LoadSceneMode::Single);
}

// Runs one stage per call: read the document (0.3), build the detached tree (0.9), then swap in
// and wake (1.0). A load therefore needs three ticks at the front of the queue.
void SceneManagerState::Step(PendingLoad& load) {
    AsyncOperation& operation = *load.operation;
    switch (load.stage) {
        case 0:
            load.file = FileOf(load.name);
            load.document = DocumentOf(load.name);
            operation._progress = 0.3f;
            break;
        case 1:
            load.roots = SceneLoader::BuildScene(load.document, load.file);
            // The tree is built, so the parsed document can be freed before the last stage.
            load.document = Json();
            operation._progress = 0.9f;
            break;
        default: {
            if (load.mode == LoadSceneMode::Single)
                while (!scenes.empty()) Unload(scenes.back().get());
            Scene* scene = Integrate(load.name, std::move(load.roots));
            // The operation is completed before the event, so listeners see it as done and can get
            // its scene from it.
            operation._scene = scene;
            operation._progress = 1.0f;
            operation._done = true;
            sceneLoaded.Invoke(scene, load.mode);
            break;
        }
    }
    ++load.stage;
}

void SceneManagerState::Tick() {
    if (loads.empty()) return;
    // One load moves at a time, in the order they were asked for.
    PendingLoad& load = loads.front();
    // A shared copy keeps the operation alive even if the step empties the queue.
    const std::shared_ptr<AsyncOperation> operation = load.operation;
    try {
        Step(load);
    } catch (const std::exception& error) {
        const std::string line = "Cannot load scene " + load.name + ": " + error.what();
        Log::Error(line);
        Application::Fail(line);
        operation->_failed = true;
        operation->_done = true;
    }
    // Removes the entry only if it is still the front one, since a single load run during the step
    // clears the queue. Two loads asked for together finish on ticks three and six.
    if (operation->_done && !loads.empty() && loads.front().operation == operation) loads.erase(loads.begin());
}

void SceneManagerState::EndFrame() {
    if (!unloads.empty()) {
        // The list is taken over first, so an unload requested by a listener during this loop
        // waits for the next EndFrame.
        auto pending = std::move(unloads);
        unloads.clear();
        for (auto& unload : pending) {
            Unload(unload.scene);
            unload.operation->_progress = 1.0f;
            unload.operation->_done = true;
        }
    }
    if (singleLoad) {
        // The name is copied and the request cleared before loading, so a new request made while
        // the scene wakes is kept for later instead of being wiped.
        const std::string name = *singleLoad;
        singleLoad.reset();
        LoadSingleNow(name, std::exchange(beforeSingleReplace, {}));
    }
}

// Listeners still hear of each unload. The queues are cleared afterwards, so requests they make on
// the way are dropped too.
void SceneManagerState::UnloadAll() {
    while (!scenes.empty()) Unload(scenes.back().get());
    loads.clear();
    unloads.clear();
    singleLoad.reset();
    beforeSingleReplace = {};
}

// Within a frame only one request is held: a later one replaces both the name and the callback.
void SceneManager::LoadSceneReplacing(const std::string& name, std::function<void()> beforeReplace) {
    SceneManagerState& state = State();
    if (Engine::Current().InFrame()) {
        state.singleLoad = name;
        state.beforeSingleReplace = std::move(beforeReplace);
    } else {
        state.LoadSingleNow(name, std::move(beforeReplace));
    }
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    SceneManagerState& state = State();
    // Additive loads go through the async queue even outside a frame, so the scene is not there
    // yet on return.
    if (mode == LoadSceneMode::Additive) {
        auto operation = LoadSceneAsync(name, LoadSceneMode::Additive);
        (void)operation;
        return;
    }
    if (Engine::Current().InFrame()) {
        state.singleLoad = name;
        // Clears a callback left by an earlier LoadSceneReplacing in this frame, which belonged to
        // the scene now replaced.
        state.beforeSingleReplace = {};
    } else {
        state.LoadSingleNow(name);
    }
}

// Nothing is read here; a missing or broken scene shows up as a failed operation in a later Tick.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    SceneManagerState::PendingLoad load;
    load.name = name;
    load.mode = mode;
    load.operation = operation;
    State().loads.push_back(std::move(load));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // A refused request returns an operation that is already failed and done, never null.
    if (!scene || !scene->IsLoaded() || scene->_unloading) {
        operation->_failed = true;
        operation->_done = true;
        return operation;
    }
    // Set at once so a second request is refused, while the scene stays loaded until EndFrame.
    scene->_unloading = true;
    State().unloads.push_back({scene, operation});
    return operation;
}

Scene* SceneManager::GetActiveScene() { return State().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    State().active = scene;
    return true;
}

// Scenes outside the build list share index -1, so asking for -1 gives the oldest of them.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& scene : State().scenes)
        if (scene->BuildIndex() == buildIndex && scene->IsLoaded()) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& scene : State().scenes)
        if (scene->Name() == name && scene->IsLoaded()) return scene.get();
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(State().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = State().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

int SceneManager::BuildIndexOf(const std::string& name) { return State().BuildIndexOf(name); }

void SceneManager::RegisterScene(const std::string& name, Json document) {
    State().registeredScenes[name] = std::move(document);
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return State().sceneLoaded; }
Event<Scene*>& SceneManager::SceneUnloaded() { return State().sceneUnloaded; }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (const auto& scene : State().scenes)
        if (scene->IsLoaded()) loaded.push_back(scene.get());
    return loaded;
}

// The scene made here has no build index, and no sceneLoaded event is sent for it.
Scene* SceneManager::ActiveSceneForNewObjects() {
    SceneManagerState& state = State();
    if (!state.active) {
        state.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        state.active = state.scenes.back().get();
        state.active->_isLoaded = true;
    }
    return state.active;
}

}  // namespace engine
