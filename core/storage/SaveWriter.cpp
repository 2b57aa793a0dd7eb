/*
 * Queues whole-file writes and carries them out on one background thread, or on the caller's when
 * none could be started. Callers add jobs under the mutex; a pass marks the due ones in flight,
 * releases the lock while AtomicFile works on the disk, then takes it again to erase what was
 * written and reschedule what was refused. Queue, counters and failures sit in a State shared with
 * the thread, so they can outlive the SaveWriter. The waiting calls compare pass numbers to tell
 * whether a job was tried after they began.
 */
#include "core/storage/SaveWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "core/storage/AtomicFile.h"

namespace game {

namespace {

using Clock = std::chrono::steady_clock;

// How long a refused write waits before it is tried again: 0.1 s, doubling up to 5 s.
Clock::duration RetryDelay(int failures) {
    // The count is at least 1, since RunPass adds the refusal before asking. One failure gives 100
    // ms, two give 200, six give 3200; from the seventh on the factor stays at 64, and 6400 ms is
    // cut to 5 s. The cap also keeps the shift from overflowing.
    const auto delay = std::chrono::milliseconds(100) * (1 << std::min(failures - 1, 6));
    return std::min<Clock::duration>(delay, std::chrono::seconds(5));
}
// While someone waits for the disk, a refused write is tried again soon.
constexpr auto RetryWhileWaited = std::chrono::milliseconds(20);

}  // namespace

struct SaveWriter::State {
    struct Job {
        std::vector<Item> items;
        bool together = false;
        bool inFlight = false;
        int failures = 0;
        // A new job keeps the clock's epoch here, which makes it due at once.
        Clock::time_point due{};
        std::uint64_t lastPass = 0;  // the pass that last tried it
        std::string lastError;
    };

    std::mutex mutex;
    std::condition_variable wake;  // the writer: work arrived, or stop
    std::condition_variable done;  // the waiters: a pass ended
    std::list<Job> jobs;           // a list: the writer reads jobs in flight without the lock
    std::vector<Failure> failures;
    std::thread thread;
    // Set once a joinable thread exists and not reset afterwards; while it is false, waiting calls
    // and Service run passes themselves.
    bool threadRunning = false;
    std::string threadProblem;
    bool threadProblemTold = false;
    bool stop = false;
    int inFlight = 0;
    int waiters = 0;
    // Numbers the passes from 1. A waiter notes the current number and looks for jobs whose
    // lastPass is above it: with 7 noted, a job last tried in pass 7 may have been picked up
    // before the call, so only pass 8 or later counts.
    std::uint64_t passesStarted = 0;

    static bool Touches(const Job& job, const std::filesystem::path& target) {
        return std::any_of(job.items.begin(), job.items.end(), [&](const Item& item) { return item.target == target; });
    }

