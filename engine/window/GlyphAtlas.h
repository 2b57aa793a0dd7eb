#pragma once
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

    // Loads the fonts; false (logged) when no font is found.
    bool Load(const std::filesystem::path& dataRoot);
    bool Loaded() const { return !_fonts.empty(); }
    // Bakes these code points now.
    void Bake(const std::vector<char32_t>& codepoints);
    const Glyph& Get(char32_t codepoint);
    // Horizontal advance at a font size (pixel height), from the font's metrics.
    float Advance(char32_t codepoint, float fontSize) const;
    // Distance from a line's top to its baseline, as a fraction of the font size.
    float AscentFraction() const { return _ascentFraction; }
    float BakedSize() const { return kBakeSize; }
    // Uploads what was baked since the last call; binds nothing else.
    GLuint Texture();
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct Font;
    static std::unique_ptr<Font> ReadFont(const std::filesystem::path& path);
    // The font for a code point, reading the fallback font on the first miss.
    const Font* FontFor(char32_t codepoint) const;
    void LoadFallback() const;
    static constexpr int kSize = 2048;
    static constexpr float kBakeSize = 48;

    mutable std::vector<std::unique_ptr<Font>> _fonts;
    mutable std::filesystem::path _fallbackPath;  // the Hangul font, until first needed
    std::vector<unsigned char> _pixels;
    struct PackState;
    std::unique_ptr<PackState> _pack;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _ascentFraction = 0.8f;
    GLuint _texture = 0;
    bool _dirty = true;
    bool _fullLogged = false;
};

}  // namespace engine
