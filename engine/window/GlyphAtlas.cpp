/*
 * Rasterizes glyphs on demand into a single-channel atlas, kept in memory with its mipmap levels,
 * and copies what changed to an OpenGL texture. Load picks the fonts and starts the packer; Get
 * places a glyph at its first use, making the atlas taller when it is full, and Texture sends the
 * region touched since the last upload. Advances come from MetricOf, which needs font data but no
 * atlas space. Font data can be released at any time between calls, because Hold reads and checks
 * it again when it is next needed. PaintLine draws a line of text from the same atlas into a mask
 * in memory.
 */
#include "engine/window/GlyphAtlas.h"

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <system_error>

#include "engine/app/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// The info structure points into data, so the two are filled and cleared together.
struct GlyphAtlas::Font {
    std::filesystem::path path;
    std::vector<unsigned char> data;  // empty while released
    stbtt_fontinfo info{};
    bool broken = false;  // the file stopped checking out when read again
};

struct GlyphAtlas::PackState {
    stbtt_pack_context context{};
    bool begun = false;
};

GlyphAtlas::GlyphAtlas() : _pack(std::make_unique<PackState>()) {}

GlyphAtlas::~GlyphAtlas() {
    // PackEnd frees what PackBegin allocated, so it runs only if the packer was started.
    if (_pack->begun) stbtt_PackEnd(&_pack->context);
    if (_texture) glDeleteTextures(1, &_texture);
}

// stb_truetype follows the offsets in a font without checking them against the buffer's size, so
// the directory, the table bounds and the glyph offsets are checked here first. Each failing
// return uses the comma operator: it sets why, then yields false.
bool GlyphAtlas::FontChecksOut(const std::vector<unsigned char>& data, std::string& why) {
    const std::size_t size = data.size();
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(data[at] << 8 | data[at + 1]); };
    auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    // 16 bytes cover the fields of a collection header read below, the last being the four bytes
    // at 12.
    if (size < 16) return why = "too short for a font", false;
    std::size_t offset = 0;
    if (std::memcmp(data.data(), "ttcf", 4) == 0) {
        if (u32(8) == 0) return why = "an empty font collection", false;
        // Offset of the collection's first font, the same one that Hold asks stb_truetype for with
        // index 0.
        offset = u32(12);
    }
    if (offset > size || size - offset < 12) return why = "the table directory lies outside the file", false;
    const std::size_t tables = u16(offset + 4);
    // The directory is a 12-byte header and 16 bytes per table. Dividing the room left avoids a
    // product that could overflow: a 60-byte file with offset 0 has (60 - 12) / 16 = 3 records at
    // most.
    if ((size - offset - 12) / 16 < tables) return why = "the table directory lies outside the file", false;
    std::size_t glyfLength = 0, locaOffset = 0, locaLength = 0, headOffset = 0, headLength = 0, maxpOffset = 0, maxpLength = 0;
    int required = 0;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t record = offset + 12 + 16 * t;
        const std::string tag(reinterpret_cast<const char*>(&data[record]), 4);
        const std::size_t start = u32(record + 8), length = u32(record + 12);
        // Subtracting only after start is known to be within size keeps the difference from
        // wrapping below zero.
        if (start > size || length > size - start) return why = "the table " + tag + " lies outside the file", false;
        if (tag == "cmap" || tag == "hhea" || tag == "hmtx") ++required;
        if (tag == "glyf") glyfLength = length, ++required;
        if (tag == "loca") locaOffset = start, locaLength = length, ++required;
        if (tag == "head") headOffset = start, headLength = length, ++required;
        if (tag == "maxp") maxpOffset = start, maxpLength = length, ++required;
    }
    // The seven are cmap, hhea, hmtx, glyf, loca, head and maxp.
    if (required < 7) return why = "a table a font needs is missing", false;
    // Makes the two reads below valid: the offset format at byte 50 of head and the glyph count at
    // byte 4 of maxp.
    if (headLength < 54 || maxpLength < 6) return why = "the head or maxp table is too short", false;
    // Every glyph's place in the glyf table must lie inside it.
    const bool longOffsets = u16(headOffset + 50) != 0;
    const std::size_t glyphs = u16(maxpOffset + 4);
    const std::size_t entry = longOffsets ? 4 : 2;
    // The loca table has one entry more than there are glyphs, the last marking the end of the
    // last glyph. With 100 glyphs it needs 101 entries: 202 bytes in the short format, 404 in the
    // long one.
    if (locaLength / entry < glyphs + 1) return why = "the loca table is too short", false;
    for (std::size_t g = 0; g <= glyphs; ++g) {
        const std::size_t at = locaOffset + g * entry;
        // Short entries store half the offset, so 300 stands for byte 600.
        const std::size_t place = longOffsets ? u32(at) : 2 * static_cast<std::size_t>(u16(at));
        if (place > glyfLength) return why = "a glyph lies outside the glyf table", false;
    }
    return true;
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
    // A short read also fails, and data then keeps its full size; Hold empties it in that case.
    return static_cast<bool>(file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)));
}
}  // namespace

