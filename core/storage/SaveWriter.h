#pragma once
// The one thread that owns the save folder's disk. The frame loop hands it finished bytes and
// returns at once; the writer puts them on disk with the atomic write (AtomicFile), one write
// per file however often it was queued before the writer reached it, and hands failures back
// to the frame loop (TakeFailures), which logs them. A write that failed stays queued, with its
// newest bytes, and is tried again until it succeeds: a disk that refuses writes loses nothing
// while the game runs. Writes of one file reach the disk in the order they were queued.
//
// Everything except the writer's own loop is called from the frame loop. The writer touches
// nothing but the files it was given: no engine, no log, no game state.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game {

class SaveWriter {
public:
    struct Item {
        std::filesystem::path target;
        std::string text;
        std::string recordName;  // for the log line of a failure
        std::string uuid;
    };
    struct Failure {
        std::string recordName;
        std::string uuid;
        std::string error;
    };
    // Starts the writer's thread; tests hand in one that fails, as a machine out of threads does.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;
    static std::thread StartThread(std::function<void()> loop) { return std::thread(std::move(loop)); }

    explicit SaveWriter(ThreadStarter starter = &SaveWriter::StartThread);
    // Puts what is queued on disk (bounded by ShutdownBound), then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(Item item);
    // All or nothing (AtomicFile::CommitGroup); the items share one folder.
    void WriteTogether(std::vector<Item> items);

    // Drops the queued writes of one file, or of every file, once the write in progress is done:
    // the caller deletes the files next.
    void Cancel(const std::filesystem::path& target);
    void CancelAll();

    // Waits until every queued write of target has been tried once (at once when none is queued).
    void WaitTried(const std::filesystem::path& target, std::chrono::milliseconds bound);
    // Tries every queued write now and waits until the queue is on disk: true then. False when
    // writes stay queued: the disk refused each of them once more, or the bound passed first.
    bool WaitWritten(std::chrono::milliseconds bound);

    std::vector<Failure> TakeFailures();
    // Files with queued writes (for the log line when the disk does not take them).
    std::vector<std::string> QueuedNames() const;
    bool Idle() const;

    // Runs a pass on the calling thread when the writer has no thread of its own (none could
    // be started): the frame loop calls it once a frame, so saves still happen, late.
    void Service();
    // Why the writer works without its own thread, once; empty otherwise.
    std::string TakeThreadProblem();

    static constexpr std::chrono::milliseconds ShutdownBound{3000};

private:
    struct State;
    ThreadStarter _starter;
    // Shared with the thread, so a thread stuck in a disk call can be left behind at shutdown.
    std::shared_ptr<State> _state;
};

}  // namespace game