    bool AnyDue(Clock::time_point now) const {
        return std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return !job.inFlight && job.due <= now; });
    }

    std::optional<Clock::time_point> EarliestDue() const {
        std::optional<Clock::time_point> earliest;
        for (const Job& job : jobs)
            if (!job.inFlight && (!earliest || job.due < *earliest)) earliest = job.due;
        return earliest;
    }

    void MakeAllDue() {
        const auto now = Clock::now();
        for (Job& job : jobs)
            if (!job.inFlight) job.due = now;
    }

    // Writes every due job once, in queue order; a job sharing a file with an earlier job that
    // is not written now waits for it. Entered and left with the lock held.
    void RunPass(std::unique_lock<std::mutex>& lock) {
        const std::uint64_t pass = ++passesStarted;
        const auto now = Clock::now();
        std::vector<std::list<Job>::iterator> batch;
        // Files of the jobs left out of this pass. A job held back adds its own files too, so
        // waiting spreads: if a group of A and B is not due, a later group of B and C waits, and
        // so does a later write of C.
        std::set<std::filesystem::path> held;
        for (auto job = jobs.begin(); job != jobs.end(); ++job) {
            const bool blocked = std::any_of(job->items.begin(), job->items.end(), [&](const Item& item) { return held.contains(item.target); });
            if (job->inFlight || blocked || job->due > now) {
                for (const Item& item : job->items) held.insert(item.target);
                if (blocked && !job->inFlight) job->lastPass = pass;  // considered: it waits behind an unwritten write
                continue;
            }
            job->inFlight = true;
            ++inFlight;
            batch.push_back(job);
        }
        // Jobs in flight stay readable without the lock because callers neither edit nor erase
        // them, and adding to or erasing from a std::list leaves iterators to its other elements
        // valid.
        lock.unlock();

        // Outside the lock: the frame loop never touches a job in flight.
        std::vector<std::optional<std::string>> errors(batch.size());
        std::vector<bool> skipped(batch.size(), false);
        std::set<std::filesystem::path> refused;
        // The loop header has no step: a group moves i on by one, and a run of single writes moves
        // it past the whole run.
        for (std::size_t i = 0; i < batch.size();) {
            if (batch[i]->together) {
                const auto& job = *batch[i];
                const bool afterRefused = std::any_of(job.items.begin(), job.items.end(), [&](const Item& item) { return refused.contains(item.target); });
                if (afterRefused) {
                    skipped[i] = true;
                } else {
                    std::vector<AtomicFile::BatchItem> items;
                    for (const Item& item : job.items) items.push_back({item.target, item.text, std::nullopt});
                    try {
                        // The folder comes from the first item alone, so a group's files must all
                        // lie in one folder.
                        AtomicFile::CommitGroup(job.items.front().target.parent_path(), items);
                    } catch (const std::exception& error) {
                        errors[i] = error.what();
                    }
                }
                // A skipped group counts as refused as well, so that a later job in this batch
                // sharing one of its files does not overtake it.
                if (skipped[i] || errors[i])
                    for (const Item& item : job.items) refused.insert(item.target);
                ++i;
                continue;
            }
            // A run of single writes of one folder: flushed one by one, the folder once.
            const auto folder = batch[i]->items.front().target.parent_path();
            std::vector<AtomicFile::BatchItem> items;
            std::vector<std::size_t> owners;
            for (; i < batch.size() && !batch[i]->together && batch[i]->items.front().target.parent_path() == folder; ++i) {
                if (refused.contains(batch[i]->items.front().target)) {
                    skipped[i] = true;  // behind a refused group of this file: it waits its turn
                    continue;
                }
                items.push_back({batch[i]->items.front().target, batch[i]->items.front().text, std::nullopt});
                // Skipped jobs leave gaps, so the position in items differs from the one in batch;
                // owners leads each error back to its job.
                owners.push_back(i);
            }
            AtomicFile::WriteBatch(folder, items);
            for (std::size_t k = 0; k < items.size(); ++k) {
                if (!items[k].error) continue;
                errors[owners[k]] = items[k].error;
                refused.insert(items[k].target);
            }
        }

        lock.lock();
        const auto after = Clock::now();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            auto job = batch[i];
            job->inFlight = false;
            --inFlight;
            job->lastPass = pass;
            // This job was not tried itself, so it collects no failure and no message; the job it
            // stood behind has reported the reason.
            if (skipped[i]) continue;
            if (!errors[i]) {
                jobs.erase(job);
                continue;
            }
            ++job->failures;
            // The delay counts from the end of the disk work, not from the start of the pass, so a
            // slow refusal still gets its full pause.
            job->due = after + (waiters > 0 ? Clock::duration(RetryWhileWaited) : RetryDelay(job->failures));
            // Told once, and again only when the reason changes: a refusing disk does not flood the log.
            if (job->failures == 1 || *errors[i] != job->lastError)
                for (const Item& item : job->items) failures.push_back({item.recordName, item.uuid, *errors[i]});
            job->lastError = *errors[i];
        }
        done.notify_all();
    }

    void Loop() {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (AnyDue(Clock::now())) {
                RunPass(lock);
                continue;
            }
            // The loop checks stop and the due times again after each wake, so an early or
            // spurious one does no harm.
            if (const auto next = EarliestDue())
                wake.wait_until(lock, *next);
            else
                wake.wait(lock);
        }
    }

    void EnsureThread(const std::shared_ptr<State>& self, const ThreadStarter& starter) {
        if (threadRunning || stop) return;
        try {
            // The thread holds its own reference to the state, which keeps the mutex and the queue
            // alive after a detach. It blocks on the mutex at first, because the caller still
            // holds it.
            thread = starter([self] { self->Loop(); });
            threadRunning = thread.joinable();
        } catch (const std::exception& error) {
            if (!threadProblemTold) threadProblem = error.what();
            threadProblemTold = true;
        }
    }

    // Waits until the condition holds; a caller without a thread runs the pass itself.
    template <class Condition>
    bool WaitFor(std::unique_lock<std::mutex>& lock, Clock::time_point deadline, Condition condition) {
        if (!threadRunning) {
            // One pass is enough to try what the caller has just made due, and retrying here would
            // keep the caller busy with a refusing disk.
            if (!condition()) RunPass(lock);
            return condition();
        }
        // A raised count shortens the retry delay in RunPass. The wake-up matters because the
        // writer may be sleeping towards a due time that the caller has since moved forward.
        ++waiters;
        wake.notify_all();
        const bool held = done.wait_until(lock, deadline, condition);
        --waiters;
        return held;
    }

    void WaitNothingInFlight(std::unique_lock<std::mutex>& lock) {
        // The wait can run out with a write still going, so callers must check inFlight on each
        // job before touching it.
        done.wait_for(lock, SaveWriter::ShutdownBound, [this] { return inFlight == 0; });
    }
};

