// One action, one save: records committed together, all or nothing, and what a crash leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/storage/AtomicFile.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

namespace {

// A missing file gives an empty string instead of an error, so a content check on it fails with a
// normal test message.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Three tracked records over one folder: coins saves on every change, zones and inventory wait for
// the next save. The records are declared after the engine and so are destroyed before it.
struct GroupFixture {
    TestEngine engine;
    StorageModel* storage = nullptr;
    InstantRecord coins{"coins"};
    SampleRecord zones{"zones"};
    SampleRecord inventory{"inventory"};
    GroupFixture() {
        engine.EmptyScene();
        storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
        storage->SetStorage(std::make_unique<StorageFolder>(engine.DataDir()));
        storage->TryProcessing({&coins, &zones, &inventory});
    }
    std::string Saved(const std::string& uuid) const {
        // Without this wait the file could still hold the previous contents while the new ones sit
        // in the queue.
        storage->WaitUntilWritten();
        return ReadFile(engine.DataDir() / uuid);
    }
    // Parses the file into a fresh record, so the number comes from disk and not from the
    // fixture's live objects.
    int Coins(const std::string& uuid) const {
        SampleRecord record(uuid);
        (void)record.LoadFromText(Saved(uuid), uuid);
        return record._coins;
    }
};

}  // namespace

TEST(SaveGroup, EveryRecordChangedWhileItIsOpenIsCommittedTogetherWhenItEnds) {
    GroupFixture f;
    {
        StorageModel::SaveGroup action(f.storage);
        f.coins.SetCoins(10);      // Instantly: waits for the group
        f.inventory.SetCoins(20);  // Deffered: does not wait for the autosave
        {
            // Closing the inner group must commit nothing. If it did, zones could land on disk
            // while coins and inventory were still unsaved.
            StorageModel::SaveGroup nested(f.storage);
            f.zones.SetCoins(30);
        }
        EXPECT_TRUE(f.storage->IsGroupOpen());  // the outermost group commits
        // While a group is open it holds the changed records itself, so the autosave list stays
        // empty and cannot write part of the group early.
        EXPECT_TRUE(f.storage->Changed().empty());
        // Everything queued is on disk after this, so the missing coins file proves that the
        // record was never handed to the writer, not that the writer was slow.
        f.storage->WaitUntilWritten();
        EXPECT_FALSE(std::filesystem::exists(f.engine.DataDir() / "coins"));
    }
    EXPECT_FALSE(f.storage->IsGroupOpen());
    EXPECT_EQ(f.Coins("coins"), 10);
    EXPECT_EQ(f.Coins("inventory"), 20);
    EXPECT_EQ(f.Coins("zones"), 30);
    EXPECT_TRUE(f.storage->Changed().empty());
    // The intent file exists only while a group is being moved into place. Left behind, it would
    // be taken for an interrupted group at the next start.
    EXPECT_FALSE(std::filesystem::exists(f.engine.DataDir() / std::string(AtomicFile::GroupIntentName)));
    // Afterwards the records save as usual again.
    f.inventory.SetCoins(21);
    EXPECT_EQ(f.storage->Changed().size(), 1u);
    f.coins.SetCoins(11);
    EXPECT_EQ(f.Coins("coins"), 11);
}

TEST(SaveGroup, SaveTogetherTakesQueuedRecordsOutOfTheAutosave) {
    GroupFixture f;
    f.zones.SetCoins(5);
    f.inventory.SetCoins(6);
    ASSERT_EQ(f.storage->Changed().size(), 2u);
    // The list mixes a queued record with one that never changed. Coins is written all the same,
    // with its default of 3, while inventory is not named and stays in the autosave.
    f.storage->SaveTogether({&f.zones, &f.coins});
    EXPECT_EQ(f.storage->Changed(), (std::vector<DataBase*>{&f.inventory}));
    EXPECT_EQ(f.Coins("zones"), 5);
    EXPECT_EQ(f.Coins("coins"), 3);
    EXPECT_FALSE(std::filesystem::exists(f.engine.DataDir() / "inventory"));
    f.zones.SetCoins(7);  // listened to again
    // Inventory was still queued and zones joins it again, which makes two.
    EXPECT_EQ(f.storage->Changed().size(), 2u);
}

