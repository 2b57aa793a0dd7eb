#pragma once
// The key of an untyped keyed event: any copyable value that can be hashed and compared.
// Keys compare by value and type: ViewConfigID 25 and the int 25 are different keys.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>

namespace game {

class UniqueKey {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, UniqueKey>)
    UniqueKey(T&& value) {
        using V = std::remove_cvref_t<T>;
        auto held = std::make_shared<const V>(std::forward<T>(value));
        _type = typeid(V);
        _hash = std::hash<V>{}(*held);
        _equals = [](const void* a, const void* b) { return *static_cast<const V*>(a) == *static_cast<const V*>(b); };
        _value = std::move(held);
    }
    // String literals become std::string keys.
    UniqueKey(const char* text) : UniqueKey(std::string(text)) {}

    bool operator==(const UniqueKey& other) const {
        return _type == other._type && _hash == other._hash && _equals(_value.get(), other._value.get());
    }
    std::size_t Hash() const { return _hash; }

private:
    std::shared_ptr<const void> _value;
    std::type_index _type = typeid(void);
    std::size_t _hash = 0;
    bool (*_equals)(const void*, const void*) = nullptr;
};

}  // namespace game

template <>
struct std::hash<game::UniqueKey> {
    std::size_t operator()(const game::UniqueKey& key) const noexcept { return key.Hash(); }
};
