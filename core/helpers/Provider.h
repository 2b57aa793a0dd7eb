#pragma once
// Configuration lookups by enumeration key.
//
// Provider<Key,Value>: a scene component holding `_data`, filled in scene data; the entry
// for a key is `_data[key value - 1]` (keys start at 1, None 0 has no entry). A key outside
// the array is an index error (std::out_of_range). A subclass lists no fields of its own:
//     class LayersProvider : public Provider<LayerID, Handle<Transform>> {
//         using Base = Provider<LayerID, Handle<Transform>>;
//     public: FIELDS_EXTEND(LayersProvider, Base) };
//     REGISTER_COMPONENT(game::LayersProvider)
// ProviderScriptable<Key,Value>: the same over a plain data object (an asset).
// ProviderScriptableNew<Key,Value>: each subclass decides how it finds the entry.
// MapperBase<Key,Value>: values registered in code by key; a missing key answers none.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/helpers/Format.h"

namespace game {

namespace detail {
template <class Key>
std::size_t ProviderIndex(Key key, std::size_t count) {
    const long long index = static_cast<long long>(key) - 1;
    if (index < 0 || index >= static_cast<long long>(count))
        throw std::out_of_range("no entry for key " + ToText(key) + " (" + std::to_string(count) + " entries)");
    return static_cast<std::size_t>(index);
}
}  // namespace detail

template <class Key, class Value>
class Provider : public Behaviour {
public:
    const Value& operator[](Key key) const { return _data[detail::ProviderIndex(key, _data.size())]; }
    std::size_t Count() const { return _data.size(); }
    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }
    std::vector<Value>& Data() { return _data; }

    FIELDS(Provider, _data)

protected:
    std::vector<Value> _data;
};

template <class Key, class Value>
class ProviderScriptable {
public:
    virtual ~ProviderScriptable() = default;
    const Value& operator[](Key key) const { return _data[detail::ProviderIndex(key, _data.size())]; }
    std::size_t Count() const { return _data.size(); }
    std::vector<Value>& Data() { return _data; }

    FIELDS(ProviderScriptable, _data)

protected:
    std::vector<Value> _data;
};

template <class Key, class Value>
class ProviderScriptableNew {
public:
    virtual ~ProviderScriptableNew() = default;
    virtual Value operator[](Key key) const = 0;
};

template <class Key, class Value>
class IMap {
public:
    virtual ~IMap() = default;
    virtual std::optional<Value> operator[](Key key) const = 0;
};

template <class Key, class Value>
class MapperBase : public Behaviour, public IMap<Key, Value> {
public:
    // Stores the value under the key, replacing an earlier one.
    void Map(Key key, Value value) { _map[key] = std::move(value); }
    std::optional<Value> operator[](Key key) const override {
        auto found = _map.find(key);
        if (found == _map.end()) return std::nullopt;
        return found->second;
    }

protected:
    std::unordered_map<Key, Value> _map;
};

}  // namespace game
