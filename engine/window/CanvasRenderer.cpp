/*
 * Turns the UI system's draw list into one buffer of coloured, textured triangles and draws it
 * over the window. Draw walks the items in order and hands images to AddImage and labels to
 * AddText; both reach the shared vertex list through AddQuad or AddTriangle, which extend the last
 * batch while texture and mask stay the same. Positions are in pixels from the lower-left corner
 * with y upward, and the vertex shader turns them into clip space. The constructor needs a current
 * GL context. The glyph atlas it loads also serves text measuring and world signs, until the
 * destructor takes those hooks back.
 */
#include "engine/window/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/GpuTextures.h"

namespace engine {
namespace {

// Textures are kept bottom row first, as GL reads them, while a sprite's rectangle counts from the
// sheet's top: the rows flip, so a sprite from any row of a sheet shows itself the right way up.
void SpriteUvs(const Sprite& sprite, int width, int height, Vector2& uvMin, Vector2& uvMax) {
    // On a 256 by 128 sheet, a sprite at (64, 0) of size 32 by 32 gets u from 0.25 to 0.375 and v
    // from 0.75 to 1: the sheet's top row ends up at v = 1.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    uvMin = {sprite.rect.x / w, 1 - (sprite.rect.y + sprite.rect.height) / h};
    uvMax = {(sprite.rect.x + sprite.rect.width) / w, 1 - sprite.rect.y / h};
}

// Pixel 0 maps to -1 and uScreen to +1 on each axis, so x = 480 on a 1920 pixel wide screen lands
// at -0.5.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vertex colour tints the texel and scales its alpha, which lets one program serve sprites and
// glyphs alike.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Panels, bars and backgrounds without a sprite: their colour alone, sampling nothing.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr float kPi = 3.14159265358979f;

Vector4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// The local frame of an element: its rectangle's corners on the screen. A
// rectangle with no area (a label sized by its text) takes the canvas's scale.
template <class FrameT>
bool FrameOf(const UiDrawItem& item, const Rect& local, FrameT& frame, bool allowEmpty) {
    // Corner 0 is the local origin, corner 3 lies along the width and corner 1 along the height.
    // Dividing by the local size gives pixels per local unit, rotation included: 200 units that
    // cover 300 pixels make alongX 1.5 long.
    frame.origin = item.corners[0];
    if (local.width > 0 && local.height > 0) {
        frame.alongX = (item.corners[3] - item.corners[0]) / local.width;
        frame.alongY = (item.corners[1] - item.corners[0]) / local.height;
        return true;
    }
    // AddImage passes false, as a rectangle without area has nothing to fill; AddText passes true,
    // because its glyphs bring their own size.
    if (!allowEmpty) return false;
    float scale = 1;
    if (item.sortingCanvas)
        if (Canvas* root = item.sortingCanvas->RootCanvas()) scale = root->ScaleFactor();
    frame.alongX = {scale, 0};
    frame.alongY = {0, scale};
    return true;
}

// The point where a ray from centre at angle leaves the unit square [0,1]^2.
Vector2 EdgePoint(Vector2 centre, float angle) {
    // The ray meets each side at some distance along direction, and the nearest one is where it
    // leaves. From (0.5, 0.5) at 45 degrees both the right and the top side lie at 0.707, which
    // gives the corner (1, 1). A component within 1e-6 of zero is skipped: that ray runs along the
    // side, and the division would give a huge or meaningless distance.
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    float best = 1e9f;
    if (direction.x > 1e-6f) best = std::min(best, (1 - centre.x) / direction.x);
    if (direction.x < -1e-6f) best = std::min(best, -centre.x / direction.x);
    if (direction.y > 1e-6f) best = std::min(best, (1 - centre.y) / direction.y);
    if (direction.y < -1e-6f) best = std::min(best, -centre.y / direction.y);
    if (best > 1e8f) best = 0;
    // Rounding in the sine and cosine can put the point a hair outside the square, where it would
    // sample the sheet beyond the sprite.
    return glm::clamp(centre + direction * best, Vector2(0), Vector2(1));
}

}  // namespace

// When either program fails to build, _ready stays false and Draw does nothing. A missing atlas is
// milder: the renderer still becomes ready, images are drawn, and AddText returns at once.
CanvasRenderer::CanvasRenderer(GpuTextures& textures) : _textures(textures) {
    if (!_program.Build("canvas", kVertex, kFragment) || !_flatProgram.Build("canvas-flat", kVertex, kFlatFragment)) return;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound at that moment, so _vbo has to be bound first.
    // Locations 0, 1 and 2 must match the layout lines in kVertex, and the component counts the
    // fields of Vertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    if (Engine::HasCurrent() && _atlas.Load(Assets::Root())) {
        BakeShippedTexts();
        // Text is laid out with the real font from now on.
        TextMetrics::SetGlyphAdvance(
            [this](char32_t codepoint, float fontSize, bool bold) { return _atlas.Advance(codepoint, fontSize) * (bold ? 1.05f : 1.0f); });
        // Signs in the world are written with the same glyphs.
        TextPainter::Install([this](std::string_view text, float pixelHeight) { return _atlas.PaintLine(text, pixelHeight); });
    }
    _ready = true;
}

