#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlyphAtlas.h"

namespace engine {

class GpuTextures;
class Image;
class Text;
struct UiDrawItem;

// Draws the UI canvas over the world, in the canvas draw order (sorting
// overrides included): images with their sprites and fill types, text from the
// glyph atlas with sprite icons, canvas-group alpha, and scroll-view masks as
// scissor rectangles. All quads of a frame go into one buffer, drawn in runs
// that share a texture and a mask.
class CanvasRenderer {
public:
    explicit CanvasRenderer(GpuTextures& textures);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Draw(int drawableWidth, int drawableHeight);
    GlyphAtlas& Atlas() { return _atlas; }
    // Draw calls the last Draw issued: what batching saves shows here.
    std::size_t LastDrawCalls() const { return _drawCalls; }

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Vector4 color;
    };
    struct Batch {
        GLuint texture = 0;
        bool clipped = false;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    // Maps a point of an element's own rectangle (from its lower-left corner) to the screen.
    struct Frame {
        Vector2 origin;
        Vector2 alongX;  // per local unit
        Vector2 alongY;
        Vector2 Map(float x, float y) const { return origin + alongX * x + alongY * y; }
    };

    void AddImage(const UiDrawItem& item, const Image& image);
    void AddText(const UiDrawItem& item, const Text& text);
    void AddQuad(const UiDrawItem& item, GLuint texture, const std::array<Vector2, 4>& corners,
                 const std::array<Vector2, 4>& uvs, const Vector4& color);
    void AddTriangle(const UiDrawItem& item, GLuint texture, const Vector2* points, const Vector2* uvs, const Vector4& color);
    Batch& BatchFor(const UiDrawItem& item, GLuint texture);
    void BakeShippedTexts();

    GpuTextures& _textures;
    GlyphAtlas _atlas;
    GlProgram _program;
    GlProgram _flatProgram;
    GLuint _vao = 0, _vbo = 0;
    std::size_t _capacity = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::size_t _drawCalls = 0;
    bool _ready = false;
};

}  // namespace engine