std::unique_ptr<GlyphAtlas::Font> GlyphAtlas::ReadFont(const std::filesystem::path& path) {
    auto font = std::make_unique<Font>();
    font->path = path;
    if (!Hold(*font)) return nullptr;
    return font;
}

// Makes the font's data and info usable, reading the file only if it is not in memory. Callers
// that touch either must come through here first, since ReleaseFonts may have emptied them.
bool GlyphAtlas::Hold(Font& font) {
    if (!font.data.empty()) return true;
    // A font that failed once is not read again, so its warning is logged once.
    if (font.broken) return false;
    std::string why;
    // The order matters: each step relies on the one before it, and stb_truetype gets the data
    // only after FontChecksOut accepted it. The reason stays empty when the read or stb_truetype's
    // own setup fails.
    if (!ReadWhole(font.path, font.data) || !FontChecksOut(font.data, why) ||
        !stbtt_InitFont(&font.info, font.data.data(), stbtt_GetFontOffsetForIndex(font.data.data(), 0))) {
        Log::Warning("Font " + font.path.string() + " cannot be read" + (why.empty() ? "" : ": " + why));
        std::vector<unsigned char>().swap(font.data);
        font.info = {};
        font.broken = true;
        return false;
    }
    return true;
}

void GlyphAtlas::ReleaseFonts() {
    for (const auto& font : _fonts) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity. The Font entries stay in _fonts, so the indices stored in _metrics remain
        // valid.
        std::vector<unsigned char>().swap(font->data);
        font->info = {};
    }
}

std::size_t GlyphAtlas::HeldFontBytes() const {
    std::size_t bytes = 0;
    for (const auto& font : _fonts) bytes += font->data.capacity();
    return bytes;
}

bool GlyphAtlas::Load(const std::filesystem::path& dataRoot) {
    // Each code point comes from the first font that has it: the main font, then the
    // Hangul one, read only when a text first needs a character the main font lacks.
    const std::filesystem::path latin[] = {dataRoot / "fonts" / "DejaVuSans.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    const std::filesystem::path hangul[] = {dataRoot / "fonts" / "NanumGothic.ttf",
                                            "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
    // An unreadable font in the data folder does not end the search; the system's copy is tried
    // next.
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
    // Noted before LoadFallback can run, because that empties _fallbackPath.
    const bool haveHangul = !_fallbackPath.empty();
    if (_fonts.empty() && haveHangul) LoadFallback();
    if (_fonts.empty()) {
        Log::Error("No font found in data/fonts/: text is not drawn");
        return false;
    }
    if (!haveHangul) Log::Warning("No Hangul font (fonts-nanum): Korean text is not drawn");
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_fonts.front()->info, &ascent, &descent, &gap);
    // The descent is normally negative: an ascent of 1600 and a descent of -400 give 1600 / 2000 =
    // 0.8 of the line height above the baseline.
    if (ascent - descent > 0) _ascentFraction = static_cast<float>(ascent) / static_cast<float>(ascent - descent);

    _height = kFirstHeight;
    MakeLevels();
    // The packer clears the pixels it is given and keeps the pointer, so level 0 must have its
    // final size by now; Grow has to update that pointer whenever it enlarges the level.
    _pack->begun = stbtt_PackBegin(&_pack->context, _levels[0].data(), kWidth, _height, 0, kPadding, nullptr) != 0;
    return _pack->begun;
}

