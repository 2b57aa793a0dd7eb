#pragma once
// The subscribe-side faces of the keyed events (UniqueAction.h). An owner keeps the
// UniqueAction to itself and hands out only this face:
//     IUniqueEvent<>           untyped key (any value), listeners without arguments
//     IUniqueEvent<T>          key of type T, listeners without arguments
//     IUniqueEvent<T, Arg1>    key of type T, listeners taking one Arg1
#include "core/events/UniqueCallback.h"
#include "core/events/UniqueKey.h"

namespace game {

template <class... Ts>
class IUniqueEvent;

template <>
class IUniqueEvent<> {
public:
    using Callback = UniqueCallback<>;
    virtual ~IUniqueEvent() = default;
    virtual void AddListener(UniqueKey key, Callback action) = 0;
    virtual void RemoveListener(UniqueKey key, const Callback& action) = 0;
};

template <class T>
class IUniqueEvent<T> {
public:
    using Callback = UniqueCallback<>;
    virtual ~IUniqueEvent() = default;
    virtual void AddListener(T key, Callback action) = 0;
    virtual void RemoveListener(T key, const Callback& action) = 0;
};

template <class T, class Arg1>
class IUniqueEvent<T, Arg1> {
public:
    using Callback = UniqueCallback<Arg1>;
    virtual ~IUniqueEvent() = default;
    virtual void AddListener(T key, Callback action) = 0;
    virtual void RemoveListener(T key, const Callback& action) = 0;
};

}  // namespace game
