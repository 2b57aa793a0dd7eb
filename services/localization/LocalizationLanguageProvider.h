#pragma once
// The texts of every language: the provider of language l is element l - 1.
#include <string_view>

#include "core/helpers/Provider.h"
#include "services/localization/LocalizationDataProvider.h"

namespace game {

class LocalizationLanguageProvider : public ProviderScriptable<LocalizationLanguageID, LocalizationDataProvider> {
public:
    // Reads the language list data/<relativePath> ({ "languages": ["English", "Russian", ...] },
    // in the order of LocalizationLanguageID) and each language's file beside it
    // (<folder>/<Language>.json). Throws DataError naming the file and entry.
    static LocalizationLanguageProvider Load(std::string_view relativePath);

    bool Has(LocalizationLanguageID language) const {
        const auto value = static_cast<long long>(language);
        return value >= 1 && value <= static_cast<long long>(_data.size());
    }
};

}  // namespace game
