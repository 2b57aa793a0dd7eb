/*
 * Loads all languages from one list file. Each listed name must match the enumeration member for
 * its position, and its texts are then read from a file of that name in the same folder. A failure
 * in one language file ends the whole load, so no partial set is returned.
 */
#include "services/localization/LocalizationLanguageProvider.h"

#include <filesystem>

#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"

namespace game {

LocalizationLanguageProvider LocalizationLanguageProvider::Load(std::string_view relativePath) {
    const std::string file = std::string(relativePath);
    const Json document = Assets::LoadJson(relativePath);
    if (!document.is_object() || !document.contains("languages") || !document["languages"].is_array())
        throw DataError(file, "/languages", "expected an array of language names");
    const Json& languages = document["languages"];
    // For "localization/Languages.json" this is "localization", so German is read from
    // "localization/German.json". A bare file name gives an empty folder, and no slash is put in
    // front.
    const std::string folder = std::filesystem::path(file).parent_path().generic_string();

    LocalizationLanguageProvider provider;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string path = "/languages/" + std::to_string(i);
        if (!languages[i].is_string()) throw DataError(file, path, "expected a language name");
        const std::string name = languages[i].get<std::string>();
        // Position l - 1 holds language l, so the list must follow the enumeration.
        const auto language = static_cast<LocalizationLanguageID>(static_cast<int>(i) + 1);
        // Index 2 must be German (3). The list may stop early, but it cannot skip a language in
        // the middle.
        if (EnumName(language) != name)
            throw DataError(file, path, "expected \"" + EnumToString(language) + "\" at this position, got \"" + name + "\"");
        const std::string languageFile = (folder.empty() ? "" : folder + "/") + name + ".json";
        provider._data.push_back(LocalizationDataProvider::Load(languageFile, language));
    }
    if (provider._data.empty()) throw DataError(file, "/languages", "no language listed");
    return provider;
}

}  // namespace game
