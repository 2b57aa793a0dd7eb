#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

class GameObject;

// Maps objects of a copied subtree to their copies, so references inside the
// subtree point into the copy and references outside stay as they were.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

// A named operation of a component, callable from scene data (call lists, clip events).
using OperationCall = std::function<void(Component& self, const Json& argument)>;

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;
    // Reads the members of a JSON object into the component's fields.
    std::function<void(Component&, const Json&, ReadContext&)> read;
    // Copies every field from one component to another of the same type.
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
    std::unordered_map<std::string, OperationCall> operations;

    // Out of line: every registration would otherwise compile the members' lifetimes again.
    ComponentType();
    ComponentType(const ComponentType&);
    ComponentType(ComponentType&&) noexcept;
    ComponentType& operator=(const ComponentType&);
    ComponentType& operator=(ComponentType&&) noexcept;
    ~ComponentType();
};

// Every component type known to scene files, registered once next to its class.
class ComponentRegistry {
public:
    static void Register(ComponentType type);
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);
    // The most derived registered type of a live component.
    static const ComponentType* TypeOf(const Component& component);
    static std::vector<std::string> Names();
    // An operation of the component's type or of any registered type it derives from.
    static const OperationCall* FindOperation(const Component& component, const std::string& operation);
};

namespace detail {

template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
    if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        to = from;
        if (auto* original = from.Get())
            if (auto* copied = map.Find(original)) to = Handle<Target>(dynamic_cast<Target*>(copied));
    } else if constexpr (IsStdVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    } else if constexpr (HasFields<T>) {
        T::VisitFieldPointers([&](const char*, auto member) { CopyValue(from.*member, to.*member, map); });
    } else if constexpr (requires { JsonTraits<T>::Copy(from, to, map); }) {
        JsonTraits<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

template <class T>
void ReadComponentFields(T& component, const Json& json, ReadContext& context, const std::string& typeName) {
    json::ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key == "type" || key == "enabled") return;
        bool found = false;
        if constexpr (HasFields<T>) {
            T::VisitFieldPointers([&](const char* name, auto member) {
                if (found || key != name) return;
                found = true;
                context.At(key, [&] { ReadJson(component.*member, value, context); });
            });
        }
        if (!found) context.At(key, [&] { context.Fail("unknown field of " + typeName); });
    });
    // Rules over the fields together, checked where the file gives them so the error names
    // the file and JSON path: `void ValidateFields(ReadContext&) const`.
    if constexpr (requires(const T& read) { read.ValidateFields(context); }) component.ValidateFields(context);
}

// The method may be declared by a base of T: &Derived::Inherited names the base's member.
template <class T, class C, class R>
OperationCall MakeOperation(R (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    return [method](Component& self, const Json&) { (static_cast<T&>(self).*method)(); };
}
template <class T, class C, class R, class A>
OperationCall MakeOperation(R (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    return [method](Component& self, const Json& argument) {
        std::remove_cvref_t<A> value{};
        ReadContext context("operation argument");
        ReadJson(value, argument, context);
        (static_cast<T&>(self).*method)(value);
    };
}

// "game::FishingZone" -> "FishingZone".
constexpr const char* UnqualifiedName(const char* name) {
    const char* last = name;
    for (const char* c = name; *c; ++c)
        if (*c == ':') last = c + 1;
    return last;
}
static_assert(std::string_view(UnqualifiedName("game::FishingZone")) == "FishingZone");

// Registers the type with its named operations; answers true (for the static initialiser).
bool RegisterWithOperations(ComponentType type, std::vector<std::pair<std::string, OperationCall>> operations);

template <class T>
bool RegisterType(const char* name, std::vector<std::pair<std::string, OperationCall>> operations) {
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    if constexpr (!std::is_abstract_v<T>) {
        type.create = []() -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Behaviour, T>) component->SetHooks(Behaviour::HooksOf<T>());
            return component;
        };
    }
    type.isInstance = [](const Component& component) { return component.Is<T>(); };
    type.read = [typeName = type.name](Component& component, const Json& json, ReadContext& context) {
        ReadComponentFields(static_cast<T&>(component), json, context, typeName);
    };
    type.copy = [](const Component& from, Component& to, const CloneMap& map) {
        if constexpr (HasFields<T>) {
            T::VisitFieldPointers([&](const char*, auto member) {
                CopyValue(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
            });
        }
    };
    return RegisterWithOperations(std::move(type), std::move(operations));
}

}  // namespace detail
}  // namespace engine

// Registers a component type under its class name without namespaces, with its named operations
// (a class with `void ValidateFields(ReadContext&) const` has it called after its fields are read):
//     REGISTER_COMPONENT(game::FishingZone, OPERATION(game::FishingZone, Refill))   // "FishingZone"
// Fields come from the class's FIELDS list. Put it in the class's .cpp file.
#define OPERATION(Type, Method) \
    std::pair<std::string, ::engine::OperationCall> { #Method, ::engine::detail::MakeOperation < Type>(&Type::Method) }
#define FG_REGISTER_NAME2(a, b) a##b
#define FG_REGISTER_NAME(a, b) FG_REGISTER_NAME2(a, b)
#define REGISTER_COMPONENT(Type, ...) \
    REGISTER_COMPONENT_AS(Type, ::engine::detail::UnqualifiedName(#Type) __VA_OPT__(, ) __VA_ARGS__)
// The same under a name other than the class's spelling (a class inside a namespace).
#define REGISTER_COMPONENT_AS(Type, Name, ...)                                                                    \
    namespace {                                                                                                   \
    [[maybe_unused]] const bool FG_REGISTER_NAME(fgRegistered,                                                    \
                                                 __LINE__) = ::engine::detail::RegisterType<Type>(Name,           \
                                                                                                  {__VA_ARGS__}); \
    }
