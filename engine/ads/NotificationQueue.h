#pragma once
// Hands what another thread reports over to the frame loop: Post may be called from any
// thread, Drain runs the posted calls, in order, on the thread that calls it (the frame loop).
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class NotificationQueue {
public:
    void Post(std::function<void()> call) {
        std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
    }
    // Runs what was posted before the call; what those calls post waits for the next drain.
    void Drain() {
        std::deque<std::function<void()>> ready;
        {
            std::lock_guard lock(_mutex);
            ready.swap(_calls);
        }
        for (auto& call : ready) call();
    }
    bool Empty() const {
        std::lock_guard lock(_mutex);
        return _calls.empty();
    }

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _calls;
};

}  // namespace engine
