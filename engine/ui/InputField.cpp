/*
 * Holds one line of UTF-8 text that passes a content filter, and tracks which single field has the
 * keyboard. Typing and setting text both go through Filter, then Refresh copies the result to the
 * text component and shows the placeholder only while it is empty. Type and Backspace act only
 * while the field is focused; Deactivate ends the edit.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
// One field has the keyboard at a time; a handle, so a destroyed field lets go of it.
Handle<InputField>& FocusedField() {
    static Handle<InputField> focused;
    return focused;
}

std::size_t CodepointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) TextMetrics::NextCodepoint(text, i);
    return count;
}
}  // namespace

InputField* InputField::Focused() { return FocusedField().Get(); }

std::string InputField::Filter(std::string_view input, std::string_view existing) const {
    // Starting from the existing text lets the sign, point and length rules see what is already
    // there. For a decimal field holding "1.5", typing "-2.3" gives "1.523": the minus is not
    // first and the point is a second one.
    std::string out(existing);
    std::size_t count = CodepointCount(out);
    for (std::size_t i = 0; i < input.size();) {
        const std::size_t start = i;
        const char32_t codepoint = TextMetrics::NextCodepoint(input, i);
        // A genuine U+FFFD takes three bytes in UTF-8, so any other length means decoding failed.
        if (codepoint == 0xFFFD && !(i - start == 3)) continue;  // broken bytes are dropped
        if (codepoint == U'\n' || codepoint == U'\r' || codepoint < 0x20) continue;  // one line
        bool allowed = true;
        switch (_contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber:
                allowed = (codepoint >= '0' && codepoint <= '9') || (codepoint == '-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                allowed = (codepoint >= '0' && codepoint <= '9') || (codepoint == '-' && out.empty()) ||
                          (codepoint == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                // The range test comes first because std::isalnum is undefined for values beyond
                // unsigned char.
                allowed = codepoint < 0x80 && std::isalnum(static_cast<int>(codepoint));
                break;
        }
        if (!allowed) continue;
        // Counts code points, not bytes; a limit of 0 or less means none.
        if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
        out.append(input.substr(start, i - start));
        ++count;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = Filter(text, "");
    Refresh();
}

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before) _onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    if (Text* text = _textComponent.Get()) {
        // Typed markup must appear literally, not as formatting.
        text->SetRichTextEnabled(false);
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable() || _readOnly) return;
    // The previous field raises its end-edit event before this one takes the keyboard.
    if (InputField* other = Focused(); other && other != this) other->Deactivate();
    FocusedField().Reset(this);
    _focused = true;
}

void InputField::Deactivate() {
    if (!_focused) return;
    // Cleared before the event, so a handler that calls Deactivate again returns at once.
    _focused = false;
    if (Focused() == this) FocusedField().Reset();
    _onEndEdit.Invoke(_text);
}

void InputField::Type(std::string_view characters) {
    if (!_focused || _readOnly) return;
    const std::string next = Filter(characters, _text);
    if (next == _text) return;
    _text = next;
    Refresh();
    _onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (!_focused || _readOnly || _text.empty()) return;
    // Remove the whole last code point, not just its last byte.
    std::size_t cut = _text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
    // For a final "é" (bytes C3 A9), cut has stepped back from A9 to C3, and both go.
    _text.erase(cut);
    Refresh();
    _onValueChanged.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::OnEnable() { Refresh(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

}  // namespace engine

REGISTER_COMPONENT(engine::InputField)
