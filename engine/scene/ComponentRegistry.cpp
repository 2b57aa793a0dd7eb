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

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    auto& registry = TheRegistry();
    if (registry.byName.contains(type.name)) throw std::logic_error("component type registered twice: " + type.name);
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

namespace detail {

std::string ReferenceCandidates(GameObject& target, const std::string& component, std::vector<Object*>& out) {
    const ComponentType* named = nullptr;
    if (!component.empty()) {
        named = ComponentRegistry::Find(component);
        if (!named) return "unknown component type " + component;
    } else {
        out.push_back(&target);
    }
    for (const auto& owned : target.Components())
        if (!named || named->isInstance(*owned)) out.push_back(owned.get());
    return {};
}

std::string ObjectPath(GameObject& target) { return target.Path(); }

}  // namespace detail
}  // namespace engine
