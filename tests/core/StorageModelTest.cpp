#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/app/Application.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct StorageFixture {
    TestEngine engine;
    StorageModel* storage = nullptr;
    CountingStorage* counting = nullptr;
    StorageFixture() {
        engine.EmptyScene();
        storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
        auto folder = std::make_unique<CountingStorage>(engine.DataDir());
        counting = folder.get();
        storage->SetStorage(std::move(folder));
    }
    std::filesystem::path File(const std::string& uuid) const { return engine.DataDir() / uuid; }
    int FileCount() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(engine.DataDir())) ++count;
        return count;
    }
};

}  // namespace

TEST(StorageModel, RecordWithoutFileKeepsDefaultsAndIsWrittenAtTheNextSave) {
    StorageFixture f;
    SampleRecord record;
    EXPECT_FALSE(f.storage->TryProcessing(record));
    EXPECT_TRUE(f.storage->IsTracked(record));
    EXPECT_EQ(record._coins, 3);
    EXPECT_FALSE(std::filesystem::exists(f.File("sample-uuid")));
    record.SetCoins(15);
    f.storage->SaveChanged();
    EXPECT_EQ(ReadFile(f.File("sample-uuid")), R"({"_uuid":"sample-uuid","_coins":15,"_name":"start","_flag":false})");
}

TEST(StorageModel, FiveChangesBetweenSavesWriteOneFileAndASixthQueuesAgain) {
    StorageFixture f;
    SampleRecord record;
    f.storage->TryProcessing(record);
    for (int i = 0; i < 5; ++i) record.SetCoins(i);
    EXPECT_EQ(f.storage->Changed().size(), 1u);
    f.storage->SaveChanged();
    EXPECT_EQ(f.counting->WritesOf("sample-uuid"), 1);
    EXPECT_TRUE(f.storage->Changed().empty());
    f.storage->SaveChanged();
    EXPECT_EQ(f.counting->WritesOf("sample-uuid"), 1);
    record.SetCoins(6);
    f.storage->SaveChanged();
    EXPECT_EQ(f.counting->WritesOf("sample-uuid"), 2);
}

TEST(StorageModel, InstantlyRecordIsWrittenOnEveryChange) {
    StorageFixture f;
    InstantRecord coins("coins-uuid");
    f.storage->TryProcessing(coins);
    coins.SetCoins(10);
    EXPECT_EQ(ReadFile(f.File("coins-uuid")), R"({"_uuid":"coins-uuid","_coins":10,"_name":"start","_flag":false})");
    coins.SetCoins(11);
    EXPECT_EQ(f.counting->WritesOf("coins-uuid"), 2);
    EXPECT_NE(ReadFile(f.File("coins-uuid")).find("\"_coins\":11"), std::string::npos);
    EXPECT_TRUE(f.storage->Changed().empty());
    // Immortal: tracked in its own set, after the ordinary ones.
    SampleRecord plain("plain");
    f.storage->Tracking(plain);
    const auto tracked = f.storage->Tracked();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0], &plain);
    EXPECT_EQ(tracked[1], &coins);
}

TEST(StorageModel, HalfFilledFileLoadsOnlyItsMembersAndKeepsTheRecordsUuid) {
    StorageFixture f;
    WriteFile(f.File("sample-uuid"), R"({"_uuid":"../elsewhere","_coins":42,"_unknownField":[1,2]})");
    SampleRecord record;
    record._name = "kept";
    EXPECT_TRUE(f.storage->TryProcessing(record));
    EXPECT_EQ(record._coins, 42);
    EXPECT_EQ(record._name, "kept");
    EXPECT_EQ(record.UUID(), "sample-uuid");
}

