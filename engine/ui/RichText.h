#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// One stretch of text with one style, or one sprite icon.
struct TextRun {
    std::string text;              // UTF-8; empty for a sprite
    std::optional<Color> color;    // none: the text component's own colour
    float sizeScale = 1;           // relative to the component's font size
    std::optional<float> size;     // an absolute size from <size=N>, when set
    bool bold = false;
    bool italic = false;
    int spriteIndex = -1;          // <sprite=N>: the Nth sprite of the sheet
    std::string spriteName;        // <sprite name="x">
    bool IsSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

// Rich text: <color=#RRGGBB[AA]>, <color=red>, <color="red">, <size=N>, <size=N%>,
// <b>, <i> with their closing tags, and <sprite=N> or <sprite name="x"> icons.
// Anything that is not a well-formed known tag, and a closing tag with nothing
// open, stays in the text as it was written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without its tags (sprites dropped).
    static std::string StripTags(std::string_view text);
    // #RGB, #RRGGBB, #RRGGBBAA or a colour name; none when not a colour.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
