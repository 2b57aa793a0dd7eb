#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Integer ids for classes, so asking "is this component a T?" is an array read
// instead of a dynamic cast (which compares type names as strings on a miss).
//
// A class asked about gets an id on first use. Each concrete class of a live
// object gets a ClassRow holding, for every class id asked about so far, the
// offset from the object's base to that class's part, or kNotA. A row learns an
// answer once (with one dynamic cast) and serves it from then on.
using ClassId = std::uint32_t;

namespace detail {
ClassId NextClassId();
}  // namespace detail

template <class T>
ClassId ClassIdOf() {
    static const ClassId id = detail::NextClassId();
    return id;
}

class ClassRow {
public:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNotA = INT32_MIN + 1;
    using Caster = const void* (*)(const void* object);

    // The row of an object's concrete class (typeid of the complete object).
    static ClassRow& Of(const std::type_info& type);

    const std::type_info& Type() const { return *_type; }

    // Offset of class id's part, learning it through cast on first use.
    std::int32_t Offset(ClassId id, const void* object, Caster cast) {
        const std::int32_t known = id < _offsets.size() ? _offsets[id] : kUnknown;
        return known != kUnknown ? known : Learn(id, object, cast);
    }

    // A value a module computes once per concrete class (the canvas's component kinds).
    std::int32_t canvasKind = -1;

private:
    explicit ClassRow(const std::type_info& type) : _type(&type) {}
    std::int32_t Learn(ClassId id, const void* object, Caster cast);

    const std::type_info* _type;
    std::vector<std::int32_t> _offsets;
};

}  // namespace engine
