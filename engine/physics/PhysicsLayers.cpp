/*
 * Translates between layer names, numbers and masks over a cached table of 32 names. The first
 * lookup loads the table, and so does a lookup made under another assets root. Reload only empties
 * the cache, and a malformed asset throws out of the lookup that reads it.
 */
#include "engine/physics/PhysicsLayers.h"

#include <filesystem>
#include <optional>

#include "engine/app/Assets.h"
#include "engine/serialization/DataError.h"

namespace engine {
namespace {

constexpr const char* LayersAsset = "PhysicsLayers";

// The names read from one data folder; a run with another folder reads again.
struct CachedNames {
    std::filesystem::path root;
    std::array<std::string, PhysicsLayers::Count> names;
};

std::optional<CachedNames>& Cache() {
    static std::optional<CachedNames> names;
    return names;
}

std::array<std::string, PhysicsLayers::Count> Load() {
    std::array<std::string, PhysicsLayers::Count> names;
    names[0] = "Default";
    // Without the asset only layer 0 has a name; with it, the first entry replaces "Default".
    if (!Assets::HasAsset(LayersAsset)) return names;
    const Json json = Assets::LoadAsset(LayersAsset);
    const std::string file = "assets/" + std::string(LayersAsset) + ".json";
    if (!json.is_array()) throw DataError(file, "", "expected an array of layer names");
    if (json.size() > names.size()) throw DataError(file, "", "at most 32 layers");
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_string()) throw DataError(file, "/" + std::to_string(i), "expected a layer name");
        names[i] = json[i].get<std::string>();
        // Compares with earlier names only and lets empty ones repeat: ["A", "", "", "A"] fails at
        // /3.
        for (std::size_t j = 0; j < i; ++j)
            if (!names[i].empty() && names[j] == names[i])
                throw DataError(file, "/" + std::to_string(i), "the layer name \"" + names[i] + "\" is used twice");
    }
    return names;
}

}  // namespace

const std::array<std::string, PhysicsLayers::Count>& PhysicsLayers::Names() {
    auto& cache = Cache();
    // Load finishes before the assignment, so when it throws the cache is unchanged and the next
    // lookup tries again.
    if (!cache || cache->root != Assets::Root()) cache = CachedNames{Assets::Root(), Load()};
    return cache->names;
}

void PhysicsLayers::Reload() { Cache().reset(); }

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= Count) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = None();
    for (std::string_view name : names) mask.value |= Of(PhysicsLayers::NameToLayer(name)).value;
    return mask;
}

}  // namespace engine
