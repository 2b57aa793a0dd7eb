/*
 * Runs the game as a child process, polls until it ends or its time is up, and returns how it
 * ended with what it printed. The output travels through a temporary file, so a child that prints
 * a lot is never held up by a full pipe while the parent waits. The other helpers prepare folders
 * and files for such runs, and read and write bytes unchanged.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

extern char** environ;

namespace app_test {

std::string GameRun::Describe() const {
    std::string how = exited ? "exited with status " + std::to_string(status)
                             : (timedOut ? std::string("was killed after its time") : "ended by signal " + std::to_string(signal));
    // Only the last 3000 bytes are kept, where the final error stands: 5000 bytes become "..." and
    // bytes 2000 to 4999.
    const std::string tail = output.size() > 3000 ? "..." + output.substr(output.size() - 3000) : output;
    return "the game " + how + "; its output:\n" + tail;
}

GameRun RunGame(const std::vector<std::string>& arguments, int timeoutSeconds) {
    static std::atomic<int> counter{0};
    const auto outputFile = std::filesystem::temp_directory_path() /
                            ("fishing-game-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
    std::vector<std::string> argv{FG_GAME_EXE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> raw;
    // The pointers lead into the strings of argv, so argv must not change or go away before the
    // spawn.
    for (auto& argument : argv) raw.push_back(argument.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Copying descriptor 1 comes after opening it; both streams then share one file offset and do
    // not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    GameRun run;
    const int spawned = posix_spawn(&child, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.output = "cannot start " + argv[0];
        return run;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Zero means the child still runs. The call that sees it end also reaps it.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A timed-out run does not count as exited, even if the child finished by itself between the
    // last poll and the kill.
    run.exited = !run.timedOut && WIFEXITED(status);
    if (run.exited) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.output = ReadText(outputFile);
    // With an error code, a failed removal does not throw and the result still reaches the caller.
    std::error_code ignored;
    std::filesystem::remove(outputFile, ignored);
    return run;
}

TemporaryFolder::TemporaryFolder(const std::string& name) {
    std::random_device device;
    _path = std::filesystem::temp_directory_path() /
            ("fishing-game-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void CopyShippedData(const std::filesystem::path& to) {
    std::filesystem::copy(FG_DATA_DIR, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace app_test
