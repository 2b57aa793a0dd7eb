#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Math.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/serialization/Fields.h"

namespace engine {

// How a surface is drawn: a shader by name ("Standard" lit, "Unlit", "Water",
// "Sky"), a colour, a main texture with its offset and scale, and named values.
// In scene files: { "_shader", "_color", "_mainTexture": "name of data/textures/<name>.png
// or of a camera's target texture", "_mainTextureOffset", "_mainTextureScale" }.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    const std::string& ShaderName() const { return _shader; }
    void SetShaderName(std::string shader) { _shader = std::move(shader); }

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // The main texture: one set in code, else the one named in data (looked up at draw time).
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTextureObject = std::move(texture); }
    const std::string& MainTextureName() const { return _mainTexture; }
    Vector2 MainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { _mainTextureOffset = offset; }
    Vector2 MainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(Vector2 scale) { _mainTextureScale = scale; }

    // Named values; "_Color", "_MainTex" and the main texture's offset are the fields above.
    bool HasProperty(int id) const;
    bool HasProperty(const std::string& name) const;
    void SetColor(int id, const Color& value);
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const;
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value);
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const;
    void SetVector(int id, const Vector4& value);
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(int id) const;
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& name) const;
    // Declares a property the shader has, so HasProperty finds it before it is set.
    void DeclareProperty(const std::string& name);

    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }

    const ShaderProperties& Properties() const { return _properties; }

    FIELDS(Material, _shader, _color, _mainTexture, _mainTextureOffset, _mainTextureScale)

private:
    std::string _shader = "Standard";
    Color _color{1, 1, 1, 1};
    std::string _mainTexture;
    Vector2 _mainTextureOffset{0, 0};
    Vector2 _mainTextureScale{1, 1};
    std::shared_ptr<Texture> _mainTextureObject;
    ShaderProperties _properties;
    std::unordered_map<int, Vector2> _textureOffsets;
    std::unordered_set<int> _declared;
    std::unordered_set<std::string> _keywords;
};

}  // namespace engine
