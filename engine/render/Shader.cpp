/*
 * Joins two stores with different lifetimes. Property names and identifiers sit in one table for
 * the whole process, guarded by a mutex, so an identifier stays valid when the current engine
 * changes. Global values and keywords belong to the current engine and are accessed without a
 * lock.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderState.h"

namespace engine {
namespace {

// The two containers mirror each other: names[id] is the name that ids maps to id. Entries are
// only ever added, to both under the mutex, so identifiers run from 0 without gaps.
struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on first use, so identifiers can be requested even while other files' static objects are
// being initialised.
PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

ShaderGlobals& Globals() { return Engine::Current().GetRender().globals; }

}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    // The candidate identifier is the index push_back is about to fill. On an empty table "_Alpha"
    // gets 0 and "_SkyTint" gets 1; asking for "_Alpha" again adds nothing and returns 0.
    auto [it, added] = table.ids.try_emplace(name, static_cast<int>(table.names.size()));
    if (added) table.names.push_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string unknown;
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return unknown;
    return table.names[static_cast<std::size_t>(id)];
}

// Each value type has its own map, so a colour and a float set under the same identifier exist
// side by side.
void Shader::SetGlobalColor(int id, const Color& value) { Globals().properties.colors[id] = value; }
void Shader::SetGlobalFloat(int id, float value) { Globals().properties.floats[id] = value; }
void Shader::SetGlobalVector(int id, const Vector4& value) { Globals().properties.vectors[id] = value; }

Color Shader::GetGlobalColor(int id) {
    const auto& colors = Globals().properties.colors;
    // Looked up with find because operator[] would insert an entry, and HasGlobal would then
    // report a value nobody set.
    auto it = colors.find(id);
    return it == colors.end() ? Color{0, 0, 0, 0} : it->second;
}

float Shader::GetGlobalFloat(int id) {
    const auto& floats = Globals().properties.floats;
    auto it = floats.find(id);
    return it == floats.end() ? 0.0f : it->second;
}

Vector4 Shader::GetGlobalVector(int id) {
    const auto& vectors = Globals().properties.vectors;
    auto it = vectors.find(id);
    return it == vectors.end() ? Vector4{0, 0, 0, 0} : it->second;
}

bool Shader::HasGlobal(int id) { return Globals().properties.Has(id); }

void Shader::EnableKeyword(const std::string& keyword) { Globals().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { Globals().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return Globals().keywords.contains(keyword); }

}  // namespace engine