void GlyphAtlas::MakeLevels() {
    // Level 0 keeps what it holds (rows are whole, so a taller atlas only gains empty rows
    // at the bottom); the smaller levels are made again from it.
    _levels.resize(1);
    _levels[0].resize(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(_height), 0);
    // Adds levels until both sides are one texel long.
    for (int level = 1; LevelWidth(level - 1) > 1 || LevelHeight(level - 1) > 1; ++level)
        _levels.emplace_back(static_cast<std::size_t>(LevelWidth(level)) * static_cast<std::size_t>(LevelHeight(level)), 0);
    UpdateLevels({0, 0, kWidth, _height});
}

// Doubles the atlas height, or returns false at the limit. Texture coordinates are fractions of
// the height, so the ones already handed out as copies no longer match after this; those in
// _glyphs are rescaled below.
bool GlyphAtlas::Grow() {
    if (_height >= kMaxHeight) return false;
    const float shrink = static_cast<float>(_height) / static_cast<float>(_height * 2);
    _height *= 2;
    MakeLevels();
    // The packer bounds its skyline by the height only, so it carries on with the glyphs
    // it placed; it draws into level 0 wherever that now lives.
    _pack->context.pixels = _levels[0].data();
    _pack->context.height = _height;
    // PackBegin gives its rectangle packer the height less the padding, so the same is kept here.
    static_cast<stbrp_context*>(_pack->context.pack_info)->height = _height - kPadding;
    // Row 64 of 256 is v = 0.25; at 512 rows the same texel is v = 0.125. The glyph that Get is
    // placing may be among these, which does no harm, as Get sets its coordinates afterwards.
    for (auto& [codepoint, glyph] : _glyphs) {
        glyph.v0 *= shrink;
        glyph.v1 *= shrink;
    }
    _changed.Add(0, 0, kWidth, _height);
    return true;
}

void GlyphAtlas::LoadFallback() const {
    // The path is taken out before the read, so the fallback is tried once even if it fails. The
    // clear is needed because a moved-from path has an unspecified value.
    const std::filesystem::path path = std::move(_fallbackPath);
    _fallbackPath.clear();
    if (auto font = ReadFont(path)) _fonts.push_back(std::move(font));
}

// Finds which font supplies a code point and its advance for a font size of 1. The result is kept,
// so later measuring needs no font data, even after ReleaseFonts. The stored index relies on
// _fonts only being appended to.
const GlyphAtlas::Metric& GlyphAtlas::MetricOf(char32_t codepoint) const {
    if (auto it = _metrics.find(codepoint); it != _metrics.end()) return it->second;
    Metric metric;
    // At most two passes: the first over the fonts already listed, the second after the fallback
    // has been added.
    for (bool fallbackTried = false;;) {
        for (std::size_t i = 0; i < _fonts.size() && metric.font < 0; ++i)
            if (Hold(*_fonts[i]) && stbtt_FindGlyphIndex(&_fonts[i]->info, static_cast<int>(codepoint)) != 0)
                metric.font = static_cast<int>(i);
        if (metric.font >= 0 || fallbackTried || _fallbackPath.empty()) break;
        LoadFallback();
        fallbackTried = true;
    }
    // A code point no font has advances as the main font's missing-glyph box.
    Font* font = metric.font >= 0 ? _fonts[static_cast<std::size_t>(metric.font)].get() : _fonts.empty() ? nullptr : _fonts.front().get();
    if (font && Hold(*font)) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font->info, static_cast<int>(codepoint), &advance, &bearing);
        // The scale maps ascent minus descent to one pixel. With a span of 2000 units, an advance
        // of 1000 becomes 0.5, and Advance at size 20 returns 10.
        metric.advance = static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&font->info, 1.0f);
    } else {
        metric.advance = 0.55f;
    }
    return _metrics.emplace(codepoint, metric).first->second;
}

