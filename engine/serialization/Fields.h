#pragma once
#include <cstddef>

#include "engine/serialization/ForEachMacro.h"

namespace engine::detail {
template <std::size_t N>
struct FieldKey {
    char text[N]{};
    constexpr FieldKey(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
        if (N >= 2 && text[N - 2] == '_') text[N - 2] = '\0';
    }
};
template <FieldKey Key>
constexpr const char* FieldKeyOf() {
    return Key.text;
}
}  // namespace engine::detail

// Declares a type's serialized fields once, in order. The same list serves
// writing, loading in place, cloning and comparing in tests:
//
//     struct Data { int _coins = 0; std::string _name; FIELDS(Data, _coins, _name) };
//
// VisitFields calls visitor("name", member) for each field; VisitFieldPointers
// calls visitor("name", &Type::member) and needs no instance.
// A member named like a C++ keyword takes a trailing underscore that its key drops:
// `default_` is read and written as "default".
#define FG_VISIT_FIELD_POINTER(member) visitor(::engine::detail::FieldKeyOf<#member>(), &FgSelf::member);
// Visiting an instance's fields, built on the member pointers.
#define FG_FIELD_VISITORS                                                                         \
    template <class Visitor>                                                                      \
    void VisitFields(Visitor&& visitor) {                                                         \
        VisitFieldPointers([&](const char* name, auto member) { visitor(name, this->*member); }); \
    }                                                                                             \
    template <class Visitor>                                                                      \
    void VisitFields(Visitor&& visitor) const {                                                   \
        VisitFieldPointers([&](const char* name, auto member) { visitor(name, this->*member); }); \
    }

#define FIELDS(Type, ...)                                                                         \
    template <class Visitor>                                                                      \
    static void VisitFieldPointers(Visitor&& visitor) {                                           \
        using FgSelf = Type;                                                                      \
        FG_FOR_EACH(FG_VISIT_FIELD_POINTER, __VA_ARGS__)                                          \
    }                                                                                             \
    FG_FIELD_VISITORS

// The same for a type whose base also lists fields: the base's come first.
#define FIELDS_EXTEND(Type, Base, ...)                                                            \
    template <class Visitor>                                                                      \
    static void VisitFieldPointers(Visitor&& visitor) {                                           \
        using FgSelf = Type;                                                                      \
        Base::VisitFieldPointers([&](const char* name, auto member) {                             \
            visitor(name, static_cast<decltype(fg_member_of<FgSelf>(member))>(member));           \
        });                                                                                       \
        FG_FOR_EACH(FG_VISIT_FIELD_POINTER, __VA_ARGS__)                                          \
    }                                                                                             \
    FG_FIELD_VISITORS

// Maps a pointer to a base's member onto the same member seen from Derived.
template <class Derived, class Base, class M>
M Derived::*fg_member_of(M Base::*);

namespace engine {

template <class T>
concept HasFields = requires {
    T::VisitFieldPointers([](const char*, auto) {});
};

}  // namespace engine
