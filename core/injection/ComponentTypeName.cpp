/*
 * Resolves the registered name first, then returns the first component passing that type's
 * isInstance test; an unregistered name gives null.
 */
#include "core/injection/ComponentTypeName.h"

namespace game {

Component* FindRegisteredComponent(const GameObject& object, const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return nullptr;
    for (const auto& component : object.Components())
        if (type->isInstance(*component)) return component.get();
    return nullptr;
}

}  // namespace game
