#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
