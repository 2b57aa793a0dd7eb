#pragma once
// The 117 fields of the model registry (ModelsSystem), in declaration order, each with
// the registered component type it holds. Two fields share LootBoxConfigProvider.
#include <array>
#include <string_view>

namespace game {

struct ModelsFieldDeclaration {
    std::string_view field;
    std::string_view type;
};

const std::array<ModelsFieldDeclaration, 117>& ModelsFieldDeclarations();

}  // namespace game
