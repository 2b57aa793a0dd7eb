#include "engine/app/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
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

void WriteToStandardError(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelLabel(entry.level), static_cast<int>(entry.message.size()),
                 entry.message.data());
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    if (auto& sink = CurrentSink()) {
        sink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](const LogEntry& entry) {
        _entries.push_back(entry);
        if (_echo) WriteToStandardError(entry);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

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
