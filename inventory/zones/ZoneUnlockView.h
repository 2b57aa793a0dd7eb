#pragma once
// The unlock window: the zone's name, what unlocking gives, and the buy button with the price.
#include "core/views/ViewTweenBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ZoneUnlockView : public ViewTweenBase {
public:
    void SetZoneNameField(std::string text) { SetTextOf(zoneNameField, std::move(text)); }
    void SetDescriptionField(std::string text) { SetTextOf(descriptionField, std::move(text)); }
    void SetUnlockButtonField(std::string text) { SetTextOf(unlockButtonField, std::move(text)); }
    engine::Text* ZoneNameField() const { return zoneNameField.Get(); }
    engine::Text* DescriptionField() const { return descriptionField.Get(); }
    engine::Text* UnlockButtonField() const { return unlockButtonField.Get(); }
    Button* BuyButton() const { return buyButton.Get(); }
    Button* CloseButton() const { return closeButton.Get(); }

    // Bound to the window's two buttons in its template.
    void UnlockButtonClick() { OnUnlockButtonClick.Invoke(); }
    void CloseButtonClick() { OnCloseButtonClick.Invoke(); }
    void SetBuyButtonInteractable(bool interactable);

    Event<> OnUnlockButtonClick;
    Event<> OnCloseButtonClick;

    FIELDS_EXTEND(ZoneUnlockView, ViewTweenBase, zoneNameField, descriptionField, unlockButtonField, buyButton,
                  closeButton)

private:
    // Sets a label, shrinking its font below the template's size when the text is wider than
    // the label (long names and descriptions in some languages, narrow phone screens).
    void SetTextOf(const Handle<engine::Text>& field, std::string text);
    std::vector<std::pair<Handle<engine::Text>, float>> _baseFontSizes;
    Handle<engine::Text> zoneNameField;
    Handle<engine::Text> descriptionField;
    Handle<engine::Text> unlockButtonField;
    Handle<Button> buyButton;
    Handle<Button> closeButton;
};

}  // namespace game
