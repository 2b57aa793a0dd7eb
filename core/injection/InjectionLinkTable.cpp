/*
 * Filters the linked model rows into a constant array during compilation, and stops the build when
 * two of them share a type.
 */
#include "core/injection/InjectionLinkTable.h"

namespace game {

namespace {
constexpr auto kLinked = [](const ModelTypeRow& row) { return row.Linked(); };
static_assert(ModelTypeRowsUnique(kLinked, [](const ModelTypeRow& row) { return row.type; }),
              "the injection container links each type once");

// The array's size comes from counting with the same Linked() test, so next ends exactly at its
// end.
constexpr std::array<InjectionLinkDeclaration, kInjectionLinkCount> BuildLinks() {
    std::array<InjectionLinkDeclaration, kInjectionLinkCount> links{};
    std::size_t next = 0;
    for (const auto& row : kModelTypeRows)
        if (kLinked(row)) links[next++] = {row.type, row.field};
    return links;
}
constexpr auto kLinks = BuildLinks();
}  // namespace

const std::array<InjectionLinkDeclaration, kInjectionLinkCount>& InjectionLinkDeclarations() { return kLinks; }

}  // namespace game