TEST(StorageModel, SequenceLoadsEveryRecordAndAnswersTheConjunction) {
    StorageFixture f;
    WriteFile(f.File("a"), R"({"_coins":1})");
    WriteFile(f.File("c"), R"({"_coins":3})");
    SampleRecord a("a"), b("b"), c("c");
    EXPECT_FALSE(f.storage->TryProcessing({&a, &b, &c}));
    EXPECT_EQ(a._coins, 1);
    EXPECT_EQ(b._coins, 3);  // default
    EXPECT_EQ(c._coins, 3);
    EXPECT_EQ(f.storage->Tracked().size(), 3u);
}

TEST(StorageModel, CorruptFileIsSetAsideLoggedAndTheRecordKeepsItsDefaults) {
    ExpectErrors expected{"Can`t load storage_test::SampleRecord sample-uuid"};
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"torn", R"({"_coins":15,"_na)"},
        {"wrong member type", R"({"_coins":"many"})"},
        {"not an object", "17"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        StorageFixture f;
        WriteFile(f.File("sample-uuid"), c.text);
        LogCapture log;
        SampleRecord record;
        EXPECT_FALSE(f.storage->TryProcessing(record)) << c.name;
        EXPECT_EQ(record._coins, 3) << c.name;
        EXPECT_EQ(ReadFile(f.File("sample-uuid.corrupt")), c.text) << c.name;
        EXPECT_FALSE(std::filesystem::exists(f.File("sample-uuid"))) << c.name;
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;  // a failed load is not logged twice
        const std::string& line = log.Entries().back().message;
        EXPECT_EQ(line.rfind("Can`t load storage_test::SampleRecord sample-uuid, ", 0), 0u) << line;
        EXPECT_NE(line.find(f.File("sample-uuid").string()), std::string::npos) << line;
        EXPECT_NE(line.find("sample-uuid.corrupt"), std::string::npos) << line;
        // The player's file is kept aside; the record saves afresh beside it.
        record.SetCoins(5);
        f.storage->SaveChanged();
        EXPECT_NE(ReadFile(f.File("sample-uuid")).find("\"_coins\":5"), std::string::npos) << c.name;
        EXPECT_EQ(ReadFile(f.File("sample-uuid.corrupt")), c.text) << c.name;
    }
}

TEST(StorageModel, UuidsThatCannotNameAFileAreRefusedWhenTracked) {
    ExpectErrors expected{"the UUID is empty or names a path outside the save folder"};
    StorageFixture f;
    for (const std::string uuid : {"", ".", "..", "../escape", "a/b", "a\\b"}) {
        LogCapture log;
        SampleRecord record(uuid);
        EXPECT_FALSE(f.storage->TryProcessing(record)) << uuid;
        EXPECT_FALSE(f.storage->IsTracked(record)) << uuid;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << uuid;
        record.SetCoins(1);
        f.storage->SaveChanged();
    }
    EXPECT_EQ(f.FileCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(f.engine.DataDir().parent_path() / "escape"));
}

TEST(StorageModel, FailedWriteIsLoggedTwiceAndNotRetriedUntilTheNextChange) {
    ExpectErrors expected{"Can`t save storage_test::SampleRecord sample-uuid, cannot replace", "[cannot replace"};
    StorageFixture f;
    SampleRecord record;
    f.storage->TryProcessing(record);
    // A folder standing where the file goes: the rename over it fails, for real.
    std::filesystem::create_directory(f.File("sample-uuid"));
    LogCapture log;
    record.SetCoins(8);
    f.storage->SaveChanged();
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 2);
    EXPECT_EQ(log.Entries()[0].message.rfind("Can`t save storage_test::SampleRecord sample-uuid, ", 0), 0u)
        << log.Entries()[0].message;
    EXPECT_EQ(log.Entries()[1].message.rfind("[iLoggeri][", 0), 0u) << log.Entries()[1].message;
    const int writes = f.counting->WritesOf("sample-uuid");
    f.storage->SaveChanged();
    EXPECT_EQ(f.counting->WritesOf("sample-uuid"), writes);
    std::filesystem::remove(f.File("sample-uuid"));
    record.SetCoins(9);
    f.storage->SaveChanged();
    EXPECT_NE(ReadFile(f.File("sample-uuid")).find("\"_coins\":9"), std::string::npos);
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(f.engine.DataDir()))
        leftovers += entry.path().filename() != "sample-uuid";
    EXPECT_EQ(leftovers, 0);  // no temporary file stays behind
}

