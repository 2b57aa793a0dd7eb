/*
 * Answers a component's questions about its object and its type name.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Needs an attached component: _gameObject is null by default and is not checked here.
Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

const std::string& Component::TypeName() const {
    if (const auto* type = ComponentRegistry::TypeOf(*this)) return type->name;
    // Unregistered types (tests, internal helpers): the demangled class name.
    static std::unordered_map<std::type_index, std::string> demangled;
    // inserted is true only on the first request for a class, so later ones reuse the stored name.
    // Growing the map does not move its strings, so the returned reference stays valid.
    auto [it, inserted] = demangled.try_emplace(std::type_index(typeid(*this)));
    if (inserted) {
        int status = 0;
        // __cxa_demangle allocates with malloc, so the buffer is released with free.
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
        it->second = status == 0 && name ? name.get() : typeid(*this).name();
    }
    return it->second;
}

}  // namespace engine
