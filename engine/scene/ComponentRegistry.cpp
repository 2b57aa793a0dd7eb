/*
 * Keeps the component types that scene data can name and finds them by name, by C++ type or by
 * operation. RegisterWithOperations fills a type's operations table before Register stores it, and
 * the lookups then hand out pointers into the one shared registry. ReadHandleReference uses the
 * same types to turn a JSON reference into a deferred search for an object or component that fits
 * a handle.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, ComponentType*> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

// Built on first use, because registrations run from static initialisers in several source files,
// whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    auto& registry = TheRegistry();
    if (registry.byName.contains(type.name)) throw std::logic_error("component type registered twice: " + type.name);
    // Held by unique_ptr so the pointers in both maps, and those given to callers, stay valid
    // while types grows.
    auto owned = std::make_unique<ComponentType>(std::move(type));
    registry.byName[owned->name] = owned.get();
    registry.byType[owned->type] = owned.get();
    registry.types.push_back(std::move(owned));
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& registry = TheRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

// Matches the exact dynamic type: a class that is not registered itself gets null even if its base
// is registered.
const ComponentType* ComponentRegistry::TypeOf(const Component& component) {
    return Find(std::type_index(typeid(component)));
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& type : TheRegistry().types) names.push_back(type->name);
    std::sort(names.begin(), names.end());
    return names;
}

const OperationCall* ComponentRegistry::FindOperation(const Component& component, const std::string& operation) {
    // The component's own type goes first, so its operation wins over one of the same name in a
    // base. After that the first fitting type in registration order decides.
    if (const auto* exact = TypeOf(component)) {
        auto it = exact->operations.find(operation);
        if (it != exact->operations.end()) return &it->second;
    }
    for (const auto& type : TheRegistry().types) {
        auto it = type->operations.find(operation);
        if (it != type->operations.end() && type->isInstance(component)) return &it->second;
    }
    return nullptr;
}

ComponentType::ComponentType() = default;
ComponentType::ComponentType(const ComponentType&) = default;
ComponentType::ComponentType(ComponentType&&) noexcept = default;
ComponentType& ComponentType::operator=(const ComponentType&) = default;
ComponentType& ComponentType::operator=(ComponentType&&) noexcept = default;
ComponentType::~ComponentType() = default;

namespace detail {

bool RegisterWithOperations(ComponentType type, std::vector<std::pair<std::string, OperationCall>> operations) {
    // emplace keeps the first call when a name is listed twice.
    for (auto& [operationName, call] : operations) type.operations.emplace(operationName, std::move(call));
    ComponentRegistry::Register(std::move(type));
    return true;
}

namespace {
// The object itself (when no component is named) and its components, filtered by
// a registered component type name. Returns an error text, or empty.
std::string ReferenceCandidates(GameObject& target, const std::string& component, std::vector<Object*>& out) {
    const ComponentType* named = nullptr;
    if (!component.empty()) {
        named = ComponentRegistry::Find(component);
        if (!named) return "unknown component type " + component;
    } else {
        out.push_back(&target);
    }
    // With no component named, the object itself is first in the list and its components follow in
    // order.
    for (const auto& owned : target.Components())
        if (!named || named->isInstance(*owned)) out.push_back(owned.get());
    return {};
}

}  // namespace

void ReadHandleReference(const Json& json, ReadContext& context, void* handle, bool (*take)(void* handle, Object* candidate)) {
    PendingReference reference;
    json::ReadReference(reference, json, context);
    // Keeps the raw handle pointer, so the handle must stay where it is until the reference is
    // resolved. take answers whether a candidate fits, and the first that does ends the search.
    reference.assign = [handle, take](GameObject& target, const std::string& component) -> std::string {
        std::vector<Object*> candidates;
        std::string error = ReferenceCandidates(target, component, candidates);
        if (!error.empty()) return error;
        for (Object* candidate : candidates)
            if (take(handle, candidate)) return {};
        return "object " + target.Path() + " has nothing of the referenced type";
    };
    context.AddReference(std::move(reference));
}

}  // namespace detail
}  // namespace engine