TEST(SaveGroup, AGroupTheDiskRefusesChangesNoFileAndLandsWholeOnceItCan) {
    ExpectErrors expected{"a folder stands where this file goes"};
    GroupFixture f;
    f.storage->SaveTogether({&f.coins, &f.zones});
    ASSERT_EQ(f.Coins("coins"), 3);
    // The saved file is swapped for a folder with something in it. A file cannot be renamed over
    // that, so the second half of the group is bound to fail.
    std::filesystem::remove(f.engine.DataDir() / "zones");
    std::filesystem::create_directories(f.engine.DataDir() / "zones" / "inside");
    LogCapture log;
    {
        StorageModel::SaveGroup sale(f.storage);
        f.coins.SetCoins(40);
        f.zones.SetCoins(41);
    }
    // Reports that something is still not on disk. The group stays queued as a whole, and the
    // coins file keeps its earlier 3 instead of taking the 40.
    EXPECT_FALSE(f.storage->WaitUntilWritten());
    EXPECT_EQ(f.Coins("coins"), 3);  // not paid without the goods
    // Each record is named once, although the waits above gave the refused group more than one
    // chance to be tried.
    EXPECT_EQ(log.Count("Can`t save storage_test::InstantRecord coins, "), 1);
    EXPECT_EQ(log.Count("Can`t save storage_test::SampleRecord zones, "), 1);
    std::filesystem::remove_all(f.engine.DataDir() / "zones");
    // The same queued group is tried again with no new change, and now both values land.
    EXPECT_TRUE(f.storage->WaitUntilWritten());
    EXPECT_EQ(f.Coins("coins"), 40);
    EXPECT_EQ(f.Coins("zones"), 41);
}

TEST(SaveGroup, ACrashAfterTheIntentIsFinishedAndOneBeforeItIsUndoneAtTheNextStart) {
    TestEngine engine;
    const auto folder = engine.DataDir();
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name, std::ios::binary) << text; };
    // Killed after the intent and one rename: "a" is new, "b" still waits in its temporary file.
    write("a", R"({"_coins":2})");
    write("b", R"({"_coins":1})");
    write("b.tmp-b00000", R"({"_coins":2})");
    // Each pair is a temporary file and its final name. The temporary for "a" no longer exists
    // because its rename was done, so recovery has to accept a missing source and counts only "b".
    write(std::string(AtomicFile::GroupIntentName), R"([["a.tmp-a00000","a"],["b.tmp-b00000","b"]])");
    // Killed before its intent: only temporaries of another group.
    write("c", R"({"_coins":1})");
    write("c.tmp-c00000", R"({"_coins":2})");

    engine.EmptyScene();
    LogCapture log;
    auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
    SampleRecord a("a"), b("b"), c("c");
    // Recovery has to run before the records load; otherwise b would read its old 1. No storage is
    // set here, so the default one over the data folder does the work.
    storage->TryProcessing({&a, &b, &c});
    EXPECT_EQ(a._coins, 2);
    EXPECT_EQ(b._coins, 2);
    EXPECT_EQ(c._coins, 1);
    EXPECT_TRUE(log.Contains("finished a group of saves interrupted by a crash (1 file(s))"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    // Only a, b and c remain: the intent is gone, and so is the temporary of c, which had no
    // intent and therefore never counted as a save.
    EXPECT_EQ(files, 3);
}

TEST(SaveGroup, AnIntentThatNamesFilesOutsideTheFolderIsRefused) {
    TestEngine engine;
    // A sub-folder, so that the path leading out of it still ends inside this test's own data
    // folder.
    const auto folder = engine.DataDir() / "saves";
    std::filesystem::create_directories(folder);
    std::ofstream(engine.DataDir() / "outside") << "keep";
    std::ofstream(folder / "x.tmp-x00000") << "evil";
    std::ofstream(folder / std::string(AtomicFile::GroupIntentName)) << R"([["x.tmp-x00000","../outside"]])";
    const auto recovery = AtomicFile::FinishInterruptedGroup(folder);
    EXPECT_NE(recovery.problem.find("outside the folder"), std::string::npos) << recovery.problem;
    EXPECT_EQ(ReadFile(engine.DataDir() / "outside"), "keep");
    // The refused intent is removed too, so the next start does not meet it again.
    EXPECT_FALSE(std::filesystem::exists(folder / std::string(AtomicFile::GroupIntentName)));
}

TEST(SaveGroup, RecoveryMovesEveryFileItCanAndKeepsTheOneThatCannotTakeItsPlace) {
    TestEngine engine;
    const auto folder = engine.DataDir();
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name, std::ios::binary) << text; };
    write("a.tmp-a00000", "new a");
    write("b.tmp-b00000", "new b");
    write("c.tmp-c00000", "new c");
    std::filesystem::create_directories(folder / "b" / "inside");  // b cannot be renamed into place
    write(std::string(AtomicFile::GroupIntentName), R"([["a.tmp-a00000","a"],["b.tmp-b00000","b"],["c.tmp-c00000","c"]])");
    const auto recovery = AtomicFile::FinishInterruptedGroup(folder);
    // The counter covers a and c. The failed b is reported through the problem text instead.
    EXPECT_EQ(recovery.completed, 2);
    EXPECT_EQ(ReadFile(folder / "a"), "new a");
    EXPECT_EQ(ReadFile(folder / "c"), "new c");  // the failure before it stops nothing
    // The new contents of b are kept under a separate name, because without the intent nothing
    // would link the temporary to b any more.
    EXPECT_EQ(ReadFile(folder / "b.unplaced"), "new b");
    EXPECT_NE(recovery.problem.find("to b"), std::string::npos) << recovery.problem;
    EXPECT_NE(recovery.problem.find("b.unplaced"), std::string::npos) << recovery.problem;
    EXPECT_FALSE(std::filesystem::exists(folder / std::string(AtomicFile::GroupIntentName)));
}
