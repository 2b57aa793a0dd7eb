#pragma once
#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextPainter.h"

namespace engine {

// Glyphs of the game's fonts baked into one texture with stb_truetype: DejaVu
// Sans from data/fonts/ for Latin, Cyrillic and Greek, a Hangul font (Nanum
// Gothic, from data/fonts/ or the system) for Korean. The glyphs the shipped
// texts use are baked at start; others are added the first time they are drawn.
// The texture holds coverage in red; it is sampled as white with that alpha. It starts a
// few rows of glyphs high and doubles in height when a glyph no longer fits, up to square.
class GlyphAtlas {
public:
    struct Glyph {
        // In baked pixels, relative to the pen on the baseline, y growing downwards.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Texture coordinates at the atlas's height now: a taller atlas rescales every v.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool visible = false;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Loads the fonts; false (logged) when no font is found. A font that does not check out is
    // refused with a line and the next one is tried.
    bool Load(const std::filesystem::path& dataRoot);
    // Whether a TrueType file's tables lie inside its bytes, so the font reader (which trusts every
    // offset) never reads outside them; why not, otherwise.
    static bool FontChecksOut(const std::vector<unsigned char>& data, std::string& why);
    bool Loaded() const { return !_fonts.empty(); }
    // Lets go of the font files' bytes: what was baked stays, with every advance measured so
    // far. A code point seen for the first time reads the files again, until the next release.
    void ReleaseFonts();
    std::size_t HeldFontBytes() const;
    // Bakes these code points now, then grows while fewer than kFreeRowsAfterBake rows are free.
    void Bake(const std::vector<char32_t>& codepoints);
    const Glyph& Get(char32_t codepoint);
    // Horizontal advance at a font size (pixel height), from the font's metrics.
    float Advance(char32_t codepoint, float fontSize) const;
    // One line of text drawn from the baked glyphs into a mask pixelHeight high (for signs in the
    // world): each glyph's coverage scaled from the baked size with bilinear filtering.
    TextPainter::Mask PaintLine(std::string_view text, float pixelHeight);
    // Distance from a line's top to its baseline, as a fraction of the font size.
    float AscentFraction() const { return _ascentFraction; }
    float BakedSize() const { return kBakeSize; }
    // Uploads what was baked since the last call, only the region that changed and its
    // part of each smaller mipmap level; binds nothing else. After the atlas grew, the
    // same texture takes the new size and everything is sent once.
    GLuint Texture();
    std::size_t GlyphCount() const { return _glyphs.size(); }
    // Texels sent by the last call of Texture() that sent any, over all levels.
    std::size_t LastUploadTexels() const { return _lastUploadTexels; }
    // The atlas's coverage at a mipmap level (0 the baked glyphs), as the texture holds it
    // after Texture(): LevelWidth(level) x LevelHeight(level) pixels, rows top first.
    const std::vector<unsigned char>& Level(int level) const { return _levels[static_cast<std::size_t>(level)]; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    int LevelWidth(int level) const { return std::max(1, kWidth >> level); }
    int LevelHeight(int level) const { return std::max(1, _height >> level); }
    static constexpr int Width() { return kWidth; }
    int Height() const { return _height; }
    static constexpr int kFirstHeight = 256;
    static constexpr int kMaxHeight = 2048;
    static constexpr int kFreeRowsAfterBake = 128;
    // Rows from the top down to the lowest glyph's bottom.
    int UsedRows() const { return _usedRows; }

private:
    struct Font;
    static std::unique_ptr<Font> ReadFont(const std::filesystem::path& path);
    // Reads a released font's file again; false (logged once) when it no longer checks out.
    static bool Hold(Font& font);
    // Which font draws a code point (-1: none) and its advance per pixel of font size, found
    // once: the fallback font is read on the first miss.
    struct Metric {
        int font = -1;
        float advance = 0;
    };
    const Metric& MetricOf(char32_t codepoint) const;
    void LoadFallback() const;
    static constexpr int kWidth = 2048;
    static constexpr float kBakeSize = 48;
    static constexpr int kPadding = 2;
    // Doubles the height (false at the largest): the new rows are empty, the glyphs stay put.
    bool Grow();
    void MakeLevels();

    mutable std::vector<std::unique_ptr<Font>> _fonts;
    mutable std::filesystem::path _fallbackPath;  // the Hangul font, until first needed
    mutable std::unordered_map<char32_t, Metric> _metrics;
    // Every mipmap level kept here too: a new glyph recomputes and uploads only its own
    // region of each, where generating the mipmaps on the GPU would redo the whole texture.
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        void Add(int ax0, int ay0, int ax1, int ay1);
        // The same texels at the next level, width x height texels.
        Region Halved(int width, int height) const;
    };
    void UpdateLevels(Region region);
    std::vector<std::vector<unsigned char>> _levels;  // [0] is what the glyphs are baked into
    Region _changed;
    std::size_t _lastUploadTexels = 0;
    struct PackState;
    std::unique_ptr<PackState> _pack;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _ascentFraction = 0.8f;
    int _height = kFirstHeight;
    int _usedRows = 0;
    GLuint _texture = 0;
    int _textureHeight = 0;  // the height the texture's storage has; 0 before the first upload
    bool _fullLogged = false;
};

}  // namespace engine
