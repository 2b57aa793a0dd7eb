#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers, bit n for layer n.
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u};
    }
    // The layers of the given names; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

// The names of the 32 layers, from the data asset "PhysicsLayers" (an array of
// up to 32 names, an empty string for an unnamed layer). Read once per run.
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    // The layer of a name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none.
    static const std::string& LayerToName(int layer);
    // Rereads the asset (tests that change the data folder).
    static void Reload();

private:
    static const std::array<std::string, Count>& Names();
};

}  // namespace engine
