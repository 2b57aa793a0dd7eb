// A game killed (SIGKILL) right after a paid pack is delivered starts again with the pack's
// pearls credited exactly once and the purchase-completed flag set with them: the pearls are
// never lost (the store delivers again what it was not told is complete), never paid twice,
// and adverts never come back after a paid delivery.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/inventory/StoreScene.h"

using namespace store_test;

namespace {

constexpr const char* FolderVariable = "FG_STORE_CRASH_DIR";
constexpr const char* PipeVariable = "FG_STORE_CRASH_PIPE";

std::filesystem::path NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-crash-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

TestEngine::Options In(const std::filesystem::path& folder) {
    TestEngine::Options options;
    options.persistentDataPath = folder;
    return options;
}

// Runs this binary's child test over the folder; answers once the child's pack was delivered.
pid_t StartChild(const std::filesystem::path& folder) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=StorePurchaseCrashChild.DISABLED_BuysAPackAndWaitsToBeKilled";
    std::string also = "--gtest_also_run_disabled_tests";
    std::vector<std::string> environment{std::string(FolderVariable) + "=" + folder.string(),
                                         std::string(PipeVariable) + "=" + std::to_string(ready[1]), "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {self.data(), filter.data(), also.data(), nullptr};
    const int quiet = ::open("/dev/null", O_WRONLY);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(quiet);
    ::close(ready[1]);
    char byte = 0;
    const bool delivered = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!delivered) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        throw std::runtime_error("the child's pack was never delivered");
    }
    return child;
}

}  // namespace

// Only run by the test below, in a process it kills.
TEST(StorePurchaseCrashChild, DISABLED_BuysAPackAndWaitsToBeKilled) {
    const char* folder = std::getenv(FolderVariable);
    const char* pipe = std::getenv(PipeVariable);
    if (!folder || !pipe) GTEST_SKIP() << "run by StorePurchaseCrash only";
    TestEngine engine(In(folder));
    LoadStoreScene({});
    engine.Step(1);
    bool delivered = false;
    Model<PurchasesModel>().Purchase(PurchaseID::HardCurrencyPackTier02, [&](PurchaseResult result) {
        delivered = result == PurchaseResult::Successfully;
    });
    engine.Step(1);
    if (!delivered) std::abort();
    const char byte = 1;
    (void)!::write(std::atoi(pipe), &byte, 1);
    for (;;) engine.Step(1);  // the game goes on until it is killed
}

TEST(StorePurchaseCrash, AKillRightAfterAPaidDeliveryNeitherLosesThePearlsNorBringsAdvertsBack) {
    // Kills soon after the delivery, and one long after it, when every write is surely done.
    const int delaysMicroseconds[] = {0, 300, 1000, 3000, 300000};
    for (int delay : delaysMicroseconds) {
        const auto folder = NewFolder();
        const std::string name = "killed after " + std::to_string(delay) + " us";
        int before = 0;
        {
            TestEngine engine(In(folder));
            LoadStoreScene({});
            before = Model<PearlsModel>().Pearls();
            Model<StorageModel>().SaveAll();
            engine.WaitForSaves();
        }
        const pid_t child = StartChild(folder);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << name;
        {
            TestEngine engine(In(folder));
            LoadStoreScene({}, "StoreAfterTheKill");
            auto& pearls = Model<PearlsModel>();
            auto& store = Model<PurchasersStoreModel>();
            // As saved at the kill: the credit and the flag together or neither.
            const bool credited = pearls.Pearls() == before + PackRewards[1];
            EXPECT_TRUE(credited || pearls.Pearls() == before) << name << ": " << pearls.Pearls();
            EXPECT_EQ(store.AnyPurchaseComplited(), credited) << name << ": the flag apart from the pearls";
            // The store delivers what it was not told is complete.
            engine.Step(2);
            EXPECT_TRUE(CompletedWithTheService(engine)) << name;
            EXPECT_EQ(pearls.Pearls(), before + PackRewards[1]) << name << ": the pack paid exactly once";
            EXPECT_TRUE(store.AnyPurchaseComplited()) << name;
        }
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
}
