#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// Base of everything that lives in a scene. Each object holds a slot in a
// process-wide table whose generation changes when the object dies, so weak
// handles can tell a live object from a dead one without touching its memory.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

    // True while the object is alive; false for a slot whose object died.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

    // Destroys a game object (with its children) or a component at the end of the frame.
    static void Destroy(Object* object);

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
};

// A weak reference to an object. Reads as none once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return _object && Object::IsAlive(_slot, _generation) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* object = nullptr) {
        _object = object;
        if (object) {
            const Object* base = object;
            _slot = base->Slot();
            _generation = base->Generation();
        } else {
            _slot = 0;
            _generation = 0;
        }
    }

private:
    T* _object = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
