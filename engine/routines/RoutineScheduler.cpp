/*
 * Runs coroutines over many frames: Start takes over the coroutine and runs its first step, Tick
 * resumes those whose wait is over, and Finish destroys the frame. An entry is owned by _order
 * and, while live, is also listed in _byId and _byOwner. Finish takes it out of both maps at once
 * but leaves it in _order until the end of a Tick, so entry references and the indexes Tick walks
 * by stay valid while routines start and stop one another.
 */
#include "engine/routines/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
std::int64_t CurrentFrame() { return Engine::Current().GetTime().frameCount; }
double CurrentTime() { return Engine::Current().GetTime().time; }
double CurrentUnscaledTime() { return Engine::Current().GetTime().unscaledTime; }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _order)
        if (entry->coroutine) entry->coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::CoroutineHandle coroutine = routine.Release();
    if (!coroutine) return {};
    _order.push_back(std::make_unique<Entry>(Entry{_nextId++, coroutine, owner}));
    Entry* entry = _order.back().get();
    _byId.emplace(entry->id, entry);
    _byOwner[owner].push_back(entry->id);
    const RoutineHandle handle{entry->id};
    // A routine may end, fail or be stopped within this step. The entry still stays in _order, and
    // the caller then gets a non-empty handle for which IsRunning is false.
    Resume(*entry);  // the first step runs inside the call that starts it
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = _byId.find(handle.id);
    return it != _byId.end() && !it->second->stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = _byId.find(handle.id);
    if (it == _byId.end()) return;
    Entry& entry = *it->second;
    entry.stopped = true;
    if (!entry.running) Finish(entry);  // a running one is finished when it next suspends
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto it = _byOwner.find(owner);
    if (it == _byOwner.end()) return;
    // Stop can reach Finish, which shrinks this vector and may erase its map entry, so the loop
    // needs its own copy.
    const std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsReady(const Entry& entry, const TimeState& time) const {
    const WaitCondition& wait = entry.coroutine.promise().wait;
    switch (wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::Frame:
            // A wait begun in frame 10 has sinceFrame 10: a tick still in frame 10 fails 10 > 10,
            // and one in frame 11 resumes it.
            return time.frameCount > wait.sinceFrame;
        case WaitKind::Seconds:
            return time.time >= wait.until;
        case WaitKind::SecondsRealtime:
            return time.unscaledTime >= wait.until;
        case WaitKind::Until:
            return time.frameCount > wait.sinceFrame && wait.predicate && wait.predicate();
        case WaitKind::Routine:
            // An empty or unknown handle counts as not running, so the wait ends at the next
            // check. If the awaited routine finishes later in the same tick, the waiter goes on in
            // the next one.
            return !IsRunning(wait.routine);
    }
    return true;
}

void RoutineScheduler::Resume(Entry& entry) {
    // The wait is left as it was: the next co_await overwrites it, and a finished routine is not asked again.
    entry.running = true;
    entry.coroutine.resume();
    entry.running = false;
    // The promise lives in the coroutine frame, which outlasts the routine's end because
    // final_suspend suspends. It must not be touched after Finish.
    auto& promise = entry.coroutine.promise();
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& error) {
            const std::string where =
                entry.owner ? entry.owner->TypeName() + " on " + entry.owner->GetGameObject().Path() : "?";
            Log::Error(fmt::format("Exception in routine of {}: {}", where, error.what()));
        } catch (...) {
            Log::Error("Exception in routine");
        }
        promise.exception = nullptr;
        Finish(entry);
        return;
    }
    if (entry.coroutine.done() || entry.stopped) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    // The flag and both maps are updated before the frame is destroyed, so a destructor that stops
    // this same routine again finds nothing to do.
    entry.finished = true;
    _byId.erase(entry.id);
    if (auto it = _byOwner.find(entry.owner); it != _byOwner.end()) {
        auto& ids = it->second;
        ids.erase(std::remove(ids.begin(), ids.end(), entry.id), ids.end());
        if (ids.empty()) _byOwner.erase(it);
    }
    // Destroying the frame runs the destructors of its locals, which may stop other routines.
    auto coroutine = std::exchange(entry.coroutine, {});
    if (coroutine) coroutine.destroy();
    _orderHasFinished = true;
}

void RoutineScheduler::Tick() {
    // Routines started during the tick wait for the next one: they have run their first step.
    const TimeState& time = Engine::Current().GetTime();
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_order[i];
        if (entry.running || entry.finished) continue;
        if (IsReady(entry, time)) Resume(entry);
    }
    if (_orderHasFinished) {
        std::erase_if(_order, [](const auto& entry) { return entry->finished && !entry->running; });
        _orderHasFinished = false;
    }
}

}  // namespace engine
