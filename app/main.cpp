// The game's executable: reads the command line, starts the engine with the
// first scene and runs frames until asked to stop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/DataError.h"

using namespace engine;

namespace {

int RunHeadless(const CommandLine& line) {
    EngineOptions options;
    options.headless = true;
    options.clockFollowsFrames = true;
    options.seed = line.seedGiven ? line.seed : 1;
    options.dataRoot = line.dataRoot;
    options.persistentDataPath = line.dataDir;
    options.developmentBuild = line.developmentBuild;
    options.language = line.language;
    options.screenWidth = line.sizeGiven ? line.width : 1920;
    options.screenHeight = line.sizeGiven ? line.height : 1080;
    Engine engine(options);

    try {
        if (!line.inputScript.empty()) Input::SetScript(Input::LoadScript(line.inputScript));
        std::string startScene = line.startScene;
        if (startScene.empty()) {
            auto& scenes = engine.GetScenes();
            scenes.BuildIndexOf("");  // reads the build list
            if (!scenes.buildList || scenes.buildList->empty()) {
                Log::Error("No scenes: data/scenes/build.json lists none");
                return 1;
            }
            startScene = scenes.buildList->front();
        }
        SceneManager::LoadScene(startScene);
        if (!SceneManager::GetSceneByName(startScene)) return 1;
    } catch (const DataError& error) {
        Log::Error(error.what());
        return 1;
    }

    const std::int64_t frames = line.frames >= 0 ? line.frames : 600;
    std::int64_t frame = 0;
    for (; frame < frames && !Application::QuitRequested(); ++frame) engine.Step(line.fixedDeltaTime);
    engine.Shutdown();
    Log::Info("Quit after " + std::to_string(frame) + " frames");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    if (!line.headless) Log::Info("The window back end is not built yet; running headless.");
    return RunHeadless(line);
}
