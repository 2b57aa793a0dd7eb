#pragma once
// The name a component type has in scene files (its registered name), or its readable
// C++ name when it is not registered.
#include <string>

#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

template <class T>
std::string ComponentTypeName() {
    if (const ComponentType* registered = ComponentRegistry::Find(std::type_index(typeid(T)))) return registered->name;
    return TypeNameOf<T>();
}

// The first component of the object that is an instance of the registered type, or null.
Component* FindRegisteredComponent(const GameObject& object, const std::string& typeName);

}  // namespace game