// Both hooks capture this and read _atlas, so they are taken back before the atlas is destroyed;
// they were installed only if it had loaded. The GL names need the context to be current still.
// After a failed build they are 0, which GL ignores.
CanvasRenderer::~CanvasRenderer() {
    if (_atlas.Loaded()) {
        TextMetrics::SetGlyphAdvance(nullptr);
        TextPainter::Install(nullptr);
    }
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
}

// Gathers the distinct characters first and bakes them in one call, so that ordinary texts do not
// add glyphs in the middle of a frame's layout. The set drops duplicates and hands them over in
// ascending order.
void CanvasRenderer::BakeShippedTexts() {
    // Printable ASCII and Latin-1, then whatever the shipped data files write.
    std::set<char32_t> codepoints;
    // 0x7F and the range 0x80 to 0x9F are control characters with nothing to draw, hence the gap
    // between the two loops.
    for (char32_t c = 0x20; c < 0x7F; ++c) codepoints.insert(c);
    for (char32_t c = 0xA0; c < 0x100; ++c) codepoints.insert(c);
    // A failure to open the folder or to step through it ends the scan instead of throwing, and
    // the characters found so far are still baked.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(Assets::Root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::ifstream file(it->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        for (std::size_t i = 0; i < text.size();) {
            // NextCodepoint moves i past the character it read, which is why the loop has no step
            // of its own.
            const char32_t codepoint = TextMetrics::NextCodepoint(text, i);
            // ASCII is in the set already, and 0xFFFD is the Unicode replacement character for
            // bytes that could not be decoded, not a character of the text. The limit of 4000
            // bounds the size of the bake.
            if (codepoint >= 0x80 && codepoint != 0xFFFD && codepoints.size() < 4000) codepoints.insert(codepoint);
        }
    }
    _atlas.Bake(std::vector<char32_t>(codepoints.begin(), codepoints.end()));
    Log::Info("Glyph atlas: " + std::to_string(_atlas.GlyphCount()) + " glyphs baked");
    // Every text the game ships is baked: the font files are read again only for a character
    // none of them has.
    _atlas.ReleaseFonts();
}

// Only the last batch may be extended: joining an earlier one would draw this item beneath
// whatever came in between. Atlas, white, atlas therefore makes three batches. The returned
// reference holds until the next batch is added.
CanvasRenderer::Batch& CanvasRenderer::BatchFor(const UiDrawItem& item, GLuint texture) {
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        // The rectangles are compared only for clipped items, since an unclipped one does not use
        // its clip.
        if (last.texture == texture && last.clipped == item.clipped && (!item.clipped || last.clip == item.clip)) return last;
    }
    Batch batch;
    batch.texture = texture;
    batch.clipped = item.clipped;
    batch.clip = item.clip;
    // The batch covers a contiguous range from here on, so the caller has to append its vertices
    // right away and raise count by the same number.
    batch.first = _vertices.size();
    _batches.push_back(batch);
    return _batches.back();
}

