#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription to one event.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// The listeners of one event, in subscription order (ids only grow, so the list is sorted by
// id). Subscribing appends; removing marks the entry and leaves it in place, so both cost
// amortized constant time whatever the count. Marked entries are swept out once they are as
// many as the live ones, never while an invocation walks the list. While one does, new
// listeners wait in a list of their own whose entries never move, and join when it ends.
template <class... Args>
struct EventCore {
    struct Listener {
        std::uint64_t id;
        std::uint64_t removedAt;  // 0 while subscribed, else the step at which it was removed
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners;
    std::vector<std::unique_ptr<Listener>> added;  // subscribed during an invocation
    std::uint64_t nextId = 1;
    std::uint64_t step = 0;  // counts invocations begun and removals, to order them
    std::size_t removed = 0;
    std::size_t held = 0;  // removed during an invocation, their callables kept until it ends
    int invoking = 0;

    std::size_t Count() const { return listeners.size() + added.size() - removed; }

    std::uint64_t Add(std::function<void(Args...)> call) {
        const std::uint64_t id = nextId++;
        if (invoking == 0) listeners.push_back({id, 0, std::move(call)});
        else added.push_back(std::make_unique<Listener>(Listener{id, 0, std::move(call)}));
        return id;
    }

    void Remove(std::uint64_t id) {
        Listener* found = Find(id);
        if (!found || found->removedAt != 0) return;
        Calls dropped;
        MarkRemoved(*found, dropped);
        if (invoking == 0) Sweep(dropped);
    }  // what the listener held goes last, with the list already in order (its owner may unsubscribe more)

    void RemoveAll() {
        Calls dropped;
        for (auto& listener : listeners)
            if (listener.removedAt == 0) MarkRemoved(listener, dropped);
        for (auto& listener : added)
            if (listener->removedAt == 0) MarkRemoved(*listener, dropped);
        if (invoking == 0) Sweep(dropped);
    }

    // Runs the listeners subscribed when the call began, including those removed since:
    // an invocation sees the list as it stood at its start.
    void Invoke(Args... args) {
        const std::uint64_t begun = ++step;
        const std::size_t count = listeners.size();
        const std::size_t addedCount = added.size();
        struct Depth {
            EventCore& core;
            explicit Depth(EventCore& owner) : core(owner) { ++core.invoking; }
            ~Depth() {
                if (--core.invoking != 0) return;
                Calls dropped;
                core.Sweep(dropped);
            }
        } depth{*this};
        for (std::size_t i = 0; i < count; ++i) {
            const Listener& listener = listeners[i];
            if (listener.removedAt == 0 || listener.removedAt > begun) listener.call(args...);
        }
        for (std::size_t i = 0; i < addedCount; ++i) {  // those added during an enclosing invocation
            const Listener& listener = *added[i];
            if (listener.removedAt == 0 || listener.removedAt > begun) listener.call(args...);
        }
    }

private:
    using Calls = std::vector<std::function<void(Args...)>>;

    Listener* Find(std::uint64_t id) {
        auto found = std::lower_bound(listeners.begin(), listeners.end(), id,
                                      [](const Listener& listener, std::uint64_t value) { return listener.id < value; });
        if (found != listeners.end() && found->id == id) return &*found;
        for (auto& listener : added)
            if (listener->id == id) return listener.get();
        return nullptr;
    }

    void MarkRemoved(Listener& listener, Calls& dropped) {
        listener.removedAt = ++step;
        ++removed;
        // A running invocation may still call it (or be inside it): keep the callable until it ends.
        if (invoking != 0) {
            ++held;
            return;
        }
        dropped.push_back(std::move(listener.call));
        listener.call = nullptr;
    }

    // Outside any invocation: the listeners added during one join the list, the callables
    // removed during one are let go, and marked entries go once they are as many as the live ones.
    void Sweep(Calls& dropped) {
        for (auto& listener : added) listeners.push_back(std::move(*listener));
        added.clear();
        if (held != 0) {
            for (auto& listener : listeners)
                if (listener.removedAt != 0 && listener.call) {
                    dropped.push_back(std::move(listener.call));
                    listener.call = nullptr;
                }
            held = 0;
        }
        if (removed == 0) return;
        while (!listeners.empty() && listeners.back().removedAt != 0) {
            listeners.pop_back();
            --removed;
        }
        if (removed == 0 || removed * 2 < listeners.size()) return;
        std::erase_if(listeners, [](const Listener& listener) { return listener.removedAt != 0; });
        removed = 0;
    }
};
}  // namespace detail

// A multicast callback. Listeners run in subscription order over the list as it stood when
// the invocation began, so a listener may subscribe or unsubscribe freely: one added meanwhile
// runs from the next invocation, one removed meanwhile still runs in this one.
// An event nobody ever listened to holds no memory beyond its pointer: most events of
// short-lived objects (an item, a property) are never subscribed to.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Callback callback) {
        if (!_core) _core = std::make_shared<detail::EventCore<Args...>>();
        return EventToken{_core->Add(std::move(callback))};
    }

    void Unsubscribe(EventToken token) {
        if (token && _core) _core->Remove(token.id);
    }

    void Invoke(Args... args) const {
        if (!_core || _core->Count() == 0) return;
        // Held here so that a listener destroying the event's owner does not pull the list away.
        const auto core = _core;
        core->Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool HasListeners() const { return ListenerCount() != 0; }
    std::size_t ListenerCount() const { return _core ? _core->Count() : 0; }
    void Clear() {
        if (_core) _core->RemoveAll();
    }

    // A handle that can unsubscribe later and does nothing once the event is gone
    // (empty until the first subscription).
    std::weak_ptr<detail::EventCore<Args...>> Core() const { return _core; }

private:
    std::shared_ptr<detail::EventCore<Args...>> _core;
};

// A bag of subscriptions: clearing it, or destroying it, unsubscribes each one.
// Safe when the event died first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, class F>
    EventToken Add(Event<Args...>& event, F&& callback) {
        EventToken token = event.Subscribe(std::function<void(Args...)>(std::forward<F>(callback)));
        std::weak_ptr<detail::EventCore<Args...>> core = event.Core();
        _unsubscribers.push_back([core, token] {
            if (auto alive = core.lock()) alive->Remove(token.id);
        });
        return token;
    }

    // Anything else to undo when the bag is cleared.
    void AddCleanup(std::function<void()> cleanup) { _unsubscribers.push_back(std::move(cleanup)); }

    void Clear() {
        auto unsubscribers = std::move(_unsubscribers);
        _unsubscribers.clear();
        for (auto& unsubscribe : unsubscribers) unsubscribe();
    }

    bool Empty() const { return _unsubscribers.empty(); }
    std::size_t Size() const { return _unsubscribers.size(); }

private:
    std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace engine
