// Saves off the frame loop: what the writer thread keeps, retries and reports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A storage whose every write throws, as a broken disk layer would.
class ThrowingStorage : public StorageFolder {
public:
    using StorageFolder::StorageFolder;
    // Throws for the whole batch and never calls the per-record failure callback, so the storage
    // model cannot learn from it which records failed.
    void SaveMany(std::span<const DataBase* const>, const FailedWrite&) override { throw std::runtime_error("no memory left"); }
};

}  // namespace

TEST(SaveWriter, WithoutAThreadSavesStillReachTheDiskFromTheFrameLoop) {
    TestEngine engine;
    engine.EmptyScene();
    auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
    // Stands in for the function that starts the writer thread and fails with the error
    // std::thread itself gives when the system has no thread to spare.
    auto noThread = [](std::function<void()>) -> std::thread { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); };
    storage->SetStorage(std::make_unique<StorageFolder>(engine.DataDir(), noThread));
    SampleRecord records[20] = {SampleRecord("r0"),  SampleRecord("r1"),  SampleRecord("r2"),  SampleRecord("r3"),  SampleRecord("r4"),
                                SampleRecord("r5"),  SampleRecord("r6"),  SampleRecord("r7"),  SampleRecord("r8"),  SampleRecord("r9"),
                                SampleRecord("r10"), SampleRecord("r11"), SampleRecord("r12"), SampleRecord("r13"), SampleRecord("r14"),
                                SampleRecord("r15"), SampleRecord("r16"), SampleRecord("r17"), SampleRecord("r18"), SampleRecord("r19")};
    InstantRecord coins("coins");
    // Each record is tracked before any value changes; a change made earlier would not reach the
    // storage.
    for (auto& record : records) storage->TryProcessing(record);
    storage->TryProcessing(coins);
    LogCapture log;
    for (auto& record : records) record.SetCoins(9);
    coins.SetCoins(9);
    storage->SaveChanged();
    // With no thread, the queue is worked off from the frame loop. One step must be enough here
    // for all twenty autosaved records and the instant one.
    engine.Step();
    EXPECT_EQ(log.Count("no thread for the save writer"), 1);
    // Falling back to the frame loop is reported, but not as an error, since no save is lost.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    for (auto& record : records) EXPECT_NE(ReadFile(engine.DataDir() / record.UUID()).find("\"_coins\":9"), std::string::npos) << record.UUID();
    EXPECT_NE(ReadFile(engine.DataDir() / "coins").find("\"_coins\":9"), std::string::npos);
    // An instant record needs no SaveChanged call, so the next step alone brings the 10 to disk.
    coins.SetCoins(10);
    engine.Step();
    EXPECT_NE(ReadFile(engine.DataDir() / "coins").find("\"_coins\":10"), std::string::npos);
    EXPECT_EQ(log.Count("no thread for the save writer"), 1);  // told once
}

TEST(SaveWriter, WhenTheStorageThrowsTheChangedRecordsStayQueued) {
    ExpectErrors expected{"no memory left"};
    TestEngine engine;
    engine.EmptyScene();
    auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
    storage->SetStorage(std::make_unique<ThrowingStorage>(engine.DataDir()));
    SampleRecord record("kept");
    storage->TryProcessing(record);
    record.SetCoins(12);
    {
        LogCapture log;
        // The exception must stop inside the model. If it escaped, a failing disk layer would
        // break the frame that happened to save.
        EXPECT_NO_THROW(storage->SaveChanged());
        EXPECT_TRUE(log.Contains("[iLoggeri][no memory left]"));
    }
    // The record goes back into the changed list, or its 12 would be lost unless the value
    // happened to change again.
    EXPECT_EQ(storage->Changed(), (std::vector<DataBase*>{&record}));
    // Replacing the storage leaves the changed list alone, so the next save writes the 12 through
    // the working folder without another SetCoins.
    storage->SetStorage(std::make_unique<StorageFolder>(engine.DataDir()));
    storage->SaveChanged();
    storage->WaitUntilWritten();
    EXPECT_NE(ReadFile(engine.DataDir() / "kept").find("\"_coins\":12"), std::string::npos);
}

TEST(SaveWriter, PauseFocusLossAndQuitWaitUntilTheQueueIsOnDisk) {
    struct Case {
        const char* name;
        std::function<void()> notify;
    };
    const Case cases[] = {
        {"pause", [] { Application::NotifyPause(true); }},
        {"focus loss", [] { Application::NotifyFocus(false); }},
        {"quit", [] { Application::NotifyQuit(); }},
    };
    for (const auto& c : cases) {
        // Each case gets its own engine and folder, so a file written by an earlier case cannot
        // satisfy the check.
        TestEngine engine;
        engine.EmptyScene();
        auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
        InstantRecord coins("coins");
        storage->TryProcessing(coins);
        // Fifty instant saves of one record are requested in a row, so the queue is likely to be
        // busy when the notification arrives. Only the last value, 50, has to be found.
        for (int i = 1; i <= 50; ++i) coins.SetCoins(i);
        c.notify();
        // Nothing waits between the notification and this read on purpose: the notification itself
        // has to block until the queue is on disk, as the process may be stopped right after it.
        EXPECT_NE(ReadFile(engine.DataDir() / "coins").find("\"_coins\":50"), std::string::npos) << c.name;
    }
}

TEST(SaveWriter, AReadOrARemovalSeesEveryWriteQueuedBeforeIt) {
    TestEngine engine;
    StorageFolder folder(engine.DataDir());
    SampleRecord record("read-after-write");
    for (int round = 0; round < 50; ++round) {
        // The field is set directly, without a change event, because the folder is used here
        // without a storage model.
        record._coins = round;
        folder.Save(record);
        // No wait comes first, so the folder itself has to order this check, the load and the
        // removal after the write just queued.
        ASSERT_TRUE(folder.IsHasSave(record));
        SampleRecord loaded("read-after-write");
        folder.Load(loaded);
        ASSERT_EQ(loaded._coins, round);
        folder.Clear(record);
        // A write finishing after the removal would bring the file back; repeating the round fifty
        // times gives such a race many chances to show.
        ASSERT_FALSE(folder.IsHasSave(record));
    }
    record._coins = 99;
    folder.Save(record);
    // The write of 99 may still be queued here. It has to be dropped or finished before the folder
    // is emptied, so that no file reappears after the wait.
    folder.ClearAll();
    EXPECT_TRUE(folder.WaitUntilWritten(std::chrono::seconds(1)));
    EXPECT_FALSE(std::filesystem::exists(engine.DataDir() / "read-after-write"));
}
