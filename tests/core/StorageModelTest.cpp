/*
 * Checks how records get from memory to files and back: loading at the moment of tracking, queues
 * by save time, failed reads and writes, and clearing. A storage model tracks records, hears their
 * changes and hands them to a folder object that writes them later, so most tests look at files
 * only through a helper that first waits for the queue. StorageFixture puts a counting storage
 * under the model, which can tell how often a record was written and can make chosen records fail.
 * Where the disk has to refuse something, a folder is placed where the file should go, which gives
 * a real file system error. The StorageFiles test uses the folder object directly, without a
 * model.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/app/Application.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

namespace {

// Gives an empty string for a missing file, so a lost save shows up as a failed comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary object, so the file is flushed and closed before the next
    // statement can load it.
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
        // Taken before the move, because the storage model owns the object afterwards. The pointer
        // is only borrowed and is valid as long as that storage stays in place.
        counting = folder.get();
        storage->SetStorage(std::move(folder));
    }
    // The path of a record's file, once the queued saves are on disk.
    std::filesystem::path File(const std::string& uuid) const {
        storage->WaitUntilWritten();
        return engine.DataDir() / uuid;
    }
    // Counts every directory entry, sub-folders included, unlike a count of regular files.
    int FileCount() const {
        storage->WaitUntilWritten();
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(engine.DataDir())) ++count;
        return count;
    }
};

}  // namespace

TEST(StorageModel, RecordWithoutFileKeepsDefaultsAndIsWrittenAtTheNextSave) {
    StorageFixture f;
    SampleRecord record;
    // False says that nothing was loaded, not that the record was refused: it is tracked and will
    // save later.
    EXPECT_FALSE(f.storage->TryProcessing(record));
    EXPECT_TRUE(f.storage->IsTracked(record));
    EXPECT_EQ(record._coins, 3);
    EXPECT_FALSE(std::filesystem::exists(f.File("sample-uuid")));
    record.SetCoins(15);
    f.storage->SaveChanged();
    // The whole text is compared, so the order of the members and the compact form are part of the
    // file format.
    EXPECT_EQ(ReadFile(f.File("sample-uuid")), R"({"_uuid":"sample-uuid","_coins":15,"_name":"start","_flag":false})");
}

TEST(StorageModel, FiveChangesBetweenSavesWriteOneFileAndASixthQueuesAgain) {
    StorageFixture f;
    SampleRecord record;
    f.storage->TryProcessing(record);
    for (int i = 0; i < 5; ++i) record.SetCoins(i);
    // Five changes leave one queue entry, because the record is queued by identity and its values
    // are read when it is saved.
    EXPECT_EQ(f.storage->Changed().size(), 1u);
    f.storage->SaveChanged();
    EXPECT_EQ(f.counting->WritesOf("sample-uuid"), 1);
    EXPECT_TRUE(f.storage->Changed().empty());
    // The list is empty now, so a second save without a change must not write the file again.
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
    // Tracked after coins but listed before it: the order follows the two sets, not the time of
    // registration.
    f.storage->Tracking(plain);
    const auto tracked = f.storage->Tracked();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0], &plain);
    EXPECT_EQ(tracked[1], &coins);
}

TEST(StorageModel, HalfFilledFileLoadsOnlyItsMembersAndKeepsTheRecordsUuid) {
    StorageFixture f;
    // The uuid in the file differs from the record's own. If loading took it over, the next save
    // would go to another path, here one outside the folder.
    WriteFile(f.File("sample-uuid"), R"({"_uuid":"../elsewhere","_coins":42,"_unknownField":[1,2]})");
    SampleRecord record;
    // Set before loading, to show that a member absent from the file keeps its current value
    // instead of being reset.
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
    // The answer is false because b has no file, yet the sequence must not stop there: c still has
    // to be loaded and tracked, as the count of three below confirms.
    EXPECT_FALSE(f.storage->TryProcessing({&a, &b, &c}));
    EXPECT_EQ(a._coins, 1);
    EXPECT_EQ(b._coins, 3);  // default
    EXPECT_EQ(c._coins, 3);
    EXPECT_EQ(f.storage->Tracked().size(), 3u);
}

TEST(StorageModel, AnySaveThatCannotBeReadIsSetAsideLoggedAndTheRecordKeepsItsDefaults) {
    ExpectErrors expected{"Can`t load storage_test::SampleRecord sample-uuid"};
    struct Case {
        const char* name;
        std::string text;  // empty with folder: a folder stands where the file goes
        bool folder = false;
    };
    // Each case fails at a different point: broken syntax, valid JSON of the wrong kind, no text,
    // a number beyond the range of a double, nesting deep enough to exhaust the stack of a
    // recursive parser, and a path that is not a file.
    const Case cases[] = {
        {"torn", R"({"_coins":15,"_na)"},
        {"not an object", "17"},
        {"empty", ""},
        {"number too large for any type", R"({"_coins":1e400})"},
        {"nested 70,000 deep", "{\"_coins\":" + std::string(70000, '[') + std::string(70000, ']') + "}"},
        {"a folder in its place", "", true},
    };
    for (const auto& c : cases) {
        StorageFixture f;
        if (c.folder) {
            // The inner folder makes the outer one non-empty, and it serves afterwards as proof
            // that it was moved aside with its contents.
            std::filesystem::create_directories(f.File("sample-uuid") / "inside");
        } else {
            WriteFile(f.File("sample-uuid"), c.text);
        }
        LogCapture log;
        SampleRecord record;
        EXPECT_FALSE(f.storage->TryProcessing(record)) << c.name;
        EXPECT_EQ(record._coins, 3) << c.name;
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::is_directory(f.File("sample-uuid.corrupt") / "inside")) << c.name;
        } else {
            // The copy must match byte for byte, since it is the only trace of what the player
            // had.
            EXPECT_EQ(ReadFile(f.File("sample-uuid.corrupt")), c.text) << c.name;
        }
        // The bad file no longer holds the record's name, so the next save can take it without
        // destroying anything.
        EXPECT_FALSE(std::filesystem::exists(f.File("sample-uuid"))) << c.name;
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;  // a failed load is not logged twice
        const std::string& line = log.Entries().back().message;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the text.
        EXPECT_EQ(line.rfind("Can`t load storage_test::SampleRecord sample-uuid, ", 0), 0u) << line;
        EXPECT_NE(line.find(f.File("sample-uuid").string()), std::string::npos) << line;
        EXPECT_NE(line.find("sample-uuid.corrupt"), std::string::npos) << line;
        // The player's file is kept aside; the record saves afresh beside it.
        record.SetCoins(5);
        // Saving afterwards must work under the original name and must leave the copy as it was.
        f.storage->SaveChanged();
        EXPECT_NE(ReadFile(f.File("sample-uuid")).find("\"_coins\":5"), std::string::npos) << c.name;
        if (!c.folder) {
            EXPECT_EQ(ReadFile(f.File("sample-uuid.corrupt")), c.text) << c.name;
        }
    }
}

TEST(StorageModel, AMemberOfTheWrongTypeKeepsItsDefaultTheOthersLoadAndTheOriginalIsKept) {
    ExpectErrors expected{"Can`t load storage_test::SampleRecord sample-uuid"};
    StorageFixture f;
    const std::string text = R"({"_uuid":"sample-uuid","_coins":"many","_name":"saved","_flag":true})";
    WriteFile(f.File("sample-uuid"), text);
    LogCapture log;
    SampleRecord record;
    // One bad member does not make the load fail as a whole: true is returned, and only _coins
    // keeps its default of 3.
    EXPECT_TRUE(f.storage->TryProcessing(record));
    EXPECT_EQ(record._coins, 3);
    EXPECT_EQ(record._name, "saved");
    EXPECT_TRUE(record._flag);
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
    // The message names the member by its JSON path, so the damaged value can be found in the
    // copy.
    EXPECT_NE(log.Entries().back().message.find("/_coins"), std::string::npos) << log.Entries().back().message;
    EXPECT_EQ(ReadFile(f.File("sample-uuid.corrupt")), text);
    // A second damaged start keeps the first copy too.
    SampleRecord again("sample-uuid");
    StorageFixture g;
    WriteFile(g.File("sample-uuid"), text);
    // The usual name for a copy is already taken, so the new copy gets a number, starting at 2,
    // and the older one is not overwritten.
    WriteFile(g.File("sample-uuid.corrupt"), "older");
    log.Clear();
    g.storage->TryProcessing(again);
    EXPECT_EQ(ReadFile(g.File("sample-uuid.corrupt")), "older");
    EXPECT_EQ(ReadFile(g.File("sample-uuid.corrupt-2")), text);
}

TEST(StorageModel, ARecordWithABadMemberIsCopiedAsideOnceAndWrittenBackFromWhatLoaded) {
    ExpectErrors expected{"Can`t load storage_test::SampleRecord sample-uuid"};
    StorageFixture f;
    WriteFile(f.File("sample-uuid"), R"({"_uuid":"sample-uuid","_coins":"many","_name":"saved"})");
    LogCapture log;
    SampleRecord first;
    f.storage->TryProcessing(first);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    // The file has been rewritten with what loaded, the default 3 and the saved name. Without this
    // each start would meet the bad member again and make one more copy.
    EXPECT_EQ(ReadFile(f.File("sample-uuid")), first.ToJsonText());
    // The next starts find a sound file: no second copy, no second line.
    for (int start = 0; start < 3; ++start) {
        // A new storage model on the same folder plays the part of the next start. The check for
        // equal uuids is kept per model, so the earlier record does not get in its way.
        auto* next = GameObject::Create("Storage again")->AddComponent<StorageModel>();
        next->SetStorage(std::make_unique<StorageFolder>(f.engine.DataDir()));
        SampleRecord again;
        EXPECT_TRUE(next->TryProcessing(again));
        EXPECT_EQ(again._name, "saved");
        EXPECT_EQ(again._coins, 3);
    }
    // Still the one error from the first load, so the three later starts logged none.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(std::filesystem::exists(f.File("sample-uuid.corrupt")));
    EXPECT_FALSE(std::filesystem::exists(f.File("sample-uuid.corrupt-2")));
}

TEST(StorageModel, UuidsThatCannotNameAFileAreRefusedWhenTracked) {
    ExpectErrors expected{"the UUID is empty or names a path outside the save folder"};
    StorageFixture f;
    // The last ones are names the storage gives its own files: the group intent and a leftover
    // temporary are deleted at the next start, the others are set-aside copies.
    for (const std::string uuid : {"", ".", "..", "../escape", "a/b", "a\\b", ".save-group", "x.tmp-ABCDEF",
                                   "x.corrupt", "x.corrupt-12", "x.unplaced"}) {
        LogCapture log;
        SampleRecord record(uuid);
        EXPECT_FALSE(f.storage->TryProcessing(record)) << uuid;
        EXPECT_FALSE(f.storage->IsTracked(record)) << uuid;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << uuid;
        // A refused record must stay without effect when it changes: it is not listened to, so the
        // save below has nothing to write.
        record.SetCoins(1);
        f.storage->SaveChanged();
    }
    // Checked after all the names, so a file made by any one of them would show up here.
    EXPECT_EQ(f.FileCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(f.engine.DataDir().parent_path() / "escape"));
}

TEST(StorageModel, AWriteTheDiskRefusesIsLoggedTwiceStaysQueuedAndIsTriedAgain) {
    ExpectErrors expected{"Can`t save storage_test::SampleRecord sample-uuid, cannot replace", "[cannot replace"};
    StorageFixture f;
    SampleRecord record;
    f.storage->TryProcessing(record);
    // A folder standing where the file goes: the rename over it fails, for real.
    std::filesystem::create_directory(f.File("sample-uuid"));
    LogCapture log;
    record.SetCoins(8);
    f.storage->SaveChanged();
    // Tries the write and reports that it is still open instead of throwing.
    EXPECT_FALSE(f.storage->WaitUntilWritten());
    ASSERT_GE(log.CountLevel(LogLevel::Error), 2);
    // The storage writes the first line, naming the record and the cause; the second comes from
    // the model's own logging of the same error.
    EXPECT_EQ(log.Entries()[0].message.rfind("Can`t save storage_test::SampleRecord sample-uuid, ", 0), 0u)
        << log.Entries()[0].message;
    EXPECT_EQ(log.Entries()[1].message.rfind("[iLoggeri][", 0), 0u) << log.Entries()[1].message;
    EXPECT_TRUE(log.Contains("1 save(s) are not on disk yet and stay queued: sample-uuid"));
    // Refused again and again, it is told once.
    f.storage->WaitUntilWritten();
    // More attempts are made while the folder still blocks the path. Without suppression each of
    // them would add a line to the log.
    f.engine.Step(5);
    EXPECT_EQ(log.Count("Can`t save"), 1);
    // Once the disk takes it, the queued write lands with no further change.
    std::filesystem::remove(f.File("sample-uuid"));
    // The write was kept in the queue, so the 8 lands although nobody changed or saved the record
    // again.
    EXPECT_TRUE(f.storage->WaitUntilWritten());
    EXPECT_NE(ReadFile(f.File("sample-uuid")).find("\"_coins\":8"), std::string::npos);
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
    // The storage fails for this uuid only. It stands in the middle, so a loop that stopped at the
    // first error would leave c unwritten.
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
    // An ordinary save must pass late records by, even though this one has already changed twice.
    f.storage->SaveChanged();
    EXPECT_FALSE(std::filesystem::exists(f.File("late")));
    ASSERT_EQ(f.storage->LateSavable().size(), 1u);
    f.storage->SaveLateSavable();
    // The two changes before were merged into one entry, so the late save writes once.
    EXPECT_EQ(f.counting->WritesOf("late"), 1);
    EXPECT_TRUE(f.storage->LateSavable().empty());
    // Saving empties the late list but keeps the subscription, so a new change queues the record
    // again.
    late.SetCoins(4);
    EXPECT_EQ(f.storage->LateSavable().size(), 1u);
}

TEST(StorageModel, NoneSaveTimeIsAnError) {
    StorageFixture f;
    NoneRecord record("none");
    f.storage->TryProcessing(record);
    // The error comes out of the change itself, so a record without a usable save time is noticed
    // at its first change.
    EXPECT_THROW(record.SetCoins(1), std::logic_error);
}

TEST(StorageModel, SaveChangedRaisesItsEventsAroundTheWrites) {
    StorageFixture f;
    SampleRecord first("first"), second("second");
    f.storage->TryProcessing({&first, &second});
    std::vector<std::string> order;
    f.storage->OnPackData.Subscribe([&] { order.push_back("pack"); });
    // Changes made in this listener must be collected before the list is written; second is queued
    // only here.
    f.storage->OnPreSaveChanged.Subscribe([&] {
        order.push_back("pre");
        second.SetCoins(2);  // a late change still joins this save
    });
    f.storage->OnSaveChanged.Subscribe([&] {
        // The path helper waits for the queue, so the answer tells whether second was part of this
        // save and does not depend on how fast the writer is.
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
    // A listener that throws must not stop the save: its error is logged and the writing goes on.
    f.storage->OnPreSaveAll.Subscribe([] { throw std::runtime_error("boom"); });
    LogCapture log;
    f.storage->SaveAll();
    EXPECT_TRUE(log.Contains("Error in OnPreSaveAll:boom"));
    // Neither record was changed, so both files exist only because SaveAll goes through the
    // tracked records instead of the changed ones.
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
    // A file no record knows has to go too, while the sub-folder made below is left alone.
    WriteFile(f.File("written-by-someone-else"), "x");
    std::filesystem::create_directory(f.File("a-folder"));
    f.storage->ClearAll();
    // The plain ClearAll stops tracking ordinary records but keeps the immortal ones, which need
    // the second call.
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
    // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
    // the variable.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    LogCapture log;
    // The folder really is the home folder for the duration of the test, so the refusal is checked
    // against a path that exists and has something to lose.
    StorageFolder(home).ClearAll();
    StorageFolder("").ClearAll();
    // The environment belongs to the whole process, so the old value, or its absence, is put back
    // for the tests that follow.
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_TRUE(std::filesystem::exists(home / "precious"));
    // Both calls return normally: a refusal is logged, not thrown.
    EXPECT_EQ(log.Count("Can`t clear all: refused"), 2);
}

TEST(StorageModel, ADestroyedRecordIsForgotten) {
    StorageFixture f;
    auto record = std::make_unique<SampleRecord>("gone");
    f.storage->TryProcessing(*record);
    record->SetCoins(1);
    // Destroyed while it is still queued. It has to leave every list at this point, or the save
    // below would follow a pointer to a dead object.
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
    storage->WaitUntilWritten();
    // No storage was set, so the model had to create its own over the persistent data path, which
    // the test engine has pointed at its data folder.
    EXPECT_TRUE(std::filesystem::exists(Application::PersistentDataPath() / "coins-default"));
    EXPECT_EQ(Application::PersistentDataPath(), engine.DataDir());
}

TEST(StorageFiles, EachFailureIsLoggedWithItsFixedTextAndThrownAgain) {
    ExpectErrors expected{"Can`t Check IsHasSave", "Can`t save", "Can`t load", "Can`t Clear"};
    TestEngine engine;
    StorageFolder folder(engine.DataDir());
    // 300 characters are more than the 255 that common file systems allow in one name, so even
    // asking whether the file exists is an error.
    SampleRecord longName(std::string(300, 'n'));  // too long for a file name: the check itself fails
    SampleRecord blocked("blocked");
    SampleRecord escaping("../escape");
    // A folder with contents can be neither replaced by a file nor removed as one, so it blocks
    // both saving and clearing.
    std::filesystem::create_directories(engine.DataDir() / "blocked" / "inside");
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string start;
    };
    // Each start text is matched exactly, up to the comma before the error's own words; the two
    // spaces after Clear are part of it.
    const Case cases[] = {
        {"check", [&] { folder.IsHasSave(longName); }, "Can`t Check IsHasSave storage_test::SampleRecord " + longName.UUID() + ", "},
        {"save", [&] { folder.Save(escaping); }, "Can`t save storage_test::SampleRecord ../escape, "},
        {"load", [&] { folder.Load(longName); }, "Can`t load storage_test::SampleRecord " + longName.UUID() + ", "},
        {"clear", [&] { folder.Clear(blocked); }, "Can`t Clear  storage_test::SampleRecord blocked, "},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Without a storage model nobody catches the error, so the caller gets it after it has
        // been logged.
        EXPECT_ANY_THROW(c.call()) << c.name;
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;
        EXPECT_EQ(log.Entries()[0].message.rfind(c.start, 0), 0u) << c.name << ": " << log.Entries()[0].message;
        EXPECT_GT(log.Entries()[0].message.size(), c.start.size()) << c.name;  // the error's own text follows
    }
    // A write the disk refuses is told when the frame loop asks.
    LogCapture log;
    // The name is valid, so the call only queues the write and returns. The refusal becomes known
    // later, unlike the bad path above, which fails at once.
    folder.Save(blocked);
    EXPECT_FALSE(folder.WaitUntilWritten(std::chrono::seconds(2)));
    // Hands over the failed writes with their uuids, which lets a caller find the records to queue
    // again.
    const auto failures = folder.TakeWriteFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].uuid, "blocked");
    ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message.rfind("Can`t save storage_test::SampleRecord blocked, ", 0), 0u) << log.Entries()[0].message;
    EXPECT_ANY_THROW(folder.Clear(blocked));  // the folder stays, but the queued write is dropped first
}

TEST(StorageModel, TwoRecordsWithOneUuidAreADataErrorNotASharedFile) {
    ExpectErrors expected{"has the same UUID"};
    StorageFixture f;
    SampleRecord first("shared"), second("shared");
    EXPECT_TRUE(f.storage->Tracking(first));
    EXPECT_TRUE(f.storage->Tracking(first));  // the same record again is fine
    // A different object with the same uuid is turned away. Two records sharing one file would
    // overwrite each other with every save.
    EXPECT_FALSE(f.storage->TryProcessing(second));
    EXPECT_FALSE(f.storage->IsTracked(second));
    // The clash is treated as a mistake in the game's data: it sets a failing exit code as well as
    // logging the error.
    EXPECT_EQ(Application::ExitCode(), 1);
    // The refused record changes first and the tracked one after it; only the 7 may reach the
    // file.
    second.SetCoins(50);
    first.SetCoins(7);
    f.storage->SaveChanged();
    EXPECT_NE(ReadFile(f.File("shared")).find("\"_coins\":7"), std::string::npos);
}
