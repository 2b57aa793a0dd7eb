#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/ClassId.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace engine {

struct RenderState;

struct EngineOptions {
    std::filesystem::path dataRoot;            // shipped data; empty: the built-in default
    std::filesystem::path persistentDataPath;  // saves; empty: the user's data folder
    std::uint64_t seed = 1;
    std::shared_ptr<IClock> clock;  // null: the system clock
    // The clock moves with the frames (by each frame's duration) instead of by itself.
    bool clockFollowsFrames = false;
    bool developmentBuild = false;
    bool headless = true;
    std::string language;  // empty: from the environment
    // No request leaves the machine: the device reports no network and requests stay unanswered.
    // On unless the caller lets requests out (the executable decides from its flags), so a
    // benchmark or tool never waits on, or logs errors about, a server that is not there.
    bool offline = true;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

// One running game: the world of objects, the scenes, time, routines, input and
// the application state. Created once by the executable, or once per test.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame lasting realSeconds of real time.
    void Step(float realSeconds);
    // The normal quit path: quit callbacks, then every scene is unloaded.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }
    bool InFrame() const { return _inFrame; }

    World& GetWorld() { return *_world; }
    SceneManagerState& GetScenes() { return *_scenes; }
    RoutineScheduler& GetRoutines() { return *_routines; }
    TimeState& GetTime() { return _time; }
    RandomSource& GetRandom() { return _random; }
    IClock& GetClock() { return *_clock; }
    ApplicationState& GetApplication() { return *_application; }
    InputState& GetInput() { return *_input; }
    RenderState& GetRender() { return *_render; }
    const EngineOptions& Options() const { return _options; }

    // The run's instance of a module service, made on first use.
    template <class T>
    T& GetSystem() {
        // By class id: comparing type_info objects may compare their names as strings.
        const ClassId id = ClassIdOf<T>();
        if (id < _systemById.size() && _systemById[id]) return static_cast<T&>(*_systemById[id]);
        auto created = std::make_unique<T>();
        T& result = *created;
        if (id >= _systemById.size()) _systemById.resize(id + 1, nullptr);
        _systemById[id] = created.get();
        _systems.push_back(std::move(created));
        return result;
    }

private:
    EngineOptions _options;
    Engine* _previous = nullptr;
    TimeState _time;
    RandomSource _random;
    std::shared_ptr<IClock> _clock;
    ManualClock* _frameClock = nullptr;  // set when the clock follows the frames
    std::unique_ptr<ApplicationState> _application;
    std::unique_ptr<InputState> _input;
    std::unique_ptr<RenderState> _render;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManagerState> _scenes;
    std::vector<std::unique_ptr<EngineSystem>> _systems;  // in the order they were made, which is the order they tick
    std::vector<EngineSystem*> _systemById;
    bool _inFrame = false;
    bool _shutDown = false;
};

}  // namespace engine
