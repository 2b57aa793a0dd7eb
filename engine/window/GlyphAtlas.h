#pragma once
#include <epoxy/gl.h>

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
// The texture holds coverage in red; it is sampled as white with that alpha.
class GlyphAtlas {
public:
    struct Glyph {
        // In baked pixels, relative to the pen on the baseline, y growing downwards.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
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
    // Bakes these code points now.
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
    // part of each smaller mipmap level; binds nothing else.
    GLuint Texture();
    std::size_t GlyphCount() const { return _glyphs.size(); }
    // Texels sent by the last call of Texture() that sent any, over all levels.
    std::size_t LastUploadTexels() const { return _lastUploadTexels; }
    // The atlas's coverage at a mipmap level (0 the baked glyphs), as the texture holds it
    // after Texture(): kSize >> level pixels a side.
    const std::vector<unsigned char>& Level(int level) const { return _levels[static_cast<std::size_t>(level)]; }
    static constexpr int Size() { return kSize; }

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
    static constexpr int kSize = 2048;
    static constexpr float kBakeSize = 48;

    mutable std::vector<std::unique_ptr<Font>> _fonts;
    mutable std::filesystem::path _fallbackPath;  // the Hangul font, until first needed
    mutable std::unordered_map<char32_t, Metric> _metrics;
    // Every mipmap level kept here too: a new glyph recomputes and uploads only its own
    // region of each, where generating the mipmaps on the GPU would redo the whole texture.
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        void Add(int ax0, int ay0, int ax1, int ay1);
        Region Halved(int side) const;  // the same texels at the next level, side texels a side
    };
    void UpdateLevels(Region region);
    std::vector<std::vector<unsigned char>> _levels;  // [0] is what the glyphs are baked into
    Region _changed;
    std::size_t _lastUploadTexels = 0;
    struct PackState;
    std::unique_ptr<PackState> _pack;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _ascentFraction = 0.8f;
    GLuint _texture = 0;
    bool _uploadedOnce = false;
    bool _fullLogged = false;
};

}  // namespace engine
