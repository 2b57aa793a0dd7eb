#pragma once
// The first-person layer's event primitives, from which the player's hub is built:
// observable values, activities that approvers let start and stop, attempts that one
// tryer may refuse, and plain messages. Listeners run in the order they were added.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/app/Log.h"
#include "engine/events/Event.h"

namespace game {

using TryerDelegate = std::function<bool()>;

namespace detail {
template <class T>
struct IsReferenceLike : std::is_pointer<T> {};
template <class T>
struct IsReferenceLike<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// An observable value: Set tells the listeners only when the value changed,
// SetForce always, SetSilence never.
template <class T>
class ChangedValue {
public:
    ChangedValue() = default;
    explicit ChangedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    const T& LastValue() const { return _valueLast; }

    void SetValue(T value) {
        _valueLast = std::move(_value);
        _value = std::move(value);
    }
    void Set(T value) {
        SetValue(std::move(value));
        if (!Is(_valueLast)) _onChange.Invoke();
    }
    void SetForce(T value) {
        SetValue(std::move(value));
        _onChange.Invoke();
    }
    void SetSilence(T value) { SetValue(std::move(value)); }

    // A value compares by value; a pointer (a reference type) is never equal while it is none.
    bool Is(const T& other) const {
        if constexpr (detail::IsReferenceLike<T>::value)
            return _value != nullptr && _value == other;
        else
            return _value == other;
    }

    Event<>& OnChange() { return _onChange; }
    EventToken AddChangeListener(std::function<void()> listener) { return _onChange.Subscribe(std::move(listener)); }
    void RemoveChangeListener(EventToken token) { _onChange.Unsubscribe(token); }

private:
    T _value{};
    T _valueLast{};
    Event<> _onChange;
};

// A state with a start and a stop that registered approvers allow.
class Activity {
public:
    bool Active() const { return _active; }

    void AddStartTryer(TryerDelegate tryer) { m_StartTryers.push_back(std::move(tryer)); }
    void AddStopTryer(TryerDelegate tryer) { m_StopTryers.push_back(std::move(tryer)); }
    EventToken AddStartListener(std::function<void()> listener) { return _onStart.Subscribe(std::move(listener)); }
    void RemoveStartListener(EventToken token) { _onStart.Unsubscribe(token); }
    EventToken AddStopListener(std::function<void()> listener) { return _onStop.Subscribe(std::move(listener)); }
    void RemoveStopListener(EventToken token) { _onStop.Unsubscribe(token); }
    Event<>& OnStart() { return _onStart; }
    Event<>& OnStop() { return _onStop; }

    bool TryStart() {
        if (_active) return false;
        if (m_StartTryers.empty()) {
            Log::Warning(
                "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can "
                "start, it won't start).");
            return false;
        }
        if (!AllApprove(m_StartTryers)) return false;
        _active = true;
        _onStart.Invoke();
        return true;
    }
    bool TryStop() {
        if (!_active || m_StopTryers.empty()) return false;
        if (!AllApprove(m_StopTryers)) return false;
        _active = false;
        _onStop.Invoke();
        return true;
    }
    void ForceStart() {
        if (_active) return;
        _active = true;
        _onStart.Invoke();
    }
    void ForceStop() {
        if (!_active) return;
        _active = false;
        _onStop.Invoke();
    }

private:
    static bool AllApprove(const std::vector<TryerDelegate>& tryers) {
        // A copy: an approver may register another.
        const std::vector<TryerDelegate> asked = tryers;
        for (const auto& tryer : asked)
            if (!tryer()) return false;
        return true;
    }
    bool _active = false;
    std::vector<TryerDelegate> m_StartTryers;
    std::vector<TryerDelegate> m_StopTryers;
    Event<> _onStart;
    Event<> _onStop;
};

// A request: the tryer (when one is set) decides, then the listeners are told.
// Without a tryer it always succeeds.
template <class... Args>
class Attempt {
public:
    using GenericTryerDelegate = std::function<bool(Args...)>;

    void SetTryer(GenericTryerDelegate tryer) { m_Tryer = std::move(tryer); }
    EventToken AddListener(std::function<void(Args...)> listener) { return m_Listeners.Subscribe(std::move(listener)); }
    void RemoveListener(EventToken token) { m_Listeners.Unsubscribe(token); }

    bool Try(Args... args) {
        if (m_Tryer && !m_Tryer(args...)) return false;
        m_Listeners.Invoke(args...);
        return true;
    }

private:
    GenericTryerDelegate m_Tryer;
    Event<Args...> m_Listeners;
};

// A notice to every listener, with no answer.
template <class... Args>
class Message {
public:
    EventToken AddListener(std::function<void(Args...)> listener) { return m_Listeners.Subscribe(std::move(listener)); }
    void RemoveListener(EventToken token) { m_Listeners.Unsubscribe(token); }
    void Send(Args... args) { m_Listeners.Invoke(args...); }

private:
    Event<Args...> m_Listeners;
};

}  // namespace game
