#pragma once
// A listener of a keyed event that knows who it is. Two callbacks are equal when they
// name the same target object and the same operation, so a subscriber removes its
// listener with a freshly made callback:
//
//     views->OnEndHide().AddListener(id, UniqueCallback<>::Bind(this, &Tutorial::OnHidden));
//     views->OnEndHide().RemoveListener(id, UniqueCallback<>::Bind(this, &Tutorial::OnHidden));
//
// A callback made from a lambda has an identity of its own: it equals its copies only.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

namespace game {

template <class... Args>
class UniqueCallback {
public:
    UniqueCallback() = default;

    // A member operation of an object.
    template <class C>
    static UniqueCallback Bind(C* target, void (C::*method)(Args...)) {
        UniqueCallback callback;
        callback._target = target;
        callback._operationType = typeid(method);
        static_assert(sizeof(method) <= sizeof(callback._operation), "member pointer too large");
        std::memcpy(callback._operation.data(), &method, sizeof(method));
        callback._call = [target, method](Args... args) { (target->*method)(args...); };
        return callback;
    }

    // A free function: equal to every callback of the same function.
    static UniqueCallback Function(void (*function)(Args...)) {
        UniqueCallback callback;
        callback._target = nullptr;
        callback._operationType = typeid(function);
        std::memcpy(callback._operation.data(), &function, sizeof(function));
        callback._call = function;
        return callback;
    }

    // Anything callable; its identity is new, shared only with its copies.
    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::remove_cvref_t<F>, UniqueCallback>)
    UniqueCallback(F&& function) : _call(std::forward<F>(function)) {
        const std::uint64_t id = NextIdentity();
        _operationType = typeid(UniqueCallback);
        std::memcpy(_operation.data(), &id, sizeof(id));
    }

    void operator()(Args... args) const { _call(args...); }
    explicit operator bool() const { return static_cast<bool>(_call); }

    bool operator==(const UniqueCallback& other) const {
        return _target == other._target && _operationType == other._operationType && _operation == other._operation;
    }

private:
    static std::uint64_t NextIdentity() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    const void* _target = nullptr;
    std::type_index _operationType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> _operation{};
    std::function<void(Args...)> _call;
};

}  // namespace game
