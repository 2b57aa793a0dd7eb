#pragma once
// The fields of the model registry (ModelsSystem), the rows of core/injection/ModelTypesTable.h
// declared Both or Field, in that order, each with the registered component type it holds.
// Two fields share LootBoxConfigProvider.
#include <array>
#include <string_view>

#include "core/injection/ModelTypesTable.h"

namespace game {

struct ModelsFieldDeclaration {
    std::string_view field;
    std::string_view type;
};

inline constexpr std::size_t kModelsFieldCount =
    CountModelTypeRows([](const ModelTypeRow& row) { return row.InRegistry(); });

const std::array<ModelsFieldDeclaration, kModelsFieldCount>& ModelsFieldDeclarations();

}  // namespace game
