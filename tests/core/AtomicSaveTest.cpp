#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/storage/AtomicFile.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

// A child process saves one record in a loop and is killed at a random instant; the file
// must always hold one complete version that was written.
TEST(AtomicSave, AProcessKilledWhileSavingNeverLeavesATornFile) {
    TestEngine engine;
    const auto folder = engine.DataDir();
    const auto file = folder / "killed-uuid";
    constexpr int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        SampleRecord record("killed-uuid");
        record._coins = 0;                      // the version before the child's, which count from 1
        record._name = std::string(4000, 'x');  // large enough that a write is not one block
        StorageFolder(folder).Save(record);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StorageFolder storage(folder);
            for (int i = 1;; ++i) {
                record._coins = i;
                record._name = std::string(4000 + i % 97, 'a' + i % 26);
                AtomicFile::Write(file, record.ToJsonText());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 4 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SampleRecord loaded("killed-uuid");
        ASSERT_NO_THROW(loaded.LoadFromText(text.str(), file.string())) << "round " << round;
        // One of the versions written: the name matches the number it was written with.
        if (loaded._coins == 0) {
            EXPECT_EQ(loaded._name, std::string(4000, 'x'));
        } else {
            EXPECT_EQ(loaded._name, std::string(4000 + loaded._coins % 97, 'a' + loaded._coins % 26)) << loaded._coins;
        }
        StorageFolder(folder).RemoveLeftoverTemporaries();
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);  // leftovers of killed writes are cleaned away
}

TEST(AtomicSave, BatchWritesEveryFileAndReportsFailuresOneByOne) {
    TestEngine engine;
    const auto folder = engine.DataDir();
    std::filesystem::create_directory(folder / "blocked");
    std::vector<AtomicFile::BatchItem> items;
    for (int i = 0; i < 20; ++i) items.push_back({folder / ("r" + std::to_string(i)), "{\"n\":" + std::to_string(i) + "}", {}});
    items.push_back({folder / "blocked", "{}", {}});
    AtomicFile::WriteBatch(folder, items);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(items[i].error.has_value()) << *items[i].error;
        std::ifstream in(folder / ("r" + std::to_string(i)));
        std::string text;
        in >> text;
        EXPECT_EQ(text, "{\"n\":" + std::to_string(i) + "}");
    }
    EXPECT_TRUE(items.back().error.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "blocked"));
}

// A child process commits groups of three records in a loop, each group one version of all
// three, and is killed at random instants; after the next start's recovery every file must
// be whole and all three must hold the same version. A thousand kills in four shards of their
// own seeds, so they run side by side.
class KilledWhileCommittingGroups : public ::testing::TestWithParam<unsigned> {};

INSTANTIATE_TEST_SUITE_P(AtomicSave, KilledWhileCommittingGroups, ::testing::Values(11u, 12u, 13u, 14u));

TEST_P(KilledWhileCommittingGroups, NeverLeavesHalfAGroup) {
    TestEngine engine;
    const auto folder = engine.DataDir();
    const std::string names[] = {"group-coins", "group-inventory", "group-zones"};
    auto nameFor = [](int version, int member) { return std::string(1500 + (version * 7 + member) % 301, 'a' + (version + member) % 26); };
    {
        StorageFolder initial(folder);
        SampleRecord records[] = {SampleRecord(names[0]), SampleRecord(names[1]), SampleRecord(names[2])};
        for (int m = 0; m < 3; ++m) records[m]._name = nameFor(0, m);
        initial.SaveTogether(std::vector<const DataBase*>{&records[0], &records[1], &records[2]});
        ASSERT_TRUE(initial.WaitUntilWritten(std::chrono::seconds(5)));
    }
    std::mt19937 random(GetParam());
    constexpr int kills = 250;
    int finished = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            StorageFolder storage(folder);
            SampleRecord records[] = {SampleRecord(names[0]), SampleRecord(names[1]), SampleRecord(names[2])};
            for (int version = 1 + kill * 100000;; ++version) {
                for (int m = 0; m < 3; ++m) {
                    records[m]._coins = version;
                    records[m]._name = nameFor(version, m);
                }
                storage.SaveTogether(std::vector<const DataBase*>{&records[0], &records[1], &records[2]});
                if (version == 1 + kill * 100000) {
                    const char byte = 1;
                    (void)!::write(ready[1], &byte, 1);
                }
                storage.WaitUntilWritten(std::chrono::seconds(5));
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;  // the next start: recovery first, then the loads
        StorageFolder next(folder);
        next.Prepare();
        finished += log.Count("finished a group of saves interrupted by a crash");
        SampleRecord loaded[] = {SampleRecord(names[0]), SampleRecord(names[1]), SampleRecord(names[2])};
        for (int m = 0; m < 3; ++m) {
            ASSERT_TRUE(next.IsHasSave(loaded[m])) << "kill " << kill;
            next.Load(loaded[m]);
            ASSERT_EQ(loaded[m]._name, nameFor(loaded[m]._coins == 3 ? 0 : loaded[m]._coins, m)) << "kill " << kill << ", a torn file";
        }
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 0) << "kill " << kill;
        ASSERT_EQ(loaded[0]._coins, loaded[1]._coins) << "kill " << kill << ", half a group";
        ASSERT_EQ(loaded[1]._coins, loaded[2]._coins) << "kill " << kill << ", half a group";
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 3);  // no temporary or intent file stays after a start
    RecordProperty("groups_finished_at_start", finished);
}