SaveWriter::SaveWriter(ThreadStarter starter) : _starter(std::move(starter)), _state(std::make_shared<State>()) {}

SaveWriter::~SaveWriter() {
    // Must come before stop is set: Loop leaves as soon as it sees stop and makes no last pass
    // over the queue.
    WaitWritten(ShutdownBound);
    std::unique_lock lock(_state->mutex);
    _state->stop = true;
    _state->wake.notify_all();
    // A thread stuck in a disk call is left to finish on its own: the shared state outlives us.
    const bool idle = _state->done.wait_for(lock, std::chrono::milliseconds(200), [this] { return _state->inFlight == 0; });
    // The thread needs this mutex to see stop and return, so joining with it held would deadlock.
    lock.unlock();
    if (_state->thread.joinable()) {
        if (idle)
            _state->thread.join();
        else
            _state->thread.detach();
    }
}

void SaveWriter::Write(Item item) {
    std::unique_lock lock(_state->mutex);
    for (auto job = _state->jobs.rbegin(); job != _state->jobs.rend(); ++job) {
        if (!State::Touches(*job, item.target)) continue;
        // The writer is reading this job's text without the lock, so it must not change. The new
        // text goes into a job of its own, queued behind it.
        if (job->inFlight) break;
        // The newest bytes replace the queued ones in the last write of this file.
        for (Item& queued : job->items)
            if (queued.target == item.target) queued.text = std::move(item.text);
        // The job keeps its place, due time and failure count, so frequent saves do not hurry a
        // write that the disk is refusing.
        return;
    }
    State::Job job;
    job.items.push_back(std::move(item));
    _state->jobs.push_back(std::move(job));
    _state->EnsureThread(_state, _starter);
    _state->wake.notify_all();
}

void SaveWriter::WriteTogether(std::vector<Item> items) {
    // RunPass takes the folder from the first item, so an empty group must not reach the queue.
    if (items.empty()) return;
    std::unique_lock lock(_state->mutex);
    State::Job job;
    job.items = std::move(items);
    job.together = true;
    _state->jobs.push_back(std::move(job));
    _state->EnsureThread(_state, _starter);
    _state->wake.notify_all();
}