TEST(StorageModel, OneFailingRecordDoesNotStopTheOthers) {
    ExpectErrors expected{"[disk full]"};
    StorageFixture f;
    SampleRecord a("a"), b("b"), c("c");
    f.storage->TryProcessing({&a, &b, &c});
    f.counting->failing.insert("b");
    LogCapture log;
    for (auto* record : {&a, &b, &c}) record->SetCoins(1);
    f.storage->SaveChanged();
    EXPECT_TRUE(std::filesystem::exists(f.File("a")));
    EXPECT_FALSE(std::filesystem::exists(f.File("b")));
    EXPECT_TRUE(std::filesystem::exists(f.File("c")));
    EXPECT_TRUE(log.Contains("[iLoggeri][disk full]"));
}

TEST(StorageModel, LateRecordsWaitForTheLateSave) {
    StorageFixture f;
    LateRecord late("late");
    f.storage->TryProcessing(late);
    late.SetCoins(2);
    late.SetCoins(3);
    f.storage->SaveChanged();
    EXPECT_FALSE(std::filesystem::exists(f.File("late")));
    ASSERT_EQ(f.storage->LateSavable().size(), 1u);
    f.storage->SaveLateSavable();
    EXPECT_EQ(f.counting->WritesOf("late"), 1);
    EXPECT_TRUE(f.storage->LateSavable().empty());
    late.SetCoins(4);
    EXPECT_EQ(f.storage->LateSavable().size(), 1u);
}

TEST(StorageModel, NoneSaveTimeIsAnError) {
    StorageFixture f;
    NoneRecord record("none");
    f.storage->TryProcessing(record);
    EXPECT_THROW(record.SetCoins(1), std::logic_error);
}

TEST(StorageModel, SaveChangedRaisesItsEventsAroundTheWrites) {
    StorageFixture f;
    SampleRecord first("first"), second("second");
    f.storage->TryProcessing({&first, &second});
    std::vector<std::string> order;
    f.storage->OnPackData.Subscribe([&] { order.push_back("pack"); });
    f.storage->OnPreSaveChanged.Subscribe([&] {
        order.push_back("pre");
        second.SetCoins(2);  // a late change still joins this save
    });
    f.storage->OnSaveChanged.Subscribe([&] {
        order.push_back(std::string("saved:") + (std::filesystem::exists(f.File("second")) ? "written" : "missing"));
    });
    first.SetCoins(1);
    f.storage->SaveChanged();
    EXPECT_EQ(order, (std::vector<std::string>{"pack", "pre", "saved:written"}));
}

TEST(StorageModel, SaveAllLogsListenerErrorsAndWritesEveryTrackedRecord) {
    ExpectErrors expected{"Error in OnPreSaveAll:boom"};
    StorageFixture f;
    SampleRecord a("a");
    InstantRecord b("b");
    f.storage->TryProcessing({&a, &b});
    f.storage->OnPreSaveAll.Subscribe([] { throw std::runtime_error("boom"); });
    LogCapture log;
    f.storage->SaveAll();
    EXPECT_TRUE(log.Contains("Error in OnPreSaveAll:boom"));
    EXPECT_TRUE(std::filesystem::exists(f.File("a")));
    EXPECT_TRUE(std::filesystem::exists(f.File("b")));
}

