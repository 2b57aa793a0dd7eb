/*
 * Loads the texts, settles which language is current and answers text lookups. Awake loads the
 * texts; OnEnable then restores the saved language, picks one at first start and replaces one that
 * has no texts. Lookups read the loaded languages through the number held in the saved record.
 */
#include "services/localization/LocalizationModel.h"

#include "core/helpers/Logger.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "core/storage/RecordStorage.h"

namespace game {

void LocalizationModel::Awake() {
    try {
        LoadTexts();
    } catch (const DataError& error) {
        // Shipped texts are broken: nothing could be shown, so stop here and say where.
        Log::Error(std::string("Localization texts are broken: ") + error.what());
        Application::Quit(1);
    }
}

void LocalizationModel::LoadTexts() {
    // Texts already loaded are kept, so a call made before Awake does not lead to a second read.
    if (HasTexts()) return;
    _languages = LocalizationLanguageProvider::Load(_languageProvider);
}

void LocalizationModel::OnEnable() {
    // Runs once per component: enabling it again must not process the record over a language
    // chosen since.
    if (_processed) return;
    _processed = true;
    // The record has to be processed before the test for None, since a fresh record holds 0, which
    // is None and means that no language was chosen yet.
    TryProcessingRecord(_data);
    if (LanguageIDCurrent() == LocalizationLanguageID::None) SetStartupLanguage();
    // With three languages loaded, Has accepts 1 to 3, so a saved 5 (Greek) becomes English (1).
    if (HasTexts() && !_languages.Has(LanguageIDCurrent())) {
        // A save from another version or edited by hand, or a default without texts:
        // every lookup would fail, so English stands in.
        Logger::Warning(EnumToString(LanguageIDCurrent()), "Language has no texts, English is used instead ");
        SetLanguageIDCurrent(LocalizationLanguageID::English);
    }
}

const std::string& LocalizationModel::GetString(LocalizationKeyID key) const {
    return GetString(LanguageIDCurrent(), key);
}

const std::string& LocalizationModel::GetString(LocalizationLanguageID language, LocalizationKeyID key) const {
    return _languages[language][key];
}

void LocalizationModel::SetLanguageIDCurrent(LocalizationLanguageID language) {
    _data.LanguageIDCurrent = static_cast<std::int32_t>(language);
    _data.ChangeData();
}

void LocalizationModel::SetLanguage(LocalizationLanguageID language) {
    SetLanguageIDCurrent(language);
    // Raised after the new value is stored, so a listener that calls GetString already gets the
    // new language.
    OnChangeLanguage.Invoke();
}

LocalizationLanguageID LocalizationModel::GetLanguageDetected() const {
    const auto detected = EnumParse<LocalizationLanguageID>(Application::SystemLanguage());
    if (!detected || *detected == LocalizationLanguageID::None) return _languageIDDefault;
    return *detected;
}

void LocalizationModel::SetStartupLanguage() {
    _data.LanguageIDCurrent =
        static_cast<std::int32_t>(_isAutoDetectLanguage ? GetLanguageDetected() : _languageIDDefault);
    _data.ChangeData();
}

}  // namespace game

REGISTER_COMPONENT(game::LocalizationModel, OPERATION(game::LocalizationModel, SetEng),
                      OPERATION(game::LocalizationModel, SetRus))