void SaveWriter::Cancel(const std::filesystem::path& target) {
    std::unique_lock lock(_state->mutex);
    _state->WaitNothingInFlight(lock);
    for (auto job = _state->jobs.begin(); job != _state->jobs.end();) {
        // Only this file is dropped from a group; its other files stay queued, and the job goes
        // once nothing is left in it.
        if (!job->inFlight) std::erase_if(job->items, [&](const Item& item) { return item.target == target; });
        job = job->items.empty() ? _state->jobs.erase(job) : std::next(job);
    }
}

void SaveWriter::CancelAll() {
    std::unique_lock lock(_state->mutex);
    _state->WaitNothingInFlight(lock);
    std::erase_if(_state->jobs, [](const State::Job& job) { return !job.inFlight; });
}

void SaveWriter::WaitTried(const std::filesystem::path& target, std::chrono::milliseconds bound) {
    std::unique_lock lock(_state->mutex);
    auto& state = *_state;
    const auto mark = state.passesStarted;
    bool any = false;
    const auto now = Clock::now();
    for (auto& job : state.jobs) {
        if (!State::Touches(job, target)) continue;
        any = true;
        // Brings a refused write forward instead of waiting out its retry delay. A job in flight
        // is left alone and needs one more pass if it fails, as its number is not above the mark.
        if (!job.inFlight) job.due = now;
    }
    if (!any) return;
    state.WaitFor(lock, Clock::now() + bound, [&] {
        return std::none_of(state.jobs.begin(), state.jobs.end(),
                            [&](const State::Job& job) { return State::Touches(job, target) && (job.inFlight || job.lastPass <= mark); });
    });
}

bool SaveWriter::WaitWritten(std::chrono::milliseconds bound) {
    std::unique_lock lock(_state->mutex);
    auto& state = *_state;
    if (state.jobs.empty()) return true;
    const auto mark = state.passesStarted;
    state.MakeAllDue();
    state.WaitFor(lock, Clock::now() + bound, [&] {
        return std::none_of(state.jobs.begin(), state.jobs.end(), [&](const State::Job& job) { return job.inFlight || job.lastPass <= mark; });
    });
    // The wait ends once each job was tried or considered, not when all succeeded, so the answer
    // comes from the queue: a refused write is still in it and gives false.
    return state.jobs.empty();
}

std::vector<SaveWriter::Failure> SaveWriter::TakeFailures() {
    std::unique_lock lock(_state->mutex);
    // Empties the list in the same step, so each failure is handed out once.
    return std::exchange(_state->failures, {});
}

std::vector<std::string> SaveWriter::QueuedNames() const {
    std::unique_lock lock(_state->mutex);
    // Jobs in flight are listed too, so a file with a newer write queued behind the current one
    // appears twice.
    std::vector<std::string> names;
    for (const auto& job : _state->jobs)
        for (const auto& item : job.items) names.push_back(item.target.filename().string());
    return names;
}

bool SaveWriter::Idle() const {
    std::unique_lock lock(_state->mutex);
    // A job leaves the queue only when written or cancelled, so refused writes waiting for a retry
    // count as work.
    return _state->jobs.empty();
}

void SaveWriter::Service() {
    std::unique_lock lock(_state->mutex);
    if (_state->threadRunning || _state->jobs.empty()) return;
    // Tries again to get a thread, since an earlier start may have failed. If that fails too, due
    // jobs run right here on the caller's thread, still keeping to their retry delays.
    _state->EnsureThread(_state, _starter);
    if (_state->threadRunning) {
        _state->wake.notify_all();
        return;
    }
    if (_state->AnyDue(Clock::now())) _state->RunPass(lock);
}

std::string SaveWriter::TakeThreadProblem() {
    std::unique_lock lock(_state->mutex);
    // Clears the text but not threadProblemTold, so later failed starts stay silent.
    return std::exchange(_state->threadProblem, {});
}

}  // namespace game
