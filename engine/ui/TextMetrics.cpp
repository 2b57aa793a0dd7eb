/*
 * Decodes UTF-8 one code point at a time and sums advances, taken from an installed callback or,
 * with none set, from a fixed share of the font size.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
TextMetrics::GlyphAdvance& Installed() {
    static TextMetrics::GlyphAdvance advance;
    return advance;
}
}  // namespace

void TextMetrics::SetGlyphAdvance(GlyphAdvance advance) { Installed() = std::move(advance); }

float TextMetrics::Advance(char32_t codepoint, float fontSize, bool bold) {
    if (const auto& advance = Installed()) return advance(codepoint, fontSize, bold);
    return fontSize * (bold ? 0.6f : 0.55f);
}

char32_t TextMetrics::NextCodepoint(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(index);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The index must be inside the text on entry. A stray continuation byte or a sequence cut off
    // by the end costs one byte, so callers' loops still move on.
    if (length == 0 || index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: for C3 A9, 0x7F >> 2 leaves 3, then 3 << 6 | 0x29 is
    // 0xE9.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(index + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Skips the lead alone, so the byte that broke the sequence is decoded afresh.
            ++index;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    index += static_cast<std::size_t>(length);
    return codepoint;
}

float TextMetrics::Width(std::string_view text, float fontSize, bool bold) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) width += Advance(NextCodepoint(text, i), fontSize, bold);
    return width;
}

}  // namespace engine
