#pragma once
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
// Listener lists are shared so that an invocation keeps a snapshot alive
// while listeners subscribe or unsubscribe. No list (null) is an empty one.
template <class... Args>
struct EventCore {
    struct Listener {
        std::uint64_t id;
        std::function<void(Args...)> call;
    };
    std::shared_ptr<const std::vector<Listener>> listeners;
    std::uint64_t nextId = 1;

    void Remove(std::uint64_t id) {
        if (!listeners) return;
        std::shared_ptr<std::vector<Listener>> next;
        for (const auto& listener : *listeners) {
            if (listener.id == id) continue;
            if (!next) {
                next = std::make_shared<std::vector<Listener>>();
                next->reserve(listeners->size());
            }
            next->push_back(listener);
        }
        listeners = std::move(next);
    }
};
}  // namespace detail

// A multicast callback. Listeners run in subscription order over a snapshot taken
// when the invocation begins, so a listener may subscribe or unsubscribe freely.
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
        auto next = _core->listeners ? std::make_shared<std::vector<Listener>>(*_core->listeners)
                                     : std::make_shared<std::vector<Listener>>();
        const std::uint64_t id = _core->nextId++;
        next->push_back({id, std::move(callback)});
        _core->listeners = std::move(next);
        return EventToken{id};
    }

    void Unsubscribe(EventToken token) {
        if (token && _core) _core->Remove(token.id);
    }

    void Invoke(Args... args) const {
        if (!_core || !_core->listeners) return;
        const auto snapshot = _core->listeners;
        for (const auto& listener : *snapshot) listener.call(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool HasListeners() const { return ListenerCount() != 0; }
    std::size_t ListenerCount() const { return _core && _core->listeners ? _core->listeners->size() : 0; }
    void Clear() {
        if (_core) _core->listeners = nullptr;
    }

    // A handle that can unsubscribe later and does nothing once the event is gone
    // (empty until the first subscription).
    std::weak_ptr<detail::EventCore<Args...>> Core() const { return _core; }

private:
    using Listener = typename detail::EventCore<Args...>::Listener;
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
