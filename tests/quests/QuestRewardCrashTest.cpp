// A game killed (SIGKILL) right after the player takes a quest's reward starts again with the
// reward either wholly taken or wholly untaken: the completion count, the pending lootbox, the
// quests list and the tutorial's reward flag are saved as one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "inventory/rewards/RewardFactory.h"
#include "tests/quests/QuestsScene.h"

using namespace quests_test;

namespace {

constexpr const char* FolderVariable = "FG_QUESTS_CRASH_DIR";
constexpr const char* PipeVariable = "FG_QUESTS_CRASH_PIPE";
constexpr const char* KindVariable = "FG_QUESTS_CRASH_KIND";
constexpr const char* SettleVariable = "FG_QUESTS_CRASH_SETTLE";

std::filesystem::path NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quests-crash-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

TestEngine::Options In(const std::filesystem::path& folder) {
    TestEngine::Options options;
    options.persistentDataPath = folder;
    return options;
}

// Takes the reward of the quest of this kind; the tutorial's pays its 3 rod cards, as the
// quests window sets them.
void TakeReward(QuestType type) {
    IQuest* quest = QuestOf(type);
    if (type == QuestType::CompleateTutorial) {
        auto& rewards = Model<RewardsModel>();
        rewards.SetPredefinedReward({rewards.GetRewardFactory().Get(RewardType::RodCards, 3, 0)});
    }
    if (!quest || !quest->TryReciveReward()) std::abort();
}

// Runs this test binary's child test in a process of its own, over the folder; answers once the
// child has taken the reward, or with `settled` once its saves are on disk too.
pid_t StartChild(const std::filesystem::path& folder, QuestType type, bool settled) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=QuestRewardCrashChild.DISABLED_TakesTheRewardAndWaitsToBeKilled";
    const std::string folderEnv = std::string(FolderVariable) + "=" + folder.string();
    const std::string pipeEnv = std::string(PipeVariable) + "=" + std::to_string(ready[1]);
    const std::string kindEnv = std::string(KindVariable) + "=" + std::to_string(static_cast<int>(type));
    const std::string settleEnv = std::string(SettleVariable) + "=" + (settled ? "1" : "0");
    std::vector<std::string> environment{folderEnv, pipeEnv, kindEnv, settleEnv, "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string also = "--gtest_also_run_disabled_tests";
    std::string selfCopy = self;
    std::string filterCopy = filter;
    char* argv[] = {selfCopy.data(), filterCopy.data(), also.data(), nullptr};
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
    const bool taken = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!taken) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        throw std::runtime_error("the child never took the reward");
    }
    return child;
}

}  // namespace

// Only run by the test below, in a process it kills.
TEST(QuestRewardCrashChild, DISABLED_TakesTheRewardAndWaitsToBeKilled) {
    const char* folder = std::getenv(FolderVariable);
    const char* pipe = std::getenv(PipeVariable);
    const char* kind = std::getenv(KindVariable);
    if (!folder || !pipe || !kind) GTEST_SKIP() << "run by QuestRewardCrash only";
    TestEngine engine(In(folder));
    LoadQuestsScene(engine);
    TakeReward(static_cast<QuestType>(std::atoi(kind)));
    const char* settle = std::getenv(SettleVariable);
    if (settle && std::string(settle) == "1") engine.WaitForSaves();
    const char byte = 1;
    (void)!::write(std::atoi(pipe), &byte, 1);
    for (;;) engine.Step(1);  // the game goes on until it is killed
}

TEST(QuestRewardCrash, AKillRightAfterTakingARewardLosesNothingAndPaysNothingTwice) {
    // Kills soon after the reward, and once after the child's saves are done: a clock delay for
    // that last case failed on a loaded machine, where a write can take longer than any guess.
    constexpr int Settled = -1;
    const int delaysMicroseconds[] = {0, 300, 1000, 3000, Settled};
    int taken = 0;
    for (QuestType type : {QuestType::CatchFish, QuestType::CompleateTutorial}) {
        for (int delay : delaysMicroseconds) {
            const auto folder = NewFolder();
            const std::string name = std::string(EnumName(type)) +
                                     (delay == Settled ? ", killed once saved" : ", killed after " + std::to_string(delay) + " us");
            {
                // The game before: the catch quest's fish caught, the tutorial done; all saved.
                TestEngine engine(In(folder));
                LoadQuestsScene(engine);
                Catch(FishID::Fish1);
                Model<TutorialModel>().SetIsComplete(true);
                Model<StorageModel>().SaveAll();
                engine.WaitForSaves();
            }
            const pid_t child = StartChild(folder, type, delay == Settled);
            if (delay > 0) std::this_thread::sleep_for(std::chrono::microseconds(delay));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << name;

            {
                TestEngine engine(In(folder));
                LoadQuestsScene(engine, "QuestsSceneAfterTheKill");
                auto& rewards = Model<RewardsModel>();
                auto& completion = Model<QuestsCompletionModel>();
                const bool paid = rewards.HasReward();
                if (type == QuestType::CatchFish) {
                    IQuest* quest = QuestOf(QuestType::CatchFish);
                    ASSERT_NE(quest, nullptr) << name;
                    if (paid) {
                        EXPECT_EQ(completion.GetCompleated_CatchFish(1), 1) << name << ": paid but not counted";
                        EXPECT_NE(quest->Data()->ID(), 1) << name << ": paid, yet the old quest is there to take again";
                        EXPECT_FALSE(quest->canTakeReward()) << name;
                    } else {
                        EXPECT_EQ(completion.GetCompleated_CatchFish(1), 0) << name << ": counted but not paid";
                        EXPECT_EQ(quest->Data()->ID(), 1) << name << ": replaced but not paid";
                        EXPECT_TRUE(quest->canTakeReward()) << name << ": the reward can still be taken";
                    }
                } else {
                    auto& tutorial = Model<TutorialModel>();
                    if (paid) {
                        EXPECT_TRUE(tutorial.RewardReceived()) << name << ": paid, yet the tutorial waits for its reward";
                        EXPECT_EQ(QuestOf(QuestType::CompleateTutorial), nullptr) << name;
                        ASSERT_EQ(rewards.SavebleRewards().size(), 1u) << name;
                        EXPECT_EQ(rewards.SavebleRewards()[0].rewardType, RewardType::RodCards) << name;
                        EXPECT_EQ(rewards.SavebleRewards()[0].count, 3) << name << ": the tutorial's 3 rod cards";
                    } else {
                        EXPECT_FALSE(tutorial.RewardReceived()) << name << ": marked received, the rod cards lost";
                        ASSERT_NE(QuestOf(QuestType::CompleateTutorial), nullptr) << name;
                        EXPECT_TRUE(QuestOf(QuestType::CompleateTutorial)->canTakeReward()) << name;
                    }
                }
                if (delay == Settled) {
                    EXPECT_TRUE(paid) << name << ": once saved, the reward is on disk";
                }
                taken += paid ? 1 : 0;
            }  // the relaunched game is gone before its folder
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    }
    RecordProperty("rewards_on_disk_at_the_kill", taken);
}
