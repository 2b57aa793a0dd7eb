// From exec to the first frame of the main scene: the game started offscreen on the main
// scene for one frame, timed until it has quit (so the figure also holds its shutdown, an
// upper bound). The aim: 400 ms or less. Beside it, the same start without a window.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game once with these arguments; false when it did not exit with status 0.
bool RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), FG_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) variables.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUp(benchmark::State& state, bool headless) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("fishing-game-start-bench-" + std::to_string(::getpid()));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        std::filesystem::remove_all(saves);  // every start a first start: no save to read
        std::vector<std::string> arguments = {"--scene", "GameScene", "--frames", "1", "--data-dir", saves.string()};
        if (headless) arguments.push_back("--headless");
        const auto start = std::chrono::steady_clock::now();
        if (!RunGame(arguments)) {
            state.SkipWithError("the game did not start and quit cleanly");
            break;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
}

void BM_StartUpHeadless(benchmark::State& state) { StartUp(state, true); }
void BM_StartUpToFirstWindowFrame(benchmark::State& state) { StartUp(state, false); }

}  // namespace

BENCHMARK(BM_StartUpHeadless)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_StartUpToFirstWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
