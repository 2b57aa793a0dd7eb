#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/render/NamedEnum.h"
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A label. With rich text on, its string is parsed into styled runs and sprite
// icons from the sheet data/sprites/<SpriteSheet>.json; a renderer draws Runs().
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { CanvasChanges::Set(_fontSize, size, *this); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { CanvasChanges::Set(_alignment, alignment, *this); }
    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);
    const std::string& SpriteSheetName() const { return _spriteSheet; }
    void SetSpriteSheetName(std::string name) { CanvasChanges::Set(_spriteSheet, std::move(name), *this); }

    // The parsed runs (one plain run when rich text is off).
    const std::vector<TextRun>& Runs() const;
    // The text as a player reads it, without tags.
    std::string VisibleText() const;
    // The width of the widest line and the height of all lines, in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;

    FIELDS_EXTEND(Text, Graphic, _text, _fontSize, _alignment, _richText, _spriteSheet)

private:
    std::string _text;
    float _fontSize = 32;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    std::string _spriteSheet;

    mutable std::vector<TextRun> _runs;
    mutable std::string _parsedText;
    mutable bool _parsedRich = false;
    mutable bool _parsed = false;
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
