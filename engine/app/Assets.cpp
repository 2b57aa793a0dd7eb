/*
 * Finds and reads shipped data by paths relative to the data root in the application state.
 * Exists, ReadText and LoadJson all resolve their path through PathOf, and the asset functions add
 * the folder and the .json ending on top.
 */
#include "engine/app/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/JsonParse.h"

#ifndef FG_DATA_DIR
#define FG_DATA_DIR "data"
#endif

namespace engine {

const std::filesystem::path& Assets::Root() { return Engine::Current().GetApplication().dataRoot; }

std::filesystem::path Assets::DefaultRoot() {
    std::error_code error;
    // The link leads to the running binary, so the result does not depend on the working
    // directory.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = executable.parent_path() / "data";
        // Only a folder that contains scenes is accepted, so an unrelated "data" beside the
        // executable is passed over for the built-in path.
        if (std::filesystem::is_directory(beside / "scenes", error)) return beside;
    }
    return FG_DATA_DIR;
}

std::filesystem::path Assets::PathOf(std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    if (relative.empty() || relative.is_absolute())
        throw DataError(std::string(relativePath), "", "not a path inside the data folder");
    // Compared by whole components: "a/../b" is refused although it stays inside, while a file
    // named "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") throw DataError(std::string(relativePath), "", "not a path inside the data folder");
    return Root() / relative;
}

bool Assets::Exists(std::string_view relativePath) {
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(PathOf(relativePath), error);
    } catch (const DataError&) {
        // A path that PathOf refuses counts as absent here instead of throwing.
        return false;
    }
}

std::string Assets::ReadText(std::string_view relativePath) {
    const auto path = PathOf(relativePath);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path.string(), "", "file not found");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Json Assets::LoadJson(std::string_view relativePath) {
    const std::string text = ReadText(relativePath);
    return ParseJson(text, PathOf(relativePath).string());
}

Json Assets::LoadAsset(std::string_view name) { return LoadJson("assets/" + std::string(name) + ".json"); }

bool Assets::HasAsset(std::string_view name) { return Exists("assets/" + std::string(name) + ".json"); }

}  // namespace engine
