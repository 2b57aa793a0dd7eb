#pragma once
// One language's texts: the text of key k is element k - 1; a key outside the list
// (None included) is an out-of-range error.
#include <string>
#include <string_view>

#include "core/helpers/Provider.h"
#include "services/localization/LocalizationKeyID.h"
#include "services/localization/LocalizationLanguageID.h"

namespace game {

class LocalizationDataProvider : public ProviderScriptable<LocalizationKeyID, std::string> {
public:
    const std::vector<std::string>& Texts() const { return _data; }
    // Reads data/<relativePath>: { "language": "German", "texts": { "Fish1": "Hering", ... } }
    // with a text for every key and nothing else; throws DataError naming the file and key.
    static LocalizationDataProvider Load(std::string_view relativePath, LocalizationLanguageID language);
};

}  // namespace game
