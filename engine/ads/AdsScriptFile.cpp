/*
 * Reads the optional ad script from a folder, checking the types before taking a value. A missing
 * folder or file, or wrong content, gives an empty result, so the caller keeps its own settings.
 */
#include "engine/ads/AdsScriptFile.h"

#include <fstream>

#include "engine/app/Log.h"
#include "engine/serialization/Json.h"

namespace engine {

std::optional<AdsScriptFile> AdsScriptFile::Read(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    const auto file = folder / FileName;
    std::error_code error;
    // With the error code a file system failure reads as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file);
    // Bad JSON gives a discarded value, which is no object, so both checks below fail.
    const Json json = Json::parse(in, nullptr, false);
    AdsScriptFile script;
    const bool fillOk = json.is_object() && (!json.contains("fill") || json["fill"].is_boolean());
    const bool secondsOk = json.is_object() && (!json.contains("rewardSeconds") ||
                                                (json["rewardSeconds"].is_number() && json["rewardSeconds"].get<double>() >= 0));
    if (json.is_discarded() || !fillOk || !secondsOk) {
        Log::Error(file.string() + ": expected { \"fill\": true or false, \"rewardSeconds\": seconds }; the ad networks answer by default");
        return std::nullopt;
    }
    // Either key may be absent: { "fill": false } keeps 5 seconds.
    script.fill = json.value("fill", true);
    script.rewardSeconds = json.value("rewardSeconds", 5.0f);
    return script;
}

}  // namespace engine
