#pragma once
#include "engine/render/NamedEnum.h"
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

// An editable line of text. A click focuses it; the back end (or a test) then
// types into it; it keeps only what its content type allows, up to the character
// limit (0: none), shows the text in its text component and the placeholder while
// empty. Rich text tags typed by a player are shown as typed.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return _text; }
    // Filtered like typing; raises OnValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const { return _focused; }
    void Focus();
    // Leaves the field: raises OnEndEdit.
    void Deactivate();
    // Input from the keyboard while focused.
    void Type(std::string_view characters);
    void Backspace();
    void Submit() { Deactivate(); }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    void SetContentType(ContentType type) { _contentType = type; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void SetTextComponent(Text* text) { _textComponent.Reset(text); Refresh(); }
    void SetPlaceholder(Graphic* placeholder) { _placeholder.Reset(placeholder); Refresh(); }
    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    // The field that has the keyboard, or null.
    static InputField* Focused();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    FIELDS_EXTEND(InputField, Selectable, _text, _characterLimit, _contentType, _readOnly, _textComponent, _placeholder)

private:
    std::string Filter(std::string_view input, std::string_view existing) const;
    void Refresh();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _readOnly = false;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    bool _focused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::ContentType, "Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric")
