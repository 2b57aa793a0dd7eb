#pragma once
// The 120 types the injection container links, in declaration order. A type whose class
// is not built yet keeps its row here; it links an object only once its class exists and
// is registered as a component. Scene data may link only these types.
#include <array>
#include <string_view>

namespace game {

struct InjectionLinkDeclaration {
    std::string_view type;   // the declared (registered component) type name
    std::string_view field;  // the container's field name for it
};

const std::array<InjectionLinkDeclaration, 120>& InjectionLinkDeclarations();

}  // namespace game
