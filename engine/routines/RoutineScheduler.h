#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Behaviour;

// Resumes routines on the frame loop, once per frame after the updates.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Registers the routine and runs its first step now.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is over.
    void Tick();
    std::size_t Count() const { return _byId.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Routine::CoroutineHandle coroutine;
        Behaviour* owner;
        bool running = false;  // inside a resume right now
        bool stopped = false;  // to be destroyed once it suspends
        bool finished = false;
    };
    bool IsReady(const Entry& entry, const TimeState& time) const;
    void Resume(Entry& entry);
    void Finish(Entry& entry);

    std::uint64_t _nextId = 1;
    std::vector<std::unique_ptr<Entry>> _order;       // owns the entries, in start order
    std::unordered_map<std::uint64_t, Entry*> _byId;  // live ones only
    std::unordered_map<const Behaviour*, std::vector<std::uint64_t>> _byOwner;
    bool _orderHasFinished = false;
};

}  // namespace engine
