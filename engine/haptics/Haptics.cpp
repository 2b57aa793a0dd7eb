/*
 * Appends a line to a log for each buzz and keeps a running line count in step with the file, so
 * the file is read back only when that count is unknown or a trim is due.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

Haptics& Haptics::Current() { return Engine::Current().GetSystem<Haptics>(); }

void Haptics::Vibrate() {
    ++_vibrateCount;
    const auto& folder = Application::PersistentDataPath();
    if (folder.empty()) return;
    const auto file = folder / LogFileName;
    if (_logLines < 0) _logLines = static_cast<int>(ReadLines(file).size());
    {
        std::ofstream log(file, std::ios::app);
        if (!log) return;
        log << fmt::format("vibrate frame {} time {:.3f}\n", Time::FrameCount(), Time::TimeF());
    }
    if (++_logLines > MaxLogLines) TrimLog(file);
}

void Haptics::TrimLog(const std::filesystem::path& file) {
    std::vector<std::string> lines = ReadLines(file);
    const std::size_t keep = std::min(lines.size(), static_cast<std::size_t>(KeptLogLines));
    std::ofstream log(file, std::ios::trunc);
    for (std::size_t i = lines.size() - keep; i < lines.size(); ++i) log << lines[i] << '\n';
    // A failed write leaves the count unknown, so the next Vibrate recounts the file.
    _logLines = log ? static_cast<int>(keep) : -1;
}

}  // namespace engine
