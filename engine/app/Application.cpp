/*
 * Gives static access to the one ApplicationState the engine holds and carries out the steps that
 * change it. Quitting has two stages: Quit and Fail only record a request and an exit code to be
 * polled, while NotifyQuit marks the application as quitting and tells the world and the
 * listeners. The pause, focus and quit notices set their flag first, so callbacks already read the
 * new state. The rest finds, creates and tests the save folder and maps a locale to a language.
 */
#include "engine/app/Application.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/app/Log.h"

namespace engine {
namespace {
ApplicationState& State() { return Engine::Current().GetApplication(); }
}  // namespace

const std::string& Application::ProductName() { return State().productName; }
const std::string& Application::Version() { return State().version; }
bool Application::IsDevelopmentBuild() { return State().developmentBuild; }
bool Application::IsHeadless() { return State().headless; }
const std::string& Application::SystemLanguage() { return State().systemLanguage; }
bool Application::IsPaused() { return State().paused; }
bool Application::IsFocused() { return State().focused; }
bool Application::IsQuitting() { return State().quitting; }
Event<bool>& Application::OnPause() { return State().onPause; }
Event<bool>& Application::OnFocus() { return State().onFocus; }
Event<>& Application::OnQuit() { return State().onQuit; }
// Only records the request, so the caller carries on running. Quit(0) and then Quit(3) ends with
// 3; Quit(3) and then Quit(5) keeps 3.
void Application::Quit(int exitCode) {
    ApplicationState& state = State();
    state.quitRequested = true;
    if (state.exitCode == 0) state.exitCode = exitCode;  // the first failure is the one reported
}
void Application::Fail(const std::string& message, int exitCode) {
    ApplicationState& state = State();
    // Tested before Quit stores the code, so that message and code come from the same failure:
    // once a non-zero code is set, a later call changes neither.
    if (state.exitCode == 0) state.failure = message;
    Quit(exitCode);
}
const std::string& Application::Failure() { return State().failure; }
int Application::ExitCode() { return State().exitCode; }
bool Application::QuitRequested() { return State().quitRequested; }

const std::filesystem::path& Application::PersistentDataPath() {
    ApplicationState& state = State();
    if (!state.persistentDataPathCreated) {
        std::error_code error;
        std::filesystem::create_directories(state.persistentDataPath, error);
        if (error)
            Log::Error("Cannot create the data folder " + state.persistentDataPath.string() + ": " + error.message());
        // Set even when creation failed, so the error is logged once and later calls return the
        // path without touching the disk.
        state.persistentDataPathCreated = true;
    }
    return state.persistentDataPath;
}

std::string Application::PersistentDataProblem() {
    // Going through PersistentDataPath creates the folder first; otherwise a first run would
    // report it as missing.
    const auto& path = PersistentDataPath();
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        return "Cannot keep saves in " + path.string() + ": it is not a folder" + (error ? " (" + error.message() + ")" : "");
    // A file made and removed proves the folder takes saves.
    std::string probe = (path / ".write-check.tmp-XXXXXX").string();
    // mkstemp writes the unique name over the six X's in place, so the string must be writable,
    // and the removal below uses the filled-in name.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "Cannot keep saves in " + path.string() + ": " + std::generic_category().message(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

void Application::NotifyPause(bool paused) {
    ApplicationState& state = State();
    state.paused = paused;
    Engine::Current().GetWorld().BroadcastPause(paused);
    state.onPause.Invoke(paused);
}

void Application::NotifyFocus(bool focused) {
    ApplicationState& state = State();
    state.focused = focused;
    Engine::Current().GetWorld().BroadcastFocus(focused);
    state.onFocus.Invoke(focused);
}

void Application::NotifyQuit() {
    ApplicationState& state = State();
    // The flag is set before the broadcast, so a repeated call, even one from inside a quit
    // callback, stops here.
    if (state.quitting) return;
    state.quitting = true;
    Engine::Current().GetWorld().BroadcastQuit();
    state.onQuit.Invoke();
}

std::filesystem::path Application::DefaultPersistentDataPath(const std::string& productName) {
    // A variable that is set but empty counts as unset; joining it would give a path relative to
    // the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / productName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / productName;
    return std::filesystem::current_path() / ("." + productName);
}

std::string Application::LanguageFromLocale(const std::string& locale) {
    static const std::unordered_map<std::string, std::string> languages = {
        {"en", "English"}, {"ru", "Russian"},    {"de", "German"},    {"fr", "French"},   {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"ko", "Korean"},    {"ja", "Japanese"}, {"zh", "Chinese"},
        {"tr", "Turkish"}, {"pl", "Polish"},     {"uk", "Ukrainian"}, {"el", "Greek"},    {"nl", "Dutch"},
        {"ro", "Romanian"},
    };
    // "ru_RU.UTF-8" gives "ru" and "pt-BR" gives "pt". Without a separator the whole text is the
    // code, so "C" ends as "Unknown"; the lookup is case-sensitive.
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    auto it = languages.find(code);
    return it == languages.end() ? "Unknown" : it->second;
}

}  // namespace engine
