/*
 * Sets up image and render textures. The version number rises when pixels are stored or a render
 * texture is released, so a changed number tells a reader that its copy is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/app/Log.h"

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    _name = std::move(name);
    // Four bytes per pixel, so 2x3 needs 24. Negative sizes become 0 before the cast, which would
    // otherwise turn them into huge counts.
    const auto expected = static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        Log::Error("Texture " + _name + ": pixel data does not match its size; left empty");
        return;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    ++_version;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name) : _depthBits(depthBits) {
    _name = std::move(name);
    _width = std::max(1, width);
    _height = std::max(1, height);
    _wrapMode = TextureWrapMode::Clamp;
}

void RenderTexture::Release() {
    _created = false;
    ++_version;
}

}  // namespace engine
