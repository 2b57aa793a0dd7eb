#pragma once
// The received-item banner across the screen: an icon, an upper and a bottom text. Its
// timeline (the template's animator) slides it in, holds it and calls Hide at its end.
// The regular and the rare banner are two templates of their own kinds.
#include <string>

#include "core/views/ViewTimelineBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SpecialMessageView : public ViewTimelineBase {
public:
    void SetIcon(const std::string& sprite) {
        if (Image* image = _icon.Get()) image->SetSpriteName(sprite);
    }
    void SetUpperText(const std::string& text) {
        if (engine::Text* label = _upperText.Get()) label->SetText(text);
    }
    void SetBottomText(const std::string& text) {
        if (engine::Text* label = _bottomText.Get()) label->SetText(text);
    }
    Image* IconImage() const { return _icon.Get(); }
    engine::Text* UpperTextLabel() const { return _upperText.Get(); }
    engine::Text* BottomTextLabel() const { return _bottomText.Get(); }

    FIELDS(SpecialMessageView, _icon, _upperText, _bottomText)

private:
    Handle<Image> _icon;
    Handle<engine::Text> _upperText;
    Handle<engine::Text> _bottomText;
};

class RegularFishMessageView : public SpecialMessageView {};
class RareFishMessageView : public SpecialMessageView {};

}  // namespace game
