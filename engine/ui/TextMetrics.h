#pragma once
#include <functional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

// Measures text. Headless, every glyph advances by a fixed fraction of the font
// size; a back end that bakes real fonts installs its own glyph advance.
class TextMetrics {
public:
    using GlyphAdvance = std::function<float(char32_t codepoint, float fontSize, bool bold)>;
    static void SetGlyphAdvance(GlyphAdvance advance);
    static float Advance(char32_t codepoint, float fontSize, bool bold);
    static float LineHeight(float fontSize) { return fontSize * 1.2f; }
    // Width of one line of plain UTF-8 text.
    static float Width(std::string_view text, float fontSize, bool bold = false);
    // Decodes the next code point of UTF-8 text at index; a broken sequence yields U+FFFD.
    static char32_t NextCodepoint(std::string_view text, std::size_t& index);
};

}  // namespace engine
