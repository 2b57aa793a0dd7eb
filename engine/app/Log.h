#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log. Lines go to standard error unless a sink is installed.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

// Collects every line written while it lives; for tests. Each line is also passed on to
// the sink it replaced, so whoever listened before (a test's error check) still hears it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int CountLevel(LogLevel level) const;
    void Clear() { _entries.clear(); }
    // Also echo captured lines to standard error when no sink was installed before.
    void SetEcho(bool echo) { _echo = echo; }

private:
    std::vector<LogEntry> _entries;
    Log::Sink _previous;
    bool _echo = false;
};

}  // namespace engine