TEST(StorageModel, ClearAllWithImmortalLeavesNoFileAtAll) {
    StorageFixture f;
    SampleRecord a("a");
    InstantRecord coins("coins");
    f.storage->TryProcessing({&a, &coins});
    a.SetCoins(1);
    coins.SetCoins(1);
    f.storage->SaveChanged();
    WriteFile(f.File("written-by-someone-else"), "x");
    std::filesystem::create_directory(f.File("a-folder"));
    f.storage->ClearAll();
    EXPECT_TRUE(f.storage->IsTracked(coins));
    EXPECT_FALSE(f.storage->IsTracked(a));
    f.storage->ClearAllWithImmortal();
    EXPECT_TRUE(f.storage->Tracked().empty());
    EXPECT_EQ(f.FileCount(), 1);  // only the sub-folder
    // Untracked records no longer write themselves.
    coins.SetCoins(2);
    a.SetCoins(2);
    f.storage->SaveChanged();
    EXPECT_EQ(f.FileCount(), 1);
}

TEST(StorageModel, ClearAllRefusesAFolderThatIsNotTheGamesOwn) {
    ExpectErrors expected{
        "is the home folder, not the game's own data folder",
        "the folder path is empty, not the game's own data folder"};
    TestEngine engine;
    const auto home = engine.DataDir() / "home";
    std::filesystem::create_directories(home);
    WriteFile(home / "precious", "keep me");
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    LogCapture log;
    StorageFolder(home).ClearAll();
    StorageFolder("").ClearAll();
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_TRUE(std::filesystem::exists(home / "precious"));
    EXPECT_EQ(log.Count("Can`t clear all: refused"), 2);
}

TEST(StorageModel, ADestroyedRecordIsForgotten) {
    StorageFixture f;
    auto record = std::make_unique<SampleRecord>("gone");
    f.storage->TryProcessing(*record);
    record->SetCoins(1);
    record.reset();
    EXPECT_TRUE(f.storage->Tracked().empty());
    f.storage->SaveChanged();
    EXPECT_FALSE(std::filesystem::exists(f.File("gone")));
}

TEST(StorageModel, DefaultStorageWritesIntoThePersistentDataFolder) {
    TestEngine engine;
    engine.EmptyScene();
    auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
    InstantRecord coins("coins-default");
    storage->TryProcessing(coins);
    coins.SetCoins(4);
    EXPECT_TRUE(std::filesystem::exists(Application::PersistentDataPath() / "coins-default"));
    EXPECT_EQ(Application::PersistentDataPath(), engine.DataDir());
}

TEST(StorageFiles, EachFailureIsLoggedWithItsFixedTextAndThrownAgain) {
    ExpectErrors expected{
        "Can`t Check IsHasSave storage_test::SampleRecord",
        "Can`t save storage_test::SampleRecord blocked",
        "Can`t load storage_test::SampleRecord blocked",
        "Can`t Clear  storage_test::SampleRecord blocked"};
    TestEngine engine;
    StorageFolder folder(engine.DataDir());
    SampleRecord longName(std::string(300, 'n'));  // too long for a file name: the check itself fails
    SampleRecord blocked("blocked");
    std::filesystem::create_directories(engine.DataDir() / "blocked" / "inside");
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string start;
    };
    const Case cases[] = {
        {"check", [&] { folder.IsHasSave(longName); }, "Can`t Check IsHasSave storage_test::SampleRecord " + longName.UUID() + ", "},
        {"save", [&] { folder.Save(blocked); }, "Can`t save storage_test::SampleRecord blocked, "},
        {"load", [&] { folder.Load(blocked); }, "Can`t load storage_test::SampleRecord blocked, "},
        {"clear", [&] { folder.Clear(blocked); }, "Can`t Clear  storage_test::SampleRecord blocked, "},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_ANY_THROW(c.call()) << c.name;
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;
        EXPECT_EQ(log.Entries()[0].message.rfind(c.start, 0), 0u) << c.name << ": " << log.Entries()[0].message;
        EXPECT_GT(log.Entries()[0].message.size(), c.start.size()) << c.name;  // the error's own text follows
    }
    EXPECT_TRUE(std::filesystem::is_directory(engine.DataDir() / "blocked" / "inside"));  // nothing was set aside
}
