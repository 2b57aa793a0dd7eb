/*
 * Stores and finds a material's values by integer property ID; the overloads taking a name turn it
 * into an ID and forward to the ID versions. The colour and main texture IDs are redirected to
 * their own fields, so access by name and through the dedicated accessors sees the same value.
 * Other values live in one map per type, and a getter that finds no entry returns zeros or null
 * without adding one.
 */
#include "engine/render/Material.h"

#include "engine/Engine.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {
int ColorId() {
    // The ID is looked up on the first call and kept for the rest of the run.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
// The values a shader reads beyond the colour and the main texture: the sea samples its
// reflection and, at glossy levels, is told where the sun is.
bool ShaderReads(const std::string& shader, int id) {
    static const int reflection = Shader::PropertyToID("_ReflectionTex");
    static const int lightDirection = Shader::PropertyToID("_LightDirection");
    return shader == "Water" && (id == reflection || id == lightDirection);
}
}  // namespace

std::shared_ptr<Texture> Material::MainTexture() const {
    // A texture set in code hides the named one. The name is looked up on each call and the result
    // is not stored here, so a change in what the name refers to is picked up.
    if (_mainTextureObject) return _mainTextureObject;
    // Without a current engine there is no render state to search, so the result is null.
    if (_mainTexture.empty() || !Engine::HasCurrent()) return nullptr;
    return Engine::Current().GetRender().FindTexture(_mainTexture);
}

bool Material::HasProperty(int id) const {
    // True does not mean a value was set: a declared property, or one listed for the shader, can
    // still read back as zero or null.
    return id == ColorId() || id == MainTexId() || _properties.Has(id) || _declared.contains(id) || ShaderReads(_shader, id);
}
bool Material::HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }

void Material::SetColor(int id, const Color& value) {
    if (id == ColorId())
        _color = value;
    else
        _properties.colors[id] = value;
}
void Material::SetColor(const std::string& name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }

Color Material::GetColor(int id) const {
    if (id == ColorId()) return _color;
    auto it = _properties.colors.find(id);
    return it == _properties.colors.end() ? Color{0, 0, 0, 0} : it->second;
}
Color Material::GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }

// Floats, vectors, colours and textures sit in separate maps, so setting a float under an ID
// leaves a vector under the same ID untouched.
void Material::SetFloat(int id, float value) { _properties.floats[id] = value; }
void Material::SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float Material::GetFloat(int id) const {
    auto it = _properties.floats.find(id);
    return it == _properties.floats.end() ? 0.0f : it->second;
}
float Material::GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }

void Material::SetVector(int id, const Vector4& value) { _properties.vectors[id] = value; }
void Material::SetVector(const std::string& name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
Vector4 Material::GetVector(int id) const {
    auto it = _properties.vectors.find(id);
    return it == _properties.vectors.end() ? Vector4{0, 0, 0, 0} : it->second;
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    // Setting the main texture to null uncovers the texture named in data, if there is one.
    if (id == MainTexId())
        _mainTextureObject = std::move(texture);
    else
        _properties.textures[id] = std::move(texture);
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    // Going through MainTexture keeps the fallback to the named texture.
    if (id == MainTexId()) return MainTexture();
    auto it = _properties.textures.find(id);
    return it == _properties.textures.end() ? nullptr : it->second;
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    return GetTexture(Shader::PropertyToID(name));
}

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
    const int id = Shader::PropertyToID(name);
    if (id == MainTexId())
        _mainTextureOffset = offset;
    else
        _textureOffsets[id] = offset;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    const int id = Shader::PropertyToID(name);
    if (id == MainTexId()) return _mainTextureOffset;
    auto it = _textureOffsets.find(id);
    return it == _textureOffsets.end() ? Vector2{0, 0} : it->second;
}

void Material::DeclareProperty(const std::string& name) { _declared.insert(Shader::PropertyToID(name)); }

}  // namespace engine