// Corners and uvs run in the same order round the quad: lower left, upper left, upper right, lower
// right. The two triangles share the diagonal from corner 0 to corner 2.
void CanvasRenderer::AddQuad(const UiDrawItem& item, GLuint texture, const std::array<Vector2, 4>& corners,
                             const std::array<Vector2, 4>& uvs, const Vector4& color) {
    // Leaving before BatchFor matters: an invisible element then neither adds an empty batch nor
    // splits a run that could have gone on.
    if (color.a <= 0) return;
    Batch& batch = BatchFor(item, texture);
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) _vertices.push_back({corners[static_cast<std::size_t>(i)], uvs[static_cast<std::size_t>(i)], color});
    batch.count += 6;
}

// Takes one slice of a radial fill; points and uvs must each hold three entries in matching order.
void CanvasRenderer::AddTriangle(const UiDrawItem& item, GLuint texture, const Vector2* points, const Vector2* uvs,
                                 const Vector4& color) {
    if (color.a <= 0) return;
    Batch& batch = BatchFor(item, texture);
    for (int i = 0; i < 3; ++i) _vertices.push_back({points[i], uvs[i], color});
    batch.count += 3;
}

// Finds the texture and its coordinates, shrinks the frame if the aspect is kept, then adds one
// quad for a plain or straight fill, or a fan of triangles for a radial one. Shapes are worked out
// in fractions of the rectangle, and uvAt and pointAt apply the same fraction to picture and
// screen, so a fill cuts the picture rather than squeezing it.
void CanvasRenderer::AddImage(const UiDrawItem& item, const Image& image) {
    const RectTransform* rectTransform = image.GetRectTransform();
    if (!rectTransform) return;
    const Rect local = rectTransform->GetRect();
    Frame frame;
    if (!FrameOf(item, local, frame, false)) return;
    const Vector4 color = ToVector(image.DrawColor());

    // An image without a sprite keeps the white texture, which Draw recognises and draws with the
    // flat program.
    GLuint texture = _textures.White();
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (const Sprite* sprite = image.GetSprite()) {
        int width = 0, height = 0;
        texture = _textures.SampledFile(sprite->texture, &width, &height);
        // Without a known size the coordinates stay at the whole texture, which also avoids
        // dividing by zero in SpriteUvs.
        if (width > 0 && height > 0 && sprite->rect.width > 0 && sprite->rect.height > 0) {
            SpriteUvs(*sprite, width, height, uvMin, uvMax);
        }
        if (image.PreserveAspect() && sprite->rect.width > 0 && sprite->rect.height > 0) {
            // Fit the sprite inside the rectangle, centred.
            const float aspect = sprite->rect.width / sprite->rect.height;
            if (local.width / local.height > aspect) {
                // A square sprite in a 200 by 100 rectangle gets width 100: the origin moves 50
                // units right and alongX is halved. The origin has to move first, while alongX
                // still counts unshrunk units.
                const float width = local.height * aspect;
                frame.origin = frame.Map((local.width - width) * 0.5f, 0);
                frame.alongX *= width / local.width;
            } else {
                // The same for a rectangle too tall: a square sprite in 100 by 200 is drawn 100
                // high, starting 50 units up.
                const float height = local.width / aspect;
                frame.origin = frame.Map(0, (local.height - height) * 0.5f);
                frame.alongY *= height / local.height;
            }
        }
    }
    auto uvAt = [&](Vector2 fraction) { return uvMin + (uvMax - uvMin) * fraction; };
    auto pointAt = [&](Vector2 fraction) { return frame.Map(fraction.x * local.width, fraction.y * local.height); };

    const bool filled = image.Type() == ImageType::Filled;
    // A fill amount that is not a finite number counts as empty, so it cannot reach the angles
    // below.
    const float amount = std::isfinite(image.FillAmount()) ? Math::Clamp01(image.FillAmount()) : 0.0f;
    if (filled && amount <= 0) return;
    if (!filled || image.GetFillMethod() == FillMethod::Horizontal || image.GetFillMethod() == FillMethod::Vertical) {
        Vector2 from{0, 0}, to{1, 1};
        if (filled) {
            const Rect shown = image.FilledRect();
            // FilledRect shares local's coordinates, so the local corner is subtracted first. With
            // local x -50 and width 100, a shown part from -50 to -25 becomes the fractions 0 to
            // 0.25.
            from = {(shown.x - local.x) / local.width, (shown.y - local.y) / local.height};
            to = {(shown.x + shown.width - local.x) / local.width, (shown.y + shown.height - local.y) / local.height};
        }
        AddQuad(item, texture, {pointAt(from), pointAt({from.x, to.y}), pointAt(to), pointAt({to.x, from.y})},
                {uvAt(from), uvAt({from.x, to.y}), uvAt(to), uvAt({to.x, from.y})}, color);
        return;
    }

    // Radial fills sweep from the origin around a centre, in the unit square of the rectangle.
    const int origin = std::clamp(image.FillOriginIndex(), 0, 3);
    Vector2 centre{0.5f, 0.5f};
    float start = 0, sweep = 0;
    const bool clockwise = image.FillClockwise();
    switch (image.GetFillMethod()) {
    case FillMethod::Radial90: {
        const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, then clockwise
        centre = corners[origin];
        // The direction to the middle of the square halves the quarter turn, and the sweep starts
        // 45 degrees to one side of it. From the bottom-left corner inward is 45 degrees, so a
        // clockwise fill starts at 90 degrees, up the left side, and ends at 0.
        const float inward = std::atan2(0.5f - centre.y, 0.5f - centre.x);
        start = inward + (clockwise ? kPi / 4 : -kPi / 4);
        sweep = kPi / 2;
        break;
    }
    case FillMethod::Radial180: {
        const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        centre = edges[origin];
        // Here inward is square to the edge and the sweep starts 90 degrees away: from the bottom
        // edge clockwise it runs from 180 degrees to 0, left to right over the top.
        const float inward = std::atan2(0.5f - centre.y, 0.5f - centre.x);
        start = inward + (clockwise ? kPi / 2 : -kPi / 2);
        sweep = kPi;
        break;
    }
    // The remaining fill method turns fully round the middle of the rectangle, starting toward the
    // chosen side.
    default: {
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        start = starts[origin];
        sweep = 2 * kPi;
        break;
    }
    }
    // With y upward angles grow counter-clockwise, so a clockwise sweep subtracts. A full-turn
    // fill from the top, clockwise at amount 0.25, goes from 90 degrees to 0.
    const float end = start + (clockwise ? -1.0f : 1.0f) * sweep * amount;
    // Steps of at most 3 degrees, plus the square's corners so the edges stay straight.
    std::vector<float> angles;
    // A quarter turn takes about 30 steps. At least one is kept, because steps is a divisor below
    // and a tiny sweep still needs two angles.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / (3 * kPi / 180))));
    for (int i = 0; i <= steps; ++i) angles.push_back(start + (end - start) * static_cast<float>(i) / static_cast<float>(steps));
    const Vector2 squareCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float low = std::min(start, end), high = std::max(start, end);
    for (const Vector2& corner : squareCorners) {
        if (corner == centre) continue;
        // The arctangent lies between -180 and 180 degrees while the sweep may reach beyond, so
        // the angle is moved into the full turn that begins at low. For a whole clockwise turn
        // from the top low is -270, and the top-left corner at 135 becomes -225.
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        while (angle < low) angle += 2 * kPi;
        while (angle - 2 * kPi >= low) angle -= 2 * kPi;
        // A corner exactly at either end is already among the steps; adding it again would make a
        // triangle without area.
        if (angle > low && angle < high) angles.push_back(angle);
    }
    // The corners were appended after the steps; sorted, neighbouring angles bound neighbouring
    // slices, with no overlap to show through a translucent colour.
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = EdgePoint(centre, angles[i]), b = EdgePoint(centre, angles[i + 1]);
        const Vector2 points[3] = {pointAt(centre), pointAt(a), pointAt(b)};
        const Vector2 uvs[3] = {uvAt(centre), uvAt(a), uvAt(b)};
        AddTriangle(item, texture, points, uvs, color);
    }
}

