#pragma once
// Every shown text comes from here: a key's text in the current language. The language is
// saved; at first start it follows the device (or the scene's default) and it changes with
// SetLanguage, on which screens re-read their texts (OnChangeLanguage).
#include <cstdint>
#include <string>

#include "core/storage/DataBase.h"
#include "services/localization/LocalizationLanguageProvider.h"

namespace game {

class LocalizationModel : public Behaviour {
public:
    struct Data : DataBase, IImmortal {
        std::int32_t LanguageIDCurrent = 0;
        RECORD_FIELDS(Data, LanguageIDCurrent)
    };

    void Awake() override;
    void OnEnable() override;

    // The key's text in the current language, as stored. A key or language outside the
    // texts (None included) throws std::out_of_range.
    const std::string& GetString(LocalizationKeyID key) const;
    const std::string& GetString(LocalizationLanguageID language, LocalizationKeyID key) const;

    LocalizationLanguageID LanguageIDCurrent() const { return static_cast<LocalizationLanguageID>(_data.LanguageIDCurrent); }
    // Stores and marks the record changed, without an event.
    void SetLanguageIDCurrent(LocalizationLanguageID language);
    // Stores, marks changed and raises OnChangeLanguage, also when the language is the same.
    void SetLanguage(LocalizationLanguageID language);
    void SetEng() { SetLanguage(LocalizationLanguageID::English); }
    void SetRus() { SetLanguage(LocalizationLanguageID::Russian); }

    // The device's language when it names a member, else the default.
    LocalizationLanguageID GetLanguageDetected() const;
    void SetStartupLanguage();

    // Reads the texts now (Awake does it); throws DataError when they are broken.
    void LoadTexts();
    bool HasTexts() const { return _languages.Count() > 0; }
    const LocalizationLanguageProvider& Languages() const { return _languages; }
    Data& GetData() { return _data; }

    Event<> OnChangeLanguage;

    FIELDS(LocalizationModel, _data, _languageProvider, _languageIDDefault, _isAutoDetectLanguage)

private:
    Data _data;
    std::string _languageProvider = "localization/Languages.json";
    LocalizationLanguageID _languageIDDefault = LocalizationLanguageID::English;
    bool _isAutoDetectLanguage = true;
    LocalizationLanguageProvider _languages;
    bool _processed = false;
};

}  // namespace game
