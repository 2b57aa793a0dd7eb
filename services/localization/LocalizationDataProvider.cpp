/*
 * Turns one language's JSON file into a list of texts that is indexed by key. The header fields
 * are checked first, then every entry of the file, and only then is the list filled. Filling
 * starts after validation, so a provider is returned only when the file and the enumeration match
 * exactly.
 */
#include "services/localization/LocalizationDataProvider.h"

#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"

namespace game {

LocalizationDataProvider LocalizationDataProvider::Load(std::string_view relativePath, LocalizationLanguageID language) {
    const std::string file = std::string(relativePath);
    const Json document = Assets::LoadJson(relativePath);
    if (!document.is_object()) throw DataError(file, "", "expected an object with \"language\" and \"texts\"");
    const std::string expected(EnumName(language));
    if (!document.contains("language") || !document["language"].is_string() ||
        document["language"].get<std::string>() != expected)
        throw DataError(file, "/language", "expected \"" + expected + "\"");
    if (!document.contains("texts") || !document["texts"].is_object())
        throw DataError(file, "/texts", "expected an object of texts by key");
    const Json& texts = document["texts"];

    // This pass catches extra or misspelled keys, which the pass over the enumeration below would
    // silently skip.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const auto key = EnumParse<LocalizationKeyID>(it.key());
        if (!key || *key == LocalizationKeyID::None) throw DataError(file, "/texts/" + it.key(), "unknown text key");
        if (!it.value().is_string()) throw DataError(file, "/texts/" + it.key(), "expected a text");
    }
    LocalizationDataProvider provider;
    // Walking the enumeration, not the file, sets the order: None is skipped, so Fish1 (1) lands
    // at element 0 and Fish2 (2) at element 1, whatever order the file uses.
    for (const LocalizationKeyID key : EnumsHelper::GetValues<LocalizationKeyID>()) {
        if (key == LocalizationKeyID::None) continue;
        const std::string name(EnumName(key));
        const auto found = texts.find(name);
        if (found == texts.end()) throw DataError(file, "/texts/" + name, "missing text");
        provider._data.push_back(found->get<std::string>());
    }
    return provider;
}

}  // namespace game