void GlyphAtlas::Bake(const std::vector<char32_t>& codepoints) {
    // Repeated code points cost only a lookup. This goes first because Get raises _usedRows, which
    // decides below whether to grow.
    for (char32_t codepoint : codepoints) Get(codepoint);
    // Room left for characters met later, so that growing (which sends the whole texture
    // again) stays rare in play; before the first upload it costs nothing.
    while (_height - _usedRows < kFreeRowsAfterBake && Grow()) {
    }
}

// Returns the glyph's entry, rasterizing it on the first request. The entry is made before
// anything can fail, so whitespace, characters without a font and glyphs that found no room are
// remembered as well and not tried again.
const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return it->second;
    Glyph& glyph = _glyphs[codepoint];
    // Whitespace has no pixels to pack; its width comes from Advance.
    if (!_pack->begun || codepoint == U' ' || codepoint == U'\n' || codepoint == U'\t') return glyph;
    const int fontIndex = MetricOf(codepoint).font;
    if (fontIndex < 0) return glyph;
    Font& font = *_fonts[static_cast<std::size_t>(fontIndex)];
    if (!Hold(font)) return glyph;
    stbtt_packedchar packed{};
    // A glyph that does not fit leaves the packer as it was: grow and try again.
    while (!stbtt_PackFontRange(&_pack->context, font.data.data(), 0, kBakeSize, static_cast<int>(codepoint), 1, &packed)) {
        if (Grow()) continue;
        if (!_fullLogged) Log::Warning("The glyph atlas is full; some characters are not drawn");
        _fullLogged = true;
        return glyph;
    }
    glyph.x0 = packed.xoff;
    glyph.y0 = packed.yoff;
    glyph.x1 = packed.xoff2;
    glyph.y1 = packed.yoff2;
    glyph.u0 = static_cast<float>(packed.x0) / kWidth;
    // Divides by the height as it is after the loop above, which may have grown the atlas.
    glyph.v0 = static_cast<float>(packed.y0) / static_cast<float>(_height);
    glyph.u1 = static_cast<float>(packed.x1) / kWidth;
    glyph.v1 = static_cast<float>(packed.y1) / static_cast<float>(_height);
    glyph.visible = packed.x1 > packed.x0 && packed.y1 > packed.y0;
    // The packer has written to level 0 only; the region tells Texture which part of the smaller
    // levels and of the GPU copy is out of date.
    if (glyph.visible) _changed.Add(packed.x0, packed.y0, packed.x1, packed.y1);
    _usedRows = std::max(_usedRows, static_cast<int>(packed.y1));
    return glyph;
}

float GlyphAtlas::Advance(char32_t codepoint, float fontSize) const { return MetricOf(codepoint).advance * fontSize; }

void GlyphAtlas::Region::Add(int ax0, int ay0, int ax1, int ay1) {
    // An empty region is replaced rather than merged, or its corner would stretch the result
    // towards the origin.
    if (Empty()) {
        *this = {ax0, ay0, ax1, ay1};
        return;
    }
    x0 = std::min(x0, ax0);
    y0 = std::min(y0, ay0);
    x1 = std::max(x1, ax1);
    y1 = std::max(y1, ay1);
}

GlyphAtlas::Region GlyphAtlas::Region::Halved(int width, int height) const {
    // Outwards: a texel of the smaller level changes when any of those below it does.
    return {x0 / 2, y0 / 2, std::min(width, (x1 + 1) / 2), std::min(height, (y1 + 1) / 2)};
}

