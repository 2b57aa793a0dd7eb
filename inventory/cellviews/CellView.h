#pragma once
// One inventory cell on screen: the item's icon, count, name and price on a background that
// may take the colour of the item's tier, an outline for the selected cell, and a tap report.
// Id is the number the owning window gives the cell view (0 unless it numbers them).
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/data/ColorProfile.h"

namespace game {

class CellView : public ViewBase, public IPointerClickHandler {
public:
    // Icon colour normalColor, then the sprite.
    void SetIcon(const std::string& sprite);
    // Icon colour emptyColor, no sprite.
    void SetEmptyIcon();
    void SetIconColor(const Color& color);
    void SetName(std::string text) { SetTextOf(__name, std::move(text)); }
    void SetCount(std::string text) { SetTextOf(__count, std::move(text)); }
    void SetPrice(std::string text) { SetTextOf(textPrice, std::move(text)); }
    void SetOutlineSelected(bool selected);
    void ActivatePrice(bool active);
    void SetDefaultBackgroundColor();
    void SetTierBackgroundColor(TierType tier);

    void OnPointerClick(PointerEventData& eventData) override;

    int Id = 0;
    Event<CellView&> OnClick;

    Image* Icon() const { return icon.Get(); }
    Image* Background() const { return background.Get(); }
    Image* Outline() const { return outline.Get(); }
    GameObject* PriceObject() const { return priceObject.Get(); }
    Text* NameText() const { return __name.Get(); }
    Text* CountText() const { return __count.Get(); }
    Text* PriceText() const { return textPrice.Get(); }
    const Color& NormalColor() const { return normalColor; }
    const Color& EmptyColor() const { return emptyColor; }
    const Color& DefaultBackgroundColor() const { return defaultBackgroundColor; }
    const ColorProfile& GetColorProfile() const { return colorProfile; }

    FIELDS(CellView, icon, background, defaultBackgroundColor, colorProfile, __name, __count, normalColor, emptyColor,
           outline, priceObject, textPrice)

private:
    static void SetTextOf(const Handle<Text>& field, std::string text) {
        if (Text* label = field.Get()) label->SetText(std::move(text));
    }

    Handle<Image> icon;
    Handle<Image> background;
    Color defaultBackgroundColor{1, 1, 1, 1};
    ColorProfile colorProfile;
    Handle<Text> __name;
    Handle<Text> __count;
    Color normalColor{1, 1, 1, 1};
    Color emptyColor{1, 1, 1, 0};
    Handle<Image> outline;
    Handle<GameObject> priceObject;
    Handle<Text> textPrice;
};

}  // namespace game
