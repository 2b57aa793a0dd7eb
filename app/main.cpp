// The game's executable: reads the command line, starts the engine with the
// first scene and runs frames until asked to stop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneManagerState.h"
#include "engine/scene/ShippedDataCheck.h"
#include "engine/serialization/DataError.h"
#include "engine/time/Clock.h"
#include "engine/window/GameWindow.h"
#include "world/time/StartTimeOfDay.h"

using namespace engine;

namespace {

// Loads the first scene (the start scene of the build list unless told); false when it cannot.
bool StartGame(Engine& engine, const CommandLine& line) {
    // Checked before any loading, so a run with a storage problem ends without touching a scene.
    if (const std::string problem = Application::PersistentDataProblem(); !problem.empty()) {
        Log::Error(problem);
        return false;
    }
    try {
        // The script is installed before the scene loads, so it is in place from the first frame.
        if (!line.inputScript.empty()) Input::SetScript(Input::LoadScript(line.inputScript));
        std::string startScene = line.startScene;
        if (startScene.empty()) {
            auto& scenes = engine.GetScenes();
            // The returned index is dropped. Afterwards the list may still be unset or empty, and
            // both end the start; otherwise its first entry is the start scene.
            scenes.BuildIndexOf("");  // reads the build list
            if (!scenes.buildList || scenes.buildList->empty()) {
                Log::Error("No scenes: data/scenes/build.json lists none");
                return false;
            }
            startScene = scenes.buildList->front();
        }
        // Everything shipped is read once before the player plays: broken data stops here, not
        // when play first reaches it.
        const std::vector<std::string> problems = ShippedDataCheck::Run();
        // Every problem is logged before giving up, so one run shows the whole list.
        for (const auto& problem : problems) Log::Error(problem);
        if (!problems.empty()) return false;
        SceneManager::LoadScene(startScene);
        // Looking the scene up by name is how a load that did not throw is still found to have
        // failed.
        if (!SceneManager::GetSceneByName(startScene)) return false;
        // 0 is midnight and counts as a request; only the default of -1 skips this.
        if (line.startMinutes >= 0) engine.GetSystem<game::StartTimeOfDay>().Request(line.startMinutes);
    } catch (const std::exception& error) {
        // Broken shipped data or input script: the line names the file; the run fails.
        Log::Error(error.what());
        return false;
    }
    return true;
}

// Fills just what both kinds of run share; each caller sets the screen, seed, clock and network
// options itself.
EngineOptions OptionsFor(const CommandLine& line) {
    EngineOptions options;
    options.dataRoot = line.dataRoot;
    options.persistentDataPath = line.dataDir;
    options.developmentBuild = line.developmentBuild;
    options.language = line.language;
    return options;
}

// Steps frames back to back without waiting: the default 600 frames of 1/60 s cover 10 seconds of
// game time. Returns 1 when the game cannot start, otherwise the application's exit code.
int RunHeadless(const CommandLine& line) {
    EngineOptions options = OptionsFor(line);
    options.headless = true;
    options.clockFollowsFrames = true;
    options.offline = !line.online.value_or(false);
    options.seed = line.seedGiven ? line.seed : 1;
    // One size flag replaces both headless defaults: "--width 800" alone gives 800x720, the height
    // coming from the parser's default.
    options.screenWidth = line.sizeGiven ? line.width : 1920;
    options.screenHeight = line.sizeGiven ? line.height : 1080;
    Engine engine(options);
    if (!line.screenshot.empty()) Log::Warning("--screenshot needs the window: ignored with --headless");
    if (!StartGame(engine, line)) return 1;

    const std::int64_t frames = line.frames >= 0 ? line.frames : 600;
    std::int64_t frame = 0;
    // The quit request is tested before each step, so "--frames 0" runs none and the count logged
    // below is of steps really made.
    for (; frame < frames && !Application::QuitRequested(); ++frame) engine.Step(line.fixedDeltaTime);
    engine.Shutdown();
    Log::Info("Quit after " + std::to_string(frame) + " frames");
    return Application::ExitCode();
}

// Returns 3 when the window cannot open and 1 when the game cannot start. After that a non-zero
// status from the window wins over the application's exit code.
int RunWindow(const CommandLine& line) {
    const bool capturing = !line.screenshot.empty();
    EngineOptions options = OptionsFor(line);
    options.headless = false;
    // A screenshot run is repeatable: fixed frames, fixed seed, the clock moving with the frames.
    options.clockFollowsFrames = capturing;
    // An explicit --online or --offline decides; with neither, a plain window run is online and a
    // screenshot run offline.
    options.offline = !line.online.value_or(!capturing);
    options.seed = line.seedGiven ? line.seed : (capturing ? 1 : static_cast<std::uint64_t>(SystemClock().UtcNow()));
    options.screenWidth = line.width;
    options.screenHeight = line.height;
    Engine engine(options);

    WindowSettings settings;
    settings.width = line.width;
    settings.height = line.height;
    settings.screenshot = line.screenshot;
    // Without --frames a screenshot run lasts 60 frames, one second at the default step, and a
    // plain run passes -1 for no limit.
    settings.frames = line.frames >= 0 ? line.frames : (capturing ? 60 : -1);
    // In a window --fixed-dt takes effect only while capturing; otherwise 0 is passed.
    settings.fixedDeltaTime = capturing ? line.fixedDeltaTime : 0;
    GameWindow window;
    std::string error;
    // The window opens before the scene is loaded, so a machine without a display gets its answer
    // early. Being declared after the engine, the window is also destroyed before it.
    if (!window.Open(settings, error)) {
        std::fprintf(stderr, "Cannot open the game window: %s.\nRun with --headless to play without a window.\n",
                     error.c_str());
        return 3;
    }
    if (!StartGame(engine, line)) return 1;
    const int status = window.Run(engine);
    return status != 0 ? status : Application::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // A wrong argument wins over --help: it prints the usage to stderr and returns 2, while --help
    // alone prints to stdout and returns 0.
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    std::error_code error;
    // The error_code overload does not throw. A path that does not exist is no directory, so it
    // passes here and goes on to LoadScript.
    if (!line.inputScript.empty() && std::filesystem::is_directory(line.inputScript, error)) {
        std::fprintf(stderr, "--input needs a file, not the folder %s\n\n%s", line.inputScript.string().c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    return line.headless ? RunHeadless(line) : RunWindow(line);
}
