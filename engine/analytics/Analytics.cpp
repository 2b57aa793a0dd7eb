/*
 * Turns analytics reports into lines of a local log file. Each report first passes Accept, which
 * drops and counts it before initialisation, then is built as ordered JSON where it has named
 * values, and ends in Write. Write appends the line and keeps the file from growing without end.
 */
#include "engine/analytics/Analytics.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/app/Application.h"

namespace engine {

namespace {

// A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

void Put(nlohmann::ordered_json& object, const std::string& key, const AnalyticsValue& value) {
    std::visit([&](const auto& held) { object[key] = held; }, value);
}

}  // namespace

// A repeated key keeps its first place: adding a=1, b=2, a=3 leaves a=3, b=2.
void AnalyticsParameters::Add(const std::string& key, AnalyticsValue value) {
    for (auto& item : _items)
        if (item.first == key) {
            item.second = std::move(value);
            return;
        }
    _items.emplace_back(key, std::move(value));
}

void SimulatedAnalytics::Initialize(const std::string&, const std::string&) {
    _initialized = true;
    Write("initialize");
}

void SimulatedAnalytics::SetLogEnabled(bool enabled) { Write(enabled ? "log on" : "log off"); }

bool SimulatedAnalytics::Accept() {
    if (_initialized) return true;
    ++_dropped;
    return false;
}

void SimulatedAnalytics::SendCustom(const std::string& name, const AnalyticsParameters& parameters) {
    if (!Accept()) return;
    // Made an object explicitly, so an event without parameters is written as {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters.Items()) Put(object, key, value);
    Write("custom " + name + " " + object.dump());
}

void SimulatedAnalytics::ReportTutorial(std::int32_t step) {
    if (!Accept()) return;
    Write("tutorial " + std::to_string(step));
}

void SimulatedAnalytics::ReportLevelUp(std::int32_t level, const std::vector<std::pair<std::string, std::int32_t>>& resources) {
    if (!Accept()) return;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, count] : resources) object[name] = count;
    Write("levelup " + std::to_string(level) + " " + object.dump());
}

void SimulatedAnalytics::ReportPayment(const std::string& transactionId, float price, const std::string& productId,
                                       const std::string& currencyCode) {
    if (!Accept()) return;
    nlohmann::ordered_json object;
    object["transactionId"] = transactionId;
    object["price"] = price;
    object["productId"] = productId;
    object["currency"] = currencyCode;
    Write("payment " + object.dump());
}

void SimulatedAnalytics::EnablePushNotifications(AnalyticsPushCallbacks callbacks) {
    // Kept even before initialisation, as this call does not go through Accept.
    _push = std::move(callbacks);
    Write("push on");
}

void SimulatedAnalytics::Write(const std::string& line) {
    if (!Engine::HasCurrent()) return;
    const auto& folder = Application::PersistentDataPath();
    if (folder.empty()) return;
    const auto file = folder / LogFileName;
    // Negative means not counted yet; the count then includes lines left by earlier runs.
    if (_logLines < 0) _logLines = static_cast<int>(ReadLines(file).size());
    {
        // The block closes the stream, so the new line is in the file before it is read back
        // below.
        std::ofstream log(file, std::ios::app);
        if (!log) return;
        log << line << '\n';
    }
    if (++_logLines <= MaxLogLines) return;
    std::vector<std::string> lines = ReadLines(file);
    // The file may hold fewer lines than wanted; without the minimum the unsigned subtraction
    // below would wrap round.
    const std::size_t keep = std::min(lines.size(), static_cast<std::size_t>(KeptLogLines));
    std::ofstream log(file, std::ios::trunc);
    for (std::size_t i = lines.size() - keep; i < lines.size(); ++i) log << lines[i] << '\n';
    // After a failed rewrite the count is unknown, so the next Write counts the file again.
    _logLines = log ? static_cast<int>(keep) : -1;
}

Analytics& Analytics::Current() { return Engine::Current().GetSystem<Analytics>(); }

}  // namespace engine
