#pragma once
// The HUD fish button: used/total cells as text and a fill bar, and an icon that swells and
// glows when a fish arrives.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class InventoryButtonView : public ViewBase {
public:
    std::string TextField() const { return textField ? textField->GetText() : std::string(); }
    void SetTextField(std::string text) {
        if (Text* label = textField.Get()) label->SetText(std::move(text));
    }
    Image* FillImage() const { return fillImage.Get(); }
    Image* Icon() const { return icon.Get(); }

    // Two sequences together, each after timeDelay: the icon's scale to buttonScale1 and then
    // buttonScale2, its colour to hilightColor and back to normalColor. A new highlight does
    // not stop a running one.
    void PlayHilightAnimation();

    // Bound to the button in the template.
    void Click() { OnClick.Invoke(); }
    Event<> OnClick;

    FIELDS(InventoryButtonView, textField, fillImage, icon, normalColor, hilightColor, timeDelay, buttonScale1,
           buttonScale2, buttonScaleTime1, buttonScaleTime2, buttonColorTime1, buttonColorTime2, buttonScaleEase1,
           buttonScaleEase2, buttonColorEase1, buttonColorEase2)

private:
    Handle<Text> textField;
    Handle<Image> fillImage;
    Handle<Image> icon;
    Color normalColor{1, 1, 1, 1};
    Color hilightColor{1, 0.85f, 0.3f, 1};
    float timeDelay = 1;
    float buttonScale1 = 1.5f;
    float buttonScale2 = 1;
    float buttonScaleTime1 = 0.3f;
    float buttonScaleTime2 = 0.3f;
    float buttonColorTime1 = 0.3f;
    float buttonColorTime2 = 0.3f;
    Ease buttonScaleEase1 = Ease::Linear;
    Ease buttonScaleEase2 = Ease::Linear;
    Ease buttonColorEase1 = Ease::Linear;
    Ease buttonColorEase2 = Ease::Linear;
};

}  // namespace game
