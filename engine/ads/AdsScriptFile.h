#pragma once
// How the simulated ad networks answer in a run, set by a person or a test with
// "ads-service.json" in the persistent data folder:
//     { "fill": false, "rewardSeconds": 5 }
// fill false: neither network ever has an advert ready; rewardSeconds: how long a rewarded
// advert must stay up to pay. Without the file both networks fill and pay after 5 s.
#include <filesystem>
#include <optional>

namespace engine {

struct AdsScriptFile {
    static constexpr const char* FileName = "ads-service.json";
    bool fill = true;
    float rewardSeconds = 5.0f;

    // The folder's script; none without a file; a file that does not read is logged and ignored.
    static std::optional<AdsScriptFile> Read(const std::filesystem::path& folder);
};

}  // namespace engine
