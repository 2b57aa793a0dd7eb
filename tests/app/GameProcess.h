#pragma once
// Runs the game's executable as a player would, in its own process, and reports how it ended.
#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

struct GameRun {
    bool exited = false;  // false: ended by a signal (a crash) or killed for taking too long
    int status = -1;      // the exit status when it exited
    int signal = 0;
    bool timedOut = false;
    std::string output;   // standard output and standard error together
    bool Has(const std::string& text) const { return output.find(text) != std::string::npos; }
    std::string Describe() const;
};

// Runs fishing-game with these arguments; headless runs are killed after timeoutSeconds.
GameRun RunGame(const std::vector<std::string>& arguments, int timeoutSeconds = 60);

// A fresh folder under the system's temporary folder, removed when the value dies.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

// A copy of the shipped data folder to break on purpose.
void CopyShippedData(const std::filesystem::path& to);
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace app_test
