#pragma once
// Keyed events: one event object holding a separate listener list per key. Invoking a key
// reaches only that key's listeners, in the order they were added, over the list as it was
// when the invocation began (a listener may add or remove listeners of its own key; that
// changes later invocations only). An exception from a listener ends the invocation and
// reaches the caller of Invoke.
//
//     UniqueAction<>           untyped key
//     UniqueAction<T>          typed key
//     UniqueAction<T, Arg1>    typed key, listeners take one Arg1
//
// The same callback added twice is called twice; RemoveListener takes out its last
// occurrence. A list emptied by removals stays in the table as an empty entry.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/IUniqueEvent.h"

namespace game {

namespace detail {

template <class Key, class... Args>
class UniqueListeners {
public:
    using Callback = UniqueCallback<Args...>;
    using List = std::vector<Callback>;

    void Add(const Key& key, Callback action) {
        auto found = listenets.find(key);
        if (found == listenets.end()) {
            listenets.emplace(key, std::make_shared<List>(List{std::move(action)}));
            return;
        }
        Writable(found->second).push_back(std::move(action));
    }

    void Remove(const Key& key, const Callback& action) {
        auto found = listenets.find(key);
        if (found == listenets.end()) return;
        const List& list = *found->second;
        auto last = std::find(list.rbegin(), list.rend(), action);
        if (last == list.rend()) return;
        const auto index = static_cast<std::ptrdiff_t>(list.size()) - 1 - (last - list.rbegin());
        List& writable = Writable(found->second);
        writable.erase(writable.begin() + index);
    }

    void RemoveAll() { listenets.clear(); }
    void RemoveAll(const Key& key) { listenets.erase(key); }

    template <class... CallArgs>
    void Invoke(const Key& key, CallArgs&&... args) const {
        auto found = listenets.find(key);
        if (found == listenets.end() || found->second->empty()) return;
        const std::shared_ptr<List> snapshot = found->second;
        for (const Callback& listener : *snapshot) listener(args...);
    }

    // Listeners of one key (0 for a key without an entry).
    std::size_t Count(const Key& key) const {
        auto found = listenets.find(key);
        return found == listenets.end() ? 0 : found->second->size();
    }
    bool HasEntry(const Key& key) const { return listenets.contains(key); }

    std::unordered_map<Key, std::shared_ptr<List>> listenets;

private:
    // Copy on write: a list an invocation is walking is copied before it changes.
    static List& Writable(std::shared_ptr<List>& list) {
        if (list.use_count() > 1) list = std::make_shared<List>(*list);
        return *list;
    }
};

}  // namespace detail

template <class... Ts>
class UniqueAction;

template <>
class UniqueAction<> final : public IUniqueEvent<> {
public:
    void AddListener(UniqueKey key, Callback action) override { _listeners.Add(key, std::move(action)); }
    void RemoveListener(UniqueKey key, const Callback& action) override { _listeners.Remove(key, action); }
    void RemoveAllListeners() { _listeners.RemoveAll(); }
    void RemoveAllListeners(const UniqueKey& key) { _listeners.RemoveAll(key); }
    void Invoke(const UniqueKey& key) const { _listeners.Invoke(key); }
    std::size_t ListenerCount(const UniqueKey& key) const { return _listeners.Count(key); }
    bool HasEntry(const UniqueKey& key) const { return _listeners.HasEntry(key); }

private:
    detail::UniqueListeners<UniqueKey> _listeners;
};

template <class T>
class UniqueAction<T> final : public IUniqueEvent<T> {
public:
    using Callback = typename IUniqueEvent<T>::Callback;
    void AddListener(T key, Callback action) override { _listeners.Add(key, std::move(action)); }
    void RemoveListener(T key, const Callback& action) override { _listeners.Remove(key, action); }
    void RemoveAllListeners() { _listeners.RemoveAll(); }
    void RemoveAllListeners(T key) { _listeners.RemoveAll(key); }
    void Invoke(T key) const { _listeners.Invoke(key); }
    std::size_t ListenerCount(T key) const { return _listeners.Count(key); }
    bool HasEntry(T key) const { return _listeners.HasEntry(key); }

private:
    detail::UniqueListeners<T> _listeners;
};

template <class T, class Arg1>
class UniqueAction<T, Arg1> final : public IUniqueEvent<T, Arg1> {
public:
    using Callback = typename IUniqueEvent<T, Arg1>::Callback;
    void AddListener(T key, Callback action) override { _listeners.Add(key, std::move(action)); }
    void RemoveListener(T key, const Callback& action) override { _listeners.Remove(key, action); }
    void RemoveAllListeners() { _listeners.RemoveAll(); }
    void RemoveAllListeners(T key) { _listeners.RemoveAll(key); }
    void Invoke(T key, Arg1 argument) const { _listeners.Invoke(key, argument); }
    std::size_t ListenerCount(T key) const { return _listeners.Count(key); }
    bool HasEntry(T key) const { return _listeners.HasEntry(key); }

private:
    detail::UniqueListeners<T, Arg1> _listeners;
};

}  // namespace game
