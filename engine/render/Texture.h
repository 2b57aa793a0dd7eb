#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };

// A texture the window uploads and samples. An image texture names a PNG under
// data/textures/ (loaded by the window) or carries its own RGBA pixels.
class Texture {
public:
    virtual ~Texture() = default;
    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    // Rises whenever the contents change, so the window knows to upload again.
    std::uint64_t Version() const { return _version; }
    virtual bool IsRenderTexture() const { return false; }

protected:
    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    std::uint64_t _version = 0;
};

class Texture2D : public Texture {
public:
    // An image loaded by the window from data/textures/<name>.png.
    explicit Texture2D(std::string name) { _name = std::move(name); }
    // An image made in code: width * height RGBA pixels, bottom row first.
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    bool HasPixels() const { return !_pixels.empty(); }

private:
    std::vector<std::uint8_t> _pixels;
};

// A texture cameras draw into. Headless it only keeps its size.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24, std::string name = "");
    bool IsRenderTexture() const override { return true; }
    int DepthBits() const { return _depthBits; }
    bool IsCreated() const { return _created; }
    void Create() { _created = true; }
    void Release();
    // Counts the renders into it (headless renders only count).
    std::uint64_t RenderCount() const { return _renderCount; }
    void MarkRendered() { ++_renderCount; ++_version; }

private:
    int _depthBits = 24;
    bool _created = false;
    std::uint64_t _renderCount = 0;
};

}  // namespace engine
