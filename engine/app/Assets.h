#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/serialization/JsonFwd.h"

namespace engine {

// Shipped data under data/: scenes, templates, configuration assets, texts.
class Assets {
public:
    static const std::filesystem::path& Root();
    // The file of a relative path ("scenes/GameScene.json"); refuses paths that leave the data folder.
    static std::filesystem::path PathOf(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);
    // Parses a JSON file of the data folder; throws DataError naming the file when it is missing or broken.
    static Json LoadJson(std::string_view relativePath);
    // A configuration asset by name: data/assets/<name>.json.
    static Json LoadAsset(std::string_view name);
    static bool HasAsset(std::string_view name);
    static std::string ReadText(std::string_view relativePath);

    // The data folder next to the executable, else the source tree's.
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