// Works in two rounds: the runs are first split into lines and measured, then placed, because
// alignment needs each line's width and the block's height before the first glyph. Positions are
// local units from the lower-left corner. Lines break only at newline characters; nothing is
// wrapped to the rectangle's width.
void CanvasRenderer::AddText(const UiDrawItem& item, const Text& text) {
    const RectTransform* rectTransform = text.GetRectTransform();
    if (!rectTransform || !_atlas.Loaded()) return;
    const Rect local = rectTransform->GetRect();
    Frame frame;
    if (!FrameOf(item, local, frame, true)) return;
    const Color base = text.DrawColor();
    const float fontSize = text.FontSize();

    // Lines of pieces: a stretch of one run's text, or one sprite.
    struct Piece {
        // Piece points into the label's run and text, which have to stay unchanged until the
        // layout is done.
        const TextRun* run;
        std::string_view text;
        float size;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float size = 0;
    };
    std::vector<Line> lines(1);
    // A run's own size wins over its scale: in a label of size 20 a scale of 1.5 gives 30, while a
    // run set to 12 stays at 12.
    auto sizeOf = [&](const TextRun& run) { return run.size ? *run.size : fontSize * run.sizeScale; };
    for (const TextRun& run : text.Runs()) {
        const float size = sizeOf(run);
        if (run.IsSprite()) {
            // A sprite takes a square as wide and as high as the text size of its run.
            lines.back().pieces.push_back({&run, {}, size});
            lines.back().width += size;
            lines.back().size = std::max(lines.back().size, size);
            continue;
        }
        std::string_view rest = run.text;
        while (true) {
            const std::size_t newline = rest.find('\n');
            // "a\nb" gives the piece "a", a new line and the piece "b". A newline at the end
            // leaves an empty piece behind, which keeps the blank line's height.
            const std::string_view part = rest.substr(0, newline);
            lines.back().pieces.push_back({&run, part, size});
            lines.back().width += TextMetrics::Width(part, size, run.bold);
            lines.back().size = std::max(lines.back().size, size);
            if (newline == std::string_view::npos) break;
            lines.emplace_back();
            lines.back().size = size;
            rest = rest.substr(newline + 1);
        }
    }
    float total = 0;
    for (Line& line : lines) {
        // A label without runs still has one line and no size for it; it takes the label's own.
        if (line.size <= 0) line.size = fontSize;
        total += TextMetrics::LineHeight(line.size);
    }
    const int alignment = static_cast<int>(text.Alignment());
    // The nine alignments count row by row: 5 is row 1, column 2, the middle right.
    const int row = alignment / 3, column = alignment % 3;  // row 0 upper; column 0 left
    // Measured upward from the bottom edge. In a height of 100, a block 40 high starts at 100, 70
    // or 40 for upper, middle and lower.
    float top = row == 0 ? local.height : row == 1 ? (local.height + total) * 0.5f : total;

    const GLuint atlas = _atlas.Texture();
    const float bake = _atlas.BakedSize();
    const SpriteSheet* sheet = nullptr;
    bool sheetLooked = false;
    for (const Line& line : lines) {
        const float lineHeight = TextMetrics::LineHeight(line.size);
        // Half of the line's spare height goes above the text, then the ascent. With size 20, line
        // height 24 and an ascent of 0.8, the baseline lies 2 + 16 = 18 below top.
        const float baseline = top - (lineHeight - line.size) * 0.5f - line.size * _atlas.AscentFraction();
        float pen = column == 0 ? 0 : column == 1 ? (local.width - line.width) * 0.5f : local.width - line.width;
        for (const Piece& piece : line.pieces) {
            const TextRun& run = *piece.run;
            Color color = run.color ? *run.color : base;
            // A run's colour replaces the label's, but the label's alpha still applies, so
            // coloured words fade together with the rest.
            if (run.color) color.a *= base.a;
            const Vector4 rgba = ToVector(color);
            if (run.IsSprite()) {
                // The sheet is looked up at the label's first sprite and not again; sheetLooked
                // remembers the attempt even when no sheet was found.
                if (!sheetLooked) {
                    sheet = text.SpriteSheetName().empty() ? nullptr : SpriteLibrary::Current().Sheet(text.SpriteSheetName());
                    sheetLooked = true;
                }
                // An index of 0 or more wins over the name. A sprite that is not found draws
                // nothing, yet the pen still moves on by its width, as the line was measured with
                // it.
                const Sprite* sprite = !sheet ? nullptr : run.spriteIndex >= 0 ? sheet->At(run.spriteIndex) : sheet->Find(run.spriteName);
                if (sprite) {
                    int width = 0, height = 0;
                    const GLuint texture = _textures.SampledFile(sprite->texture, &width, &height);
                    Vector2 uvMin{0, 0}, uvMax{1, 1};
                    if (width > 0 && height > 0 && sprite->rect.width > 0) {
                        SpriteUvs(*sprite, width, height, uvMin, uvMax);
                    }
                    // The icon reaches a fifth of its size below the baseline, like a letter with
                    // a descender: at size 20, from 4 below to 16 above.
                    const float bottom = baseline - piece.size * 0.2f;
                    // Icons keep their own colours and take just the label's alpha.
                    const Vector4 white{1, 1, 1, base.a};
                    AddQuad(item, texture,
                            {frame.Map(pen, bottom), frame.Map(pen, bottom + piece.size),
                             frame.Map(pen + piece.size, bottom + piece.size), frame.Map(pen + piece.size, bottom)},
                            {uvMin, Vector2{uvMin.x, uvMax.y}, uvMax, Vector2{uvMax.x, uvMin.y}}, white);
                }
                pen += piece.size;
                continue;
            }
            const float scale = piece.size / bake;
            const float slant = run.italic ? 0.2f : 0.0f;
            for (std::size_t i = 0; i < piece.text.size();) {
                const char32_t codepoint = TextMetrics::NextCodepoint(piece.text, i);
                const GlyphAtlas::Glyph& glyph = _atlas.Get(codepoint);
                if (glyph.visible) {
                    const float left = pen + glyph.x0 * scale, right = pen + glyph.x1 * scale;
                    // Glyph offsets grow downward from the baseline while local y grows upward,
                    // hence the subtraction.
                    const float upper = baseline - glyph.y0 * scale, lower = baseline - glyph.y1 * scale;
                    // The shift follows the height over the baseline: 15 units above moves 3 to
                    // the right, and parts below move left, so the letter leans about its
                    // baseline.
                    const float upperShift = (upper - baseline) * slant, lowerShift = (lower - baseline) * slant;
                    const std::array<Vector2, 4> uvs{Vector2{glyph.u0, glyph.v1}, Vector2{glyph.u0, glyph.v0},
                                                     Vector2{glyph.u1, glyph.v0}, Vector2{glyph.u1, glyph.v1}};
                    const int passes = run.bold ? 2 : 1;
                    for (int pass = 0; pass < passes; ++pass) {
                        // Bold is the same glyph drawn twice, the second time 4 percent of the
                        // size to the right: 1 unit at size 25.
                        const float dx = pass * piece.size * 0.04f;
                        AddQuad(item, atlas,
                                {frame.Map(left + lowerShift + dx, lower), frame.Map(left + upperShift + dx, upper),
                                 frame.Map(right + upperShift + dx, upper), frame.Map(right + lowerShift + dx, lower)},
                                uvs, rgba);
                    }
                }
                // The same measure that gave line.width; if the two differed, centred and
                // right-aligned lines would drift off their place.
                pen += TextMetrics::Advance(codepoint, piece.size, run.bold);
            }
        }
        top -= lineHeight;
    }
}