// The region is in level 0 texels, its right and bottom edges exclusive, and level 0 must already
// be up to date there.
void GlyphAtlas::UpdateLevels(Region region) {
    // Each texel of a level is the rounded mean of the 2 x 2 below it, as a box-filtered
    // mipmap is (a side already one texel long stays one: its pair is the same texel twice);
    // the region halves (outwards) from level to level.
    for (std::size_t level = 1; level < _levels.size(); ++level) {
        const int l = static_cast<int>(level);
        const int width = LevelWidth(l), height = LevelHeight(l);
        const int belowWidth = LevelWidth(l - 1), belowHeight = LevelHeight(l - 1);
        // Columns 5 to 9 (end exclusive) become 2 to 5: texel 2 covers 4 and 5, texel 4 covers 8
        // and 9.
        region = region.Halved(width, height);
        const std::vector<unsigned char>& source = _levels[level - 1];
        std::vector<unsigned char>& target = _levels[level];
        const int dx = belowWidth > 1 ? 1 : 0;
        const std::size_t dy = belowHeight > 1 ? static_cast<std::size_t>(belowWidth) : 0;
        for (int y = region.y0; y < region.y1; ++y) {
            const int sourceRow = belowHeight > 1 ? 2 * y : 0;
            const unsigned char* top = &source[static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(belowWidth)];
            const unsigned char* bottom = top + dy;
            unsigned char* out = &target[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
            for (int x = region.x0; x < region.x1; ++x) {
                const int left = belowWidth > 1 ? 2 * x : 0;
                // Adding 2 before dividing by 4 rounds to nearest: 10, 20, 30 and 42 sum to 102,
                // and 104 / 4 is 26.
                out[x] = static_cast<unsigned char>((top[left] + top[left + dx] + bottom[left] + bottom[left + dx] + 2) / 4);
            }
        }
    }
}

// Returns the texture after bringing it up to date, so the glyphs of a draw must be requested
// through Get before this call. It does not bind the texture when nothing changed, so callers
// cannot count on the binding.
GLuint GlyphAtlas::Texture() {
    if (!_texture) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling returns white with the coverage as alpha, although only the red channel is
        // stored.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    if (_levels.empty()) return _texture;  // no font: nothing is ever drawn from it
    // The first upload at a height sends every texel (the storage starts undefined); later
    // ones only what the glyphs added since changed.
    const bool resized = _textureHeight != _height;
    Region region = resized ? Region{0, 0, kWidth, _height} : _changed;
    if (region.Empty()) return _texture;
    // Takes its region by value, so the loop below still starts from the level 0 region.
    UpdateLevels(region);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows are packed bytes, and the narrow levels have widths that are not multiples of GL's
    // default alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (resized) {
        for (int level = 0; level < LevelCount(); ++level)
            glTexImage2D(GL_TEXTURE_2D, level, GL_R8, LevelWidth(level), LevelHeight(level), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // The mipmap filter needs every level up to this maximum to exist, or the texture counts
        // as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LevelCount() - 1);
        _textureHeight = _height;
    }
    _lastUploadTexels = 0;
    for (int level = 0; level < LevelCount(); ++level) {
        const int levelWidth = LevelWidth(level);
        const int width = region.x1 - region.x0, height = region.y1 - region.y0;
        // Lets GL step by whole level rows while reading only the region's columns.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, levelWidth);
        const std::size_t first = static_cast<std::size_t>(region.y0) * static_cast<std::size_t>(levelWidth) + static_cast<std::size_t>(region.x0);
        glTexSubImage2D(GL_TEXTURE_2D, level, region.x0, region.y0, width, height, GL_RED, GL_UNSIGNED_BYTE,
                        _levels[static_cast<std::size_t>(level)].data() + first);
        _lastUploadTexels += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // Shrinks exactly as in UpdateLevels, so each level sends the texels recomputed there.
        if (level + 1 < LevelCount()) region = region.Halved(LevelWidth(level + 1), LevelHeight(level + 1));
    }
    // Back to GL's defaults, since this state is shared with every other upload in the context.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    _changed = {};
    return _texture;
}

// Works in two passes: the first bakes each glyph and records its pen position, the second samples
// the atlas. By the second pass all glyphs are cached, so no growth can replace level 0 or change
// _height halfway. The mask stays empty without a font.
TextPainter::Mask GlyphAtlas::PaintLine(std::string_view text, float pixelHeight) {
    TextPainter::Mask mask;
    if (!Loaded()) return mask;
    const float scale = pixelHeight / kBakeSize;
    // Bake first: a glyph baked later may not move the others, but look every one up once.
    std::vector<std::pair<char32_t, float>> pens;
    float pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Has to advance i, as the loop itself does not.
        const char32_t codepoint = TextMetrics::NextCodepoint(text, i);
        Get(codepoint);
        pens.emplace_back(codepoint, pen);
        pen += Advance(codepoint, pixelHeight);
    }
    mask.width = std::max(1, static_cast<int>(std::ceil(pen)) + 2);
    mask.height = std::max(1, static_cast<int>(std::lround(pixelHeight * 1.2f)));
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    // At a pixel height of 20 with an ascent fraction of 0.8 the mask is 24 rows high and the
    // baseline lies at 16 + 2 = 18, leaving a tenth of the size free above.
    const float baseline = pixelHeight * _ascentFraction + pixelHeight * 0.1f;
    const std::vector<unsigned char>& atlas = _levels[0];
    const auto texel = [&](int x, int y) -> float {
        // Filtering at the atlas border asks for neighbours outside it; they count as uncovered.
        if (x < 0 || y < 0 || x >= kWidth || y >= _height) return 0.0f;
        return atlas[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
    };
    for (const auto& [codepoint, glyphPen] : pens) {
        const Glyph& glyph = Get(codepoint);
        if (!glyph.visible) continue;
        // Glyph boxes are measured at kBakeSize, so scale brings them to the requested size;
        // rounding outwards keeps partly covered edge pixels.
        const int left = static_cast<int>(std::floor(glyphPen + glyph.x0 * scale));
        const int right = static_cast<int>(std::ceil(glyphPen + glyph.x1 * scale));
        const int top = static_cast<int>(std::floor(baseline + glyph.y0 * scale));
        const int bottom = static_cast<int>(std::ceil(baseline + glyph.y1 * scale));
        // The lower bound keeps the divisions below from dividing by zero.
        const float glyphWidth = std::max(1e-3f, (glyph.x1 - glyph.x0) * scale);
        const float glyphHeight = std::max(1e-3f, (glyph.y1 - glyph.y0) * scale);
        for (int y = std::max(0, top); y < std::min(mask.height, bottom); ++y) {
            for (int x = std::max(0, left); x < std::min(mask.width, right); ++x) {
                // Where this pixel's centre falls in the glyph, then in the atlas.
                const float fx = (x + 0.5f - (glyphPen + glyph.x0 * scale)) / glyphWidth;
                const float fy = (y + 0.5f - (baseline + glyph.y0 * scale)) / glyphHeight;
                if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
                // Texel centres lie at halves, so position 10.5 becomes 10.0: texel 10 with full
                // weight and none of its neighbour.
                const float ax = (glyph.u0 + (glyph.u1 - glyph.u0) * fx) * kWidth - 0.5f;
                const float ay = (glyph.v0 + (glyph.v1 - glyph.v0) * fy) * static_cast<float>(_height) - 0.5f;
                const int ix = static_cast<int>(std::floor(ax)), iy = static_cast<int>(std::floor(ay));
                const float tx = ax - static_cast<float>(ix), ty = ay - static_cast<float>(iy);
                const float value = (texel(ix, iy) * (1 - tx) + texel(ix + 1, iy) * tx) * (1 - ty) +
                                    (texel(ix, iy + 1) * (1 - tx) + texel(ix + 1, iy + 1) * tx) * ty;
                auto& out = mask.coverage[static_cast<std::size_t>(y * mask.width + x)];
                // Keeps the larger coverage, so that where the boxes of neighbouring glyphs
                // overlap, the later one does not erase the earlier one.
                out = static_cast<std::uint8_t>(std::max<float>(out, std::min(255.0f, value)));
            }
        }
    }
    return mask;
}

}  // namespace engine
