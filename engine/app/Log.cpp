/*
 * Sends each log line to the installed sink or, when there is none, to standard error. LogCapture
 * makes itself the sink, records and forwards lines, and puts the displaced sink back when
 * destroyed, so nested captures must end in reverse order of creation.
 */
#include "engine/app/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    // Built on first use, so logging also works while other files' statics are being initialized.
    static Log::Sink sink;
    return sink;
}

const char* LevelLabel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void WriteToStandardError(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which must be an int.
    std::fprintf(stderr, "[%s] %.*s\n", LevelLabel(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(LogEntry{level, std::string(message)});
    } else {
        WriteToStandardError(level, message);  // no copy of the text on the common path
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The lambda holds this, so the capture must stay at one address while installed.
    _previous = Log::SetSink([this](const LogEntry& entry) {
        _entries.push_back(entry);
        if (_previous)
            _previous(entry);
        else if (_echo)
            WriteToStandardError(entry.level, entry.message);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts entries, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& entry : _entries)
        if (entry.message.find(text) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountLevel(LogLevel level) const {
    int count = 0;
    for (const auto& entry : _entries)
        if (entry.level == level) ++count;
    return count;
}

}  // namespace engine
