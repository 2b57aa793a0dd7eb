/*
 * Filters the model type rows at compile time into a constant array of field and type pairs, which
 * the registry searches by name or type.
 */
#include "core/injection/ModelsFieldTable.h"

namespace game {

namespace {
constexpr auto kInRegistry = [](const ModelTypeRow& row) { return row.InRegistry(); };
static_assert(ModelTypeRowsUnique(kInRegistry, [](const ModelTypeRow& row) { return row.field; }),
              "the model registry has each field once");

constexpr std::array<ModelsFieldDeclaration, kModelsFieldCount> BuildFields() {
    std::array<ModelsFieldDeclaration, kModelsFieldCount> fields{};
    std::size_t next = 0;
    // The array's size comes from counting rows with the same InRegistry test, so next ends
    // exactly at that size.
    for (const auto& row : kModelTypeRows)
        if (kInRegistry(row)) fields[next++] = {row.field, row.type};
    return fields;
}
constexpr auto kFields = BuildFields();
}  // namespace

const std::array<ModelsFieldDeclaration, kModelsFieldCount>& ModelsFieldDeclarations() { return kFields; }

}  // namespace game
