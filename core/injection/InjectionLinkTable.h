#pragma once
// The types the injection container links, the rows of core/injection/ModelTypesTable.h
// declared Both or Link, in that order. Scene data may link only these types.
#include <array>
#include <string_view>

#include "core/injection/ModelTypesTable.h"

namespace game {

struct InjectionLinkDeclaration {
    std::string_view type;   // the declared (registered component) type name
    std::string_view field;  // the container's field name for it
};

inline constexpr std::size_t kInjectionLinkCount = CountModelTypeRows([](const ModelTypeRow& row) { return row.Linked(); });

const std::array<InjectionLinkDeclaration, kInjectionLinkCount>& InjectionLinkDeclarations();

}  // namespace game
