#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/ClassId.h"
#include "engine/core/ObjectArena.h"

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

    // Objects come from an arena, so those made one after another sit side by side.
    static void* operator new(std::size_t size) { return ObjectArena::Others().Allocate(size); }
    static void operator delete(void* block, std::size_t size) { ObjectArena::Others().Free(block, size); }

    // This object as a T (a base class or an interface it implements), or null:
    // a dynamic cast's answer, learnt once per concrete class and read from a table after.
    template <class T>
    T* As() {
        return const_cast<T*>(static_cast<const Object*>(this)->As<T>());
    }
    template <class T>
    const T* As() const {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<Plain, Object>) {
            return this;
        } else {
            return AsClass<T>(ClassIdOf<Plain>());
        }
    }
    // The same with the class id at hand (a loop over many objects reads it once).
    template <class T>
    T* AsClass(ClassId id) const {
        using Plain = std::remove_cv_t<T>;
        const std::int32_t offset = Row().Offset(id, this, [](const void* object) -> const void* {
            return dynamic_cast<const Plain*>(static_cast<const Object*>(object));
        });
        if (offset == ClassRow::kNotA) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(this)) + offset);
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }
    // The table row of this object's concrete class. Ask first once the object is
    // complete (the scene does, as it adopts it): inside a constructor it is the base's.
    ClassRow& Row() const {
        if (!_row) _row = &ClassRow::Of(typeid(*this));
        return *_row;
    }

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
    mutable ClassRow* _row = nullptr;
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
