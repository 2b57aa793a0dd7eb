/*
 * Loads a small scene of storage, texts and item data and checks how the current language is
 * chosen, saved and used. A saved language comes first, then the device's language if detection is
 * on, then the scene's default; a saved number without texts gives English. Tests either write the
 * language file before loading the scene or read it back after saving. The engine is made before
 * the scene is loaded, because its options carry the device's language and the data root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "core/storage/StorageModel.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "inventory/data/ItemDbModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// This must equal the _uuid in the scenes below, because the save file in the data folder carries
// it as its name.
const std::string kUuid = "language-test";

// A scene of storage and localization, with auto-detection as given.
LocalizationModel& LoadScene(bool autoDetect = true, const std::string& name = "LocalizationScene") {
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" } ] },
        { "name": "Texts", "components": [ { "type": "LocalizationModel", "_data": { "_uuid": "language-test" },
          "_languageIDDefault": "English" } ] },
        { "name": "Db", "components": [ { "type": "ItemDbModel" } ] } ] })");
    // The indices point at the LocalizationModel of the object Texts, the second in the list;
    // reordering the objects means changing them too.
    scene["objects"][1]["components"][0]["_isAutoDetectLanguage"] = autoDetect;
    SceneManager::RegisterScene(name, std::move(scene));
    SceneManager::LoadScene(name);
    return *SceneManager::FindObjectOfType<LocalizationModel>();
}

TestEngine::Options Device(const std::string& language) {
    TestEngine::Options options;
    options.language = language;
    return options;
}

bool HasHangul(const std::string& text) {
    // Hangul syllables U+AC00..U+D7A3 are encoded as EA B0 80 .. ED 9E A3.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        // A plain char may be signed, and 0xEA would then be -22 and never fall in the range.
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only the lead byte is looked at: the syllable U+D55C is ED 95 9C and passes by its ED.
        // Other characters from U+A000 to U+DFFF would pass as well.
        if (lead >= 0xEA && lead <= 0xED) return true;
    }
    return false;
}

}  // namespace

TEST(LocalizationModel, EveryLanguageHasATextForEveryKey) {
    TestEngine engine;
    auto& model = LoadScene();
    const auto& languages = model.Languages();
    ASSERT_EQ(languages.Count(), 11u);
    const auto keys = EnumsHelper::GetValues<LocalizationKeyID>();
    ASSERT_EQ(keys.size(), 116u);
    for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
        if (language == LocalizationLanguageID::None) continue;
        // Up to 11 texts may equal the English ones. English itself is not compared, so its count
        // stays 0.
        int sameAsEnglish = 0;
        for (const LocalizationKeyID key : keys) {
            if (key == LocalizationKeyID::None) continue;
            const std::string& text = model.GetString(language, key);
            EXPECT_FALSE(text.empty()) << EnumToString(language) << " " << EnumToString(key);
            if (language != LocalizationLanguageID::English && text == model.GetString(LocalizationLanguageID::English, key))
                ++sameAsEnglish;
        }
        // Translated, not copied: only words that are the same in both languages may repeat.
        EXPECT_LT(sameAsEnglish, 12) << EnumToString(language);
    }
    EXPECT_TRUE(HasHangul(model.GetString(LocalizationLanguageID::Korean, LocalizationKeyID::settings_Title)));
    EXPECT_EQ(model.GetString(LocalizationLanguageID::Korean, LocalizationKeyID::settings_Language_Current), "한국어");
}

TEST(LocalizationModel, ATextIsItsLanguagesListEntryAtKeyMinusOne) {
    TestEngine engine;
    auto& model = LoadScene();
    const auto& russian = model.Languages()[LocalizationLanguageID::Russian];
    // The addresses are compared, not the words, so GetString must hand out the list's own entry
    // instead of a copy. Fish1 is key 1 and sits at index 0; settings_SaveBattery sits at index
    // 108, so its key is 109.
    EXPECT_EQ(&model.GetString(LocalizationLanguageID::Russian, LocalizationKeyID::Fish1), &russian.Texts()[0]);
    EXPECT_EQ(model.GetString(LocalizationLanguageID::Russian, LocalizationKeyID::Fish1), "Сельдь");
    EXPECT_EQ(&model.GetString(LocalizationLanguageID::Russian, LocalizationKeyID::settings_SaveBattery),
              &russian.Texts()[108]);
    EXPECT_THROW(model.GetString(LocalizationLanguageID::Russian, LocalizationKeyID::None), std::out_of_range);
    EXPECT_THROW(model.GetString(LocalizationLanguageID::None, LocalizationKeyID::Fish1), std::out_of_range);
    EXPECT_THROW(model.GetString(static_cast<LocalizationLanguageID>(12), LocalizationKeyID::Fish1), std::out_of_range);
}

TEST(LocalizationModel, FirstStartFollowsTheDeviceOrTheDefault) {
    struct Case {
        std::string device;
        bool autoDetect;
        LocalizationLanguageID expected;
    };
    // The device's name has to match a language exactly: "ChineseSimplified" has no match and
    // "german" fails by its case, so both end at the scene's default, English. The last row shows
    // a matching device being ignored with detection off.
    const Case cases[] = {
        {"German", true, LocalizationLanguageID::German},
        {"Korean", true, LocalizationLanguageID::Korean},
        {"ChineseSimplified", true, LocalizationLanguageID::English},
        {"german", true, LocalizationLanguageID::English},
        {"German", false, LocalizationLanguageID::English},
    };
    for (const Case& c : cases) {
        TestEngine engine(Device(c.device));
        auto& model = LoadScene(c.autoDetect);
        EXPECT_EQ(model.LanguageIDCurrent(), c.expected) << c.device;
        SceneManager::FindObjectOfType<StorageModel>()->SaveChanged();
        // The file is read only after this wait, so that the test does not meet a save still being
        // written.
        engine.WaitForSaves();
        std::ifstream file(engine.DataDir() / kUuid);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "{\"_uuid\":\"language-test\",\"LanguageIDCurrent\":" + std::to_string(static_cast<int>(c.expected)) + "}")
            << c.device;
    }
}

TEST(LocalizationModel, ASavedLanguageStaysWhenTheDeviceChanged) {
    TestEngine engine(Device("German"));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the scene loads. The 6 stands for French, which must win over the German device
    // although detection is on.
    std::ofstream(engine.DataDir() / kUuid) << R"({"_uuid":"language-test","LanguageIDCurrent":6})";
    auto& model = LoadScene();
    EXPECT_EQ(model.LanguageIDCurrent(), LocalizationLanguageID::French);
}

TEST(LocalizationModel, AnUnknownSavedLanguageFallsBackToEnglishWithALogLine) {
    TestEngine engine(Device("German"));
    std::ofstream(engine.DataDir() / kUuid) << R"({"_uuid":"language-test","LanguageIDCurrent":42})";
    // The capture must begin before the load, during which the line is logged. The device is
    // German, yet the fallback is English.
    LogCapture log;
    auto& model = LoadScene();
    EXPECT_EQ(model.LanguageIDCurrent(), LocalizationLanguageID::English);
    EXPECT_TRUE(log.Contains("Language has no texts, English is used instead [42]"));
    EXPECT_EQ(model.GetString(LocalizationKeyID::sellAll), "Sell all");
}

TEST(LocalizationModel, SwitchingLanguageChangesAShownFishName) {
    TestEngine engine;
    auto& model = LoadScene();
    auto carp = SceneManager::FindObjectOfType<ItemDbModel>()->GetFishData(FishID::Fish11);
    ASSERT_TRUE(carp);
    EXPECT_EQ(carp->Name(), "Carp");

    // A label that re-reads its text on the change event, as every view does.
    std::string label = model.GetString(LocalizationKeyID::Fish11);
    int changes = 0;
    model.OnChangeLanguage.Subscribe([&] {
        ++changes;
        label = model.GetString(LocalizationKeyID::Fish11);
    });
    model.SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(label, "Karpfen");
    EXPECT_EQ(carp->Name(), "Karpfen");
    // Choosing the language already in use raises the event again, which makes two changes.
    model.SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(changes, 2);
    model.SetRus();
    EXPECT_EQ(label, "Карп");
    // Writing the language directly raises nothing.
    model.SetLanguageIDCurrent(LocalizationLanguageID::English);
    // Still the three from SetLanguage twice and SetRus once, so the label keeps its Russian text,
    // while the carp's name is already English without any event.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(carp->Name(), "Carp");
}

TEST(LocalizationModel, BrokenTextsStopTheGameNamingFileAndKey) {
    ExpectErrors expected{"Localization texts are broken: localization/Dutch.json: /texts/recordFish"};
    const auto root = std::filesystem::temp_directory_path() / ("fg-texts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::copy(std::filesystem::path(FG_DATA_DIR) / "localization", root / "localization");
    {
        std::ifstream in(root / "localization" / "Dutch.json");
        Json dutch = Json::parse(in);
        dutch["texts"].erase("recordFish");
        std::ofstream(root / "localization" / "Dutch.json") << dutch.dump(2);
    }
    TestEngine::Options options;
    options.dataRoot = root;
    TestEngine engine(options);
    try {
        // Called directly first, to see the exception itself with its file and JSON path; the
        // component below turns the same error into a log line and a request to quit.
        LocalizationLanguageProvider::Load("localization/Languages.json");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& error) {
        EXPECT_EQ(error.File(), "localization/Dutch.json");
        EXPECT_EQ(error.JsonPath(), "/texts/recordFish");
    }
    engine.EmptyScene();
    LogCapture log;
    // Adding the component is enough to load the texts: no step is run before the log line, the
    // quit and the exit code are checked.
    GameObject::Create("Texts")->AddComponent<LocalizationModel>();
    EXPECT_TRUE(log.Contains("Localization texts are broken: localization/Dutch.json: /texts/recordFish"));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 1) << "broken shipped data is a failed run";
    std::filesystem::remove_all(root);
}

TEST(LocalizationModel, ARomanianDeviceStartsInRomanianAndAnUnknownOneInTheDefault) {
    EXPECT_EQ(Application::LanguageFromLocale("ro_RO.UTF-8"), "Romanian");
    EXPECT_EQ(Application::LanguageFromLocale("sw_KE.UTF-8"), "Unknown");
    EXPECT_EQ(Application::LanguageFromLocale("C"), "Unknown");
    EXPECT_EQ(Application::LanguageFromLocale(""), "Unknown");
    {
        TestEngine engine(Device(Application::LanguageFromLocale("ro_RO.UTF-8")));
        EXPECT_EQ(LoadScene(true).LanguageIDCurrent(), LocalizationLanguageID::Romanian);
    }
    TestEngine engine(Device(Application::LanguageFromLocale("sw_KE.UTF-8")));
    // LoadScene is not used here because its default is fixed to English: with Spanish the result
    // shows that an unknown device gets the scene's own default.
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" } ] },
        { "name": "Texts", "components": [ { "type": "LocalizationModel", "_data": { "_uuid": "language-test" },
          "_languageIDDefault": "Spanish", "_isAutoDetectLanguage": true } ] },
        { "name": "Db", "components": [ { "type": "ItemDbModel" } ] } ] })");
    SceneManager::RegisterScene("SpanishDefault", std::move(scene));
    SceneManager::LoadScene("SpanishDefault");
    EXPECT_EQ(SceneManager::FindObjectOfType<LocalizationModel>()->LanguageIDCurrent(), LocalizationLanguageID::Spanish);
}