// Needs the window's context to be current. Blending and the scissor are off again and depth
// writes on when it has drawn, but depth test and face culling stay off, so a pass that needs them
// must enable them itself.
void CanvasRenderer::Draw(int drawableWidth, int drawableHeight) {
    _drawCalls = 0;
    if (!_ready || !Engine::HasCurrent()) return;
    UiSystem& ui = UiSystem::Current();
    if (ui.Canvases().empty()) return;
    const std::vector<UiDrawItem>& items = ui.DrawList();
    // A glyph that made the atlas taller changed the texture coordinates of the texts laid out
    // before it: lay the frame out once more (everything it shows is baked by then).
    for (int pass = 0; pass < 2; ++pass) {
        const int atlasHeight = _atlas.Height();
        _vertices.clear();
        _batches.clear();
        for (const UiDrawItem& item : items) {
            const Graphic* graphic = item.graphic.Get();
            if (!graphic) continue;
            if (const auto* image = graphic->As<Image>())
                AddImage(item, *image);
            else if (const auto* label = graphic->As<Text>())
                AddText(item, *label);
        }
        // The height stays the same in an ordinary frame, and one pass is enough.
        if (_atlas.Height() == atlasHeight) break;
    }
    // A character first seen this frame may have read the font files again.
    _atlas.ReleaseFonts();
    if (_vertices.empty()) return;
    // The atlas may have grown while the texts were laid out.
    _atlas.Texture();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Everything lies at the same depth, so the order of drawing alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The alpha channel gathers coverage separately: half over half gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _flatProgram.Use();
    // A uniform is set on the program in use, so each one gets the size after its own Use. The
    // textured program comes last, which is what flat = false below stands for.
    glUniform2f(_flatProgram.Uniform("uScreen"), static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    _program.Use();
    glUniform2f(_program.Uniform("uScreen"), static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    glUniform1i(_program.Uniform("uTexture"), 0);
    bool flat = false;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    if (bytes > _capacity) {
        // Doubling keeps a slowly growing interface from reallocating each frame; the buffer never
        // shrinks.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    for (const Batch& batch : _batches) {
        if (batch.count == 0) continue;
        if (batch.clipped) {
            // Within the screen before the casts: a broken layout may give any number.
            auto pixel = [](float value, int limit) {
                return std::isfinite(value) ? static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit))) : 0;
            };
            // Rounded outward, so partly covered pixels stay visible: a mask from 10.4 to 30.6
            // becomes 10 to 31.
            const int x = pixel(std::floor(batch.clip.x), drawableWidth), y = pixel(std::floor(batch.clip.y), drawableHeight);
            const int right = pixel(std::ceil(batch.clip.x + batch.clip.width), drawableWidth);
            const int top = pixel(std::ceil(batch.clip.y + batch.clip.height), drawableHeight);
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative size. A mask wholly off the screen becomes an empty box and
            // hides its batch.
            glScissor(x, y, std::max(0, right - x), std::max(0, top - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // On a software renderer a texture fetch is a large part of a fragment's cost.
        const bool untextured = batch.texture == _textures.White();
        // The program changes only where textured and untextured batches meet.
        if (untextured != flat) {
            (untextured ? _flatProgram : _program).Use();
            flat = untextured;
        }
        if (!untextured) glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++_drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
