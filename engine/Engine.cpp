/*
 * Builds the services of one run, advances them frame by frame and takes them down. A new engine
 * becomes the current one and remembers the one before it, so nested engines must be destroyed in
 * reverse order. Step fixes the order of a frame: time, input, starts, fixed steps, updates,
 * routines, systems, scenes, late updates, then the end-of-frame passes.
 */
#include "engine/Engine.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/render/RenderState.h"
#include "engine/scene/SceneManagerState.h"

#ifndef FG_VERSION
#define FG_VERSION "0.0.0"
#endif

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

// The seed is read from _options because the parameter has been moved from by then; this relies on
// _options being declared before _random.
Engine::Engine(EngineOptions options) : _options(std::move(options)), _random(_options.seed) {
    _previous = currentEngine;
    // Current() answers from here on, but the members built below are still null until their turn
    // comes.
    currentEngine = this;

    // A supplied clock wins over clockFollowsFrames; _frameClock then stays null and Step does not
    // advance the clock.
    if (_options.clock) {
        _clock = _options.clock;
    } else if (_options.clockFollowsFrames) {
        auto frameClock = std::make_shared<ManualClock>(SystemClock().UtcNow(), SystemClock().UtcOffsetMinutes());
        _frameClock = frameClock.get();
        _clock = std::move(frameClock);
    } else {
        _clock = std::make_shared<SystemClock>();
    }

    _application = std::make_unique<ApplicationState>();
    _application->version = FG_VERSION;
    _application->developmentBuild = _options.developmentBuild;
    _application->headless = _options.headless;
    _application->dataRoot = _options.dataRoot.empty() ? Assets::DefaultRoot() : _options.dataRoot;
    _application->persistentDataPath = _options.persistentDataPath.empty()
                                           ? Application::DefaultPersistentDataPath(_application->productName)
                                           : _options.persistentDataPath;
    if (!_options.language.empty()) {
        _application->systemLanguage = _options.language;
    } else {
        const char* locale = std::getenv("LC_ALL");
        // An empty LC_ALL counts as unset, so LANG is tried next.
        if (!locale || !*locale) locale = std::getenv("LANG");
        _application->systemLanguage = Application::LanguageFromLocale(locale ? locale : "");
    }

    _input = std::make_unique<InputState>();
    _render = std::make_unique<RenderState>();
    _render->screen.width = _options.screenWidth > 0 ? _options.screenWidth : 1920;
    _render->screen.height = _options.screenHeight > 0 ? _options.screenHeight : 1080;
    _routines = std::make_unique<RoutineScheduler>();
    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManagerState>();
}

Engine::~Engine() {
    if (!_shutDown) {
        // Not the quit path: no quit callbacks, but every object still leaves cleanly.
        try {
            _scenes->UnloadAll();
            _world->EndFrame();
        } catch (const std::exception& error) {
            Log::Error(std::string("Error while closing the scenes: ") + error.what());
        }
    }
    // Scenes, world and routines go before the systems, so objects being destroyed can still reach
    // a system. The previous engine is restored last for the same reason: Current() must keep
    // answering with this one.
    _scenes.reset();
    _world.reset();
    _routines.reset();
    _systems.clear();
    _systemById.clear();
    currentEngine = _previous;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::HasCurrent() { return currentEngine != nullptr; }

void Engine::Step(float realSeconds) {
    if (_shutDown) return;
    _inFrame = true;
    _time.Advance(realSeconds);
    if (_frameClock) _frameClock->AdvanceSeconds(realSeconds);

    Input::Dispatch();
    _world->RunStarts();

    // Fixed steps catch up with the scaled time, a bounded number per frame: a
    // long stall drops the backlog rather than spending frames catching up.
    _time.inFixedStep = true;
    int fixedSteps = 0;
    // With a fixed step of 0.02 s and 0.05 s to cover, two steps run and 0.01 s waits for a later
    // frame. A step length of zero or less runs none.
    while (_time.fixedDeltaTime > 0 && _time.fixedTime + _time.fixedDeltaTime <= _time.time) {
        if (fixedSteps == _time.maximumFixedStepsPerFrame) {
            // Without this jump the leftover time would pass to the next frame and could keep
            // later frames at the limit too.
            _time.fixedTime = _time.time;
            break;
        }
        _time.fixedTime += _time.fixedDeltaTime;
        _world->RunFixedUpdates();
        // A system made during the step may grow the vector, which would invalidate a range loop's
        // iterators.
        for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->FixedUpdate();
        ++fixedSteps;
    }
    _time.inFixedStep = false;

    _world->RunUpdates();
    _routines->Tick();
    // Systems made during a tick join at the end of the list; index so none is skipped.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->Update();
    _scenes->Tick();
    _world->RunLateUpdates();

    // The world's pass runs on both sides of the scenes' own, so what that one leaves for the
    // world is handled in this frame.
    _world->EndFrame();
    _scenes->EndFrame();
    _world->EndFrame();
    _inFrame = false;
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Quit callbacks come first, while the scenes are still loaded.
    Application::NotifyQuit();
    _scenes->UnloadAll();
    _world->EndFrame();
    // From here Step does nothing and the destructor skips its own unloading.
    _shutDown = true;
}

}  // namespace engine
