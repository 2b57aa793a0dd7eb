#pragma once
#include <filesystem>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// Application-wide state kept by the engine.
struct ApplicationState {
    std::string productName = "fishing-game";
    std::string version;
    bool developmentBuild = false;
    bool headless = true;
    std::filesystem::path dataRoot;
    std::filesystem::path persistentDataPath;
    bool persistentDataPathCreated = false;
    std::string systemLanguage = "English";
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    int exitCode = 0;
    std::string failure;  // what made the game stop with exitCode, for the window to show
    bool quitting = false;
    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuit;
};

// The application's life cycle and environment.
class Application {
public:
    static const std::string& ProductName();
    static const std::string& Version();
    static bool IsDevelopmentBuild();
    static bool IsHeadless();
    // Where saves live; created on first use.
    static const std::filesystem::path& PersistentDataPath();
    // Why saves cannot be kept in the persistent data folder (not a folder, cannot be written), or empty.
    static std::string PersistentDataProblem();
    // The device language as an English name ("English", "Russian", "Korean", ...; "Unknown").
    static const std::string& SystemLanguage();

    static bool IsPaused();
    static bool IsFocused();
    static bool IsQuitting();

    // Listeners run after the behaviours' own callbacks, in subscription order.
    static Event<bool>& OnPause();
    static Event<bool>& OnFocus();
    static Event<>& OnQuit();

    // Asks the running loop to quit after the current frame; a non-zero code
    // (broken shipped data, say) becomes the process's exit status.
    static void Quit(int exitCode = 0);
    // The same, with the line that says why; the window shows it before it closes.
    static void Fail(const std::string& message, int exitCode = 1);
    static bool QuitRequested();
    static int ExitCode();
    static const std::string& Failure();

    // Called by the back ends.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // The default folder for saves: $XDG_DATA_HOME/<product> or ~/.local/share/<product>.
    static std::filesystem::path DefaultPersistentDataPath(const std::string& productName);
    // Maps a locale such as "ru_RU.UTF-8" to a language name; "Unknown" when unknown, so the
    // game falls back to its own default language.
    static std::string LanguageFromLocale(const std::string& locale);
};

}  // namespace engine
