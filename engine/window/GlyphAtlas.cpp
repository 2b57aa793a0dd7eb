#include "engine/window/GlyphAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <system_error>

#include "engine/app/Log.h"

namespace engine {

struct GlyphAtlas::Font {
    std::string name;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

struct GlyphAtlas::PackState {
    stbtt_pack_context context{};
    bool begun = false;
};

GlyphAtlas::GlyphAtlas() : _pack(std::make_unique<PackState>()) {}

GlyphAtlas::~GlyphAtlas() {
    if (_pack->begun) stbtt_PackEnd(&_pack->context);
    if (_texture) glDeleteTextures(1, &_texture);
}

namespace {
// The whole file in one block of its size (reading it through a stream iterator
// grows the buffer by doubling, and a 4 MB font then passes through 16 MB).
bool ReadWhole(const std::filesystem::path& path, std::vector<unsigned char>& data) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    data.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)));
}
}  // namespace

std::unique_ptr<GlyphAtlas::Font> GlyphAtlas::ReadFont(const std::filesystem::path& path) {
    auto font = std::make_unique<Font>();
    font->name = path.filename().string();
    if (!ReadWhole(path, font->data) ||
        !stbtt_InitFont(&font->info, font->data.data(), stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
        Log::Warning("Font " + path.string() + " cannot be read");
        return nullptr;
    }
    return font;
}

bool GlyphAtlas::Load(const std::filesystem::path& dataRoot) {
    // Each code point comes from the first font that has it: the main font, then the
    // Hangul one, read only when a text first needs a character the main font lacks.
    const std::filesystem::path latin[] = {dataRoot / "fonts" / "DejaVuSans.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    const std::filesystem::path hangul[] = {dataRoot / "fonts" / "NanumGothic.ttf",
                                            "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
    for (const auto& path : latin) {
        if (!std::filesystem::exists(path)) continue;
        if (auto font = ReadFont(path)) {
            _fonts.push_back(std::move(font));
            break;
        }
    }
    for (const auto& path : hangul)
        if (std::filesystem::exists(path)) {
            _fallbackPath = path;
            break;
        }
    const bool haveHangul = !_fallbackPath.empty();
    if (_fonts.empty() && haveHangul) LoadFallback();
    if (_fonts.empty()) {
        Log::Error("No font found in data/fonts/: text is not drawn");
        return false;
    }
    if (!haveHangul) Log::Warning("No Hangul font (fonts-nanum): Korean text is not drawn");
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_fonts.front()->info, &ascent, &descent, &gap);
    if (ascent - descent > 0) _ascentFraction = static_cast<float>(ascent) / static_cast<float>(ascent - descent);

    _pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    _pack->begun = stbtt_PackBegin(&_pack->context, _pixels.data(), kSize, kSize, 0, 2, nullptr) != 0;
    return _pack->begun;
}

void GlyphAtlas::LoadFallback() const {
    const std::filesystem::path path = std::move(_fallbackPath);
    _fallbackPath.clear();
    if (auto font = ReadFont(path)) _fonts.push_back(std::move(font));
}

const GlyphAtlas::Font* GlyphAtlas::FontFor(char32_t codepoint) const {
    for (const auto& font : _fonts)
        if (stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint)) != 0) return font.get();
    if (_fallbackPath.empty()) return nullptr;
    LoadFallback();
    return FontFor(codepoint);
}

void GlyphAtlas::Bake(const std::vector<char32_t>& codepoints) {
    for (char32_t codepoint : codepoints) Get(codepoint);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return it->second;
    Glyph& glyph = _glyphs[codepoint];
    if (!_pack->begun || codepoint == U' ' || codepoint == U'\n' || codepoint == U'\t') return glyph;
    const Font* font = FontFor(codepoint);
    if (!font) return glyph;
    stbtt_packedchar packed{};
    if (!stbtt_PackFontRange(&_pack->context, font->data.data(), 0, kBakeSize, static_cast<int>(codepoint), 1, &packed)) {
        if (!_fullLogged) Log::Warning("The glyph atlas is full; some characters are not drawn");
        _fullLogged = true;
        return glyph;
    }
    glyph.x0 = packed.xoff;
    glyph.y0 = packed.yoff;
    glyph.x1 = packed.xoff2;
    glyph.y1 = packed.yoff2;
    glyph.u0 = static_cast<float>(packed.x0) / kSize;
    glyph.v0 = static_cast<float>(packed.y0) / kSize;
    glyph.u1 = static_cast<float>(packed.x1) / kSize;
    glyph.v1 = static_cast<float>(packed.y1) / kSize;
    glyph.visible = packed.x1 > packed.x0 && packed.y1 > packed.y0;
    _dirty = true;
    return glyph;
}

float GlyphAtlas::Advance(char32_t codepoint, float fontSize) const {
    const Font* font = FontFor(codepoint);
    if (!font) font = _fonts.empty() ? nullptr : _fonts.front().get();
    if (!font) return fontSize * 0.55f;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&font->info, fontSize);
}

GLuint GlyphAtlas::Texture() {
    if (!_texture) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        _dirty = true;
    }
    if (_dirty && !_pixels.empty()) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, _pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        _dirty = false;
    }
    return _texture;
}

}  // namespace engine
