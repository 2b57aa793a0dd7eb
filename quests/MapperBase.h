#pragma once
// A small table filled by Map (which overwrites); Find gives null for a key that is absent.
#include <unordered_map>

namespace game {

template <class Key, class Value>
class MapperBase {
public:
    void Map(Key key, Value value) { _table.insert_or_assign(key, std::move(value)); }
    const Value* Find(Key key) const {
        const auto found = _table.find(key);
        return found == _table.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<Key, Value> _table;
};

}  // namespace game
