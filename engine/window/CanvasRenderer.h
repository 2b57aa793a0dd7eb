#pragma once

namespace engine {

class GpuTextures;

// Draws the UI canvas over the world.
class CanvasRenderer {
public:
    explicit CanvasRenderer(GpuTextures& textures) : _textures(textures) {}
    void Draw(int drawableWidth, int drawableHeight);

private:
    GpuTextures& _textures;
};

}  // namespace engine
